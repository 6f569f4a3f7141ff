#pragma once
// Club squads: 22 to 25 players with a plausible spread of positions, ages,
// characteristics and feet, a few stars and eleven starters.

#include <vector>

#include "model.h"
#include "naming.h"
#include "world/random.h"

namespace tornelio::gendb {

std::vector<GenPlayer> BuildSquad(int country, int level, NameMaker& names, Rng& rng);

// A player name of `nationality` that nobody in `squad` has yet.
std::string UniquePlayerName(int nationality, const std::vector<GenPlayer>& squad,
                             NameMaker& names);

}  // namespace tornelio::gendb
