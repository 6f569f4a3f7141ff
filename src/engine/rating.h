#pragma once
// The match ratings of a lineup: attack and defence per zone, goalkeeper,
// totals and the `irregular` flag of a lineup that breaks the formation
// rules.

#include <string>

#include "world/world.h"

namespace tornelio {

// The club of a lineup: the `clube` of the first player found from slot 11
// down to slot 1; -1 when every slot is empty.
int LineupClub(const World& world, const MatchLineup& lineup);

// Recomputes the zone values, goalkeeper rating, totals and `irregular`.
void RateLineup(const World& world, MatchLineup& lineup);

// "d-m-a": how many of slots 1..10 hold defence (1..9), midfield (10..17) and
// attack (18..25) codes.
std::string FormationString(const MatchLineup& lineup);

// True when a player of `position` class plays out of position in `code`.
bool OutOfPosition(int position, int code);

}  // namespace tornelio
