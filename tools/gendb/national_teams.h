#pragma once
// National teams: each country's best players at its clubs, with a coach,
// a level and the national colours.

#include <vector>

#include "model.h"
#include "naming.h"
#include "world/random.h"

namespace tornelio::gendb {

// One team per country whose plan has a team level, in plan order. Throws
// std::runtime_error when a country lacks the players for a squad.
std::vector<GenNationalTeam> BuildNationalTeams(const std::vector<GenClub>& clubs, NameMaker& names,
                                                Rng& rng);

}  // namespace tornelio::gendb
