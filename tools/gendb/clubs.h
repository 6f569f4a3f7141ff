#pragma once
// Every club of the world with its names, strength, looks and squad.

#include <vector>

#include "model.h"
#include "naming.h"
#include "world/random.h"

namespace tornelio::gendb {

// Level of the club ranked `rank` (0 = strongest) among `count` clubs whose
// best has `topLevel` and whose weakest has `bottomLevel`.
int LevelAt(int rank, int count, int topLevel, int bottomLevel);

// Reputation 0 ("Municipal") .. 5 ("Mundial") from a level 0..25.
int ReputationFor(int level);

std::vector<GenClub> BuildClubs(NameMaker& names, Rng& rng);

}  // namespace tornelio::gendb
