#pragma once
// What the match day decides itself at the end of a group and of the day:
// whether today closes knockout ties, the first leg of a tie, and the round
// counters of the league and the continental cups.

#include "world/world.h"

namespace tornelio {

// True on a day that closes knockout ties: national cup leg 2, continental
// knockout round (round counter above 3) leg 2, and the super cups (whose
// leg-1 day finds no played first leg).
bool ClosesKnockoutTies(const World& w);

// The leg-1 fixture of the tie whose leg 2 is `fixture`: the legs of a tie
// are consecutive fixtures, leg 1 played on an earlier day with the clubs
// swapped. -1 when none.
int FirstLegOf(const World& w, int fixture);

// leagueRound + 1; the last round of turn 1 passes to turn 2 round 1.
// True when the step passes the last round of turn 2: the league is over.
bool StepLeagueRound(World& w);

// Group stage: rounds 1..3 of turn 1, then of turn 2, then the knockout at
// round 4 leg 1; knockout: leg 1, leg 2, next round.
void StepContinentalCounters(World& w, int phase);

}  // namespace tornelio
