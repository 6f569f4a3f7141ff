#pragma once
// A world for the continental cups: Brazil played with two divisions of
// twenty, every other zone country and the other continents' countries as
// extra clubs of falling level.

#include <string_view>

#include "world/world.h"

namespace tornelio::test {

// Ten extra clubs per zone country but Brazil, three per other continents'
// country; levels 10 down to 1 (below the capped bands, so lists follow
// club order). Both continental options on, competitions built.
World MakeContinentalWorld(int temporada);

// The club at 1-based place n of the country's club order.
int ClubOf(const World& w, std::string_view country, int n);

// Records a Champions row of the season for a club.
void RecordChampion(World& w, int code, int club, int season, int place = 1);

}  // namespace tornelio::test
