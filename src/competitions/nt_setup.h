#pragma once
// The set-up of the World Cup and the Eurocopa at the start of their years.

#include <string_view>

#include "world/world.h"

namespace tornelio::competitions {

inline constexpr int kWorldCupHosts = 11;

// The host country of a host-table entry; the table starts over once it is
// exhausted.
std::string_view WorldCupHostName(int hostIndex);

// Draws the host's continental places, the qualifiers and the eight seeded
// groups (or the fixed groups of the national-team-only mode) and sets the
// tournament up. When a group slot cannot be filled by any national team,
// the World Cup is cancelled for the season (`worldCupEnabled` cleared) and
// false is returned.
bool SetUpWorldCup(World& w);

// Shuffles the three pots and sets up the four groups; a country without a
// national team leaves its slot empty.
void SetUpEuro(World& w);

}  // namespace tornelio::competitions
