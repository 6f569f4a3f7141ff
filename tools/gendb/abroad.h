#pragma once
// Players of national teams without enough clubs of their own play for the
// strongest clubs of other countries, so every national team can call up a
// full squad in any game.

#include <vector>

#include "model.h"
#include "naming.h"

namespace tornelio::gendb {

// For every national team, makes sure the core clubs of all countries hold
// at least the call-up quota of its nationality in each position, by giving
// host-country players of the core clubs of its hosts that nationality.
// Throws std::runtime_error when a team has neither players nor hosts.
void PlacePlayersAbroad(std::vector<GenClub>& clubs, NameMaker& names);

}  // namespace tornelio::gendb
