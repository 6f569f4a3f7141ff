#pragma once
// Small hand-built worlds for the season tests.

#include <vector>

#include "world/world.h"

namespace tornelio::test {

// A world of season 1 in the given format with every competition off.
World MakeSeasonWorld(int formato, int temporada = 1);

// Appends a country of `clubs` league clubs of the given levels (repeated
// when shorter than the count; level 10 when empty), all in `state`, and its
// CountryLeagues entry; returns the entry's index.
int AddCountry(World& w, int countryCode, int clubs, const std::vector<int>& levels = {},
               int state = 0);

// Appends a national team of the country with the given level and returns
// its club index.
int AddNationalTeam(World& w, int countryCode, int nivel);

// Fills the entry's divisions in club order (first club in division 1 slot
// 1), as the seeding would with strictly falling levels.
void FillDivisionsInOrder(World& w, int countryLeague, int divisions);

}  // namespace tornelio::test
