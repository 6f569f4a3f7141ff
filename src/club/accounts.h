#pragma once
// The clubs' season accounts at the start of a game.

#include <vector>

#include "world/world.h"

namespace tornelio {

// One zeroed account per league and extra club.
void CreateClubAccounts(World& w);

// Every league and extra club's weekly wage bill from its squad; `squads`
// is SquadsByClub.
void InitialiseWageBills(World& w, const std::vector<std::vector<int>>& squads);

}  // namespace tornelio
