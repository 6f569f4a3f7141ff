#pragma once
// The call-up quotas of a national team (G, L, Z, M, A), and the clubs whose
// players every game has: a country's strongest clubs, which the game takes
// as league clubs or as extra clubs whichever leagues are played.

#include <array>
#include <vector>

#include "model.h"

namespace tornelio::gendb {

inline constexpr std::array<int, 5> kCallUpQuota = {3, 4, 4, 8, 6};

// The indices of the clubs certain to be among their country's ten
// strongest by level (the fewest extra clubs the game takes of a country),
// whatever order it gives clubs of equal level.
std::vector<int> CoreClubs(const std::vector<GenClub>& clubs, int country);

}  // namespace tornelio::gendb
