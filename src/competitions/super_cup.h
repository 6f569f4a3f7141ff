#pragma once
// The super cups of the two zones: last season's continental cup winners.

#include "world/world.h"

namespace tornelio::competitions {

// The super cups of both zones (codes 10), the first-cup winner at home in
// leg 1; from the third season with both options on.
void SetUpSuperCups(World& w, int finishedSeason);

// After the super cups' second leg: each zone's tie decided, prizes, points,
// history, news and the top scorer.
void CloseSuperCups(World& w);

}  // namespace tornelio::competitions
