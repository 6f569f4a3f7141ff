#pragma once
// The divisions of a country at a new game.

#include "world/world.h"

namespace tornelio {

// Number of divisions for n clubs: with divisions of 20, 4 from 82 clubs,
// 3 from 62, 2 from 42, else 1; with divisions of 10, 4 from 42, 3 from 32,
// else 2.
int DivisionCountFor(int formato, int clubCount);

// Orders the country's clubs by `nivel` (highest first, ties by a random key
// 0..49, lowest first) and fills its divisions from the top with 10 or 20
// clubs each; sets `divisionCount`, `divisionClubs`, `standings` (a copy)
// and every club's `divisao` (0 beyond the last division). The entry's
// `clubCount` clubs must already be in Clubs (see FirstClubOf).
void SeedDivisions(World& w, int countryLeague);

}  // namespace tornelio
