/*
 * Makes the end-of-day decisions the match day handles itself. It tells whether today closes
 * knockout ties and finds a tie's first leg. It also advances the league and continental round
 * counters, and StepLeagueRound reports when the league is over.
 */
#include "matchday/day_counters.h"

#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio {

namespace {

void StepTwoLeggedRound(int32& round, int32& leg) {
  if (leg == 1) {
    leg = 2;
    return;
  }
  ++round;
  leg = 1;
}

}  // namespace

bool ClosesKnockoutTies(const World& w) {
  const GameState& gs = w.gs;
  switch (gs.phase) {
    case kEvCup:
      return gs.cupLeg == 2;
    case kEvCont1:
      return gs.cont1Round > kGroupRounds && gs.cont1Leg == 2;
    case kEvCont2:
      return gs.cont2Round > kGroupRounds && gs.cont2Leg == 2;
    case kEvSuperCup:
      return true;
    default:
      return false;
  }
}

int FirstLegOf(const World& w, int fixture) {
  // Fixture 0 has no predecessor, and only the fixture just before is checked, so both legs of a
  // tie must be stored next to each other.
  if (fixture <= 0 || fixture >= static_cast<int>(w.fixtures.size())) return -1;
  const Fixture& leg2 = w.fixtures[fixture];
  const Fixture& leg1 = w.fixtures[fixture - 1];
  const bool sameTie = leg1.competition == leg2.competition && leg1.key == leg2.key &&
                       leg1.homeClub == leg2.awayClub && leg1.awayClub == leg2.homeClub;
  return sameTie && leg1.played && leg1.date < leg2.date ? fixture - 1 : -1;
}

bool StepLeagueRound(World& w) {
  const int roundsPerTurn = w.gs.formato == kTwentyClubFormat ? 20 : 10;
  ++w.gs.leagueRound;
  // E.g. with 10 rounds per turn, reaching round 10 of turn 1 restarts at turn 2 round 1; reaching
  // round 10 of turn 2 returns true and leaves the counters there.
  if (w.gs.leagueRound < roundsPerTurn) return false;
  if (w.gs.leagueTurn == 2) return true;
  w.gs.leagueTurn = 2;
  w.gs.leagueRound = 1;
  return false;
}

void StepContinentalCounters(World& w, int phase) {
  GameState& gs = w.gs;
  int32& turn = phase == kEvCont1 ? gs.cont1Turn : gs.cont2Turn;
  int32& round = phase == kEvCont1 ? gs.cont1Round : gs.cont2Round;
  int32& leg = phase == kEvCont1 ? gs.cont1Leg : gs.cont2Leg;
  if (round > kGroupRounds) {
    StepTwoLeggedRound(round, leg);
    return;
  }
  ++round;
  if (round <= kGroupRounds) return;
  if (turn == 1) {
    turn = 2;
    round = 1;
    return;
  }
  leg = 1;  // the group stage is over: the knockout starts at round 4
}

}  // namespace tornelio
