/*
 * Tests the counters that advance after a match day: each continental cup's turn, round and leg,
 * the league round and turn, and the search for a tie's first leg. Each case builds a fresh
 * MatchdayWorld, sets the GameState counters or fixtures directly, calls one step or lookup and
 * checks the new values.
 */
#include "matchday/day_counters.h"

#include <gtest/gtest.h>

#include "matchday_world.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

// Turn, round and leg, listed in the order the cases use.
struct Counters {
  int turn, round, leg;
};

// Rounds 1 to 3 are group rounds inside a turn. After round 3 of turn 1 the turn becomes 2, and
// after round 3 of turn 2 play moves to round 4, leg 1. Knockout rounds go leg 1, then leg 2, then
// the next round's leg 1, and after the final, round 7 leg 2, the counters reach round 8.
TEST(StepContinentalCounters, GroupRoundsTurnsThenKnockoutLegs) {
  struct Case {
    Counters before;
    Counters after;
  };
  const Case cases[] = {
      {{1, 1, 1}, {1, 2, 1}}, {{1, 3, 1}, {2, 1, 1}},  // the first turn's last round
      {{2, 3, 1}, {2, 4, 1}},  // the group stage is over: round of 16, leg 1
      {{2, 4, 1}, {2, 4, 2}}, {{2, 4, 2}, {2, 5, 1}}, {{2, 7, 2}, {2, 8, 1}},  // after the final
  };
  for (int phase : {kEvCont1, kEvCont2}) {
    for (const Case& c : cases) {
      MatchdayWorld mw(phase);
      GameState& gs = mw.w.gs;
      int32& turn = phase == kEvCont1 ? gs.cont1Turn : gs.cont2Turn;
      int32& round = phase == kEvCont1 ? gs.cont1Round : gs.cont2Round;
      int32& leg = phase == kEvCont1 ? gs.cont1Leg : gs.cont2Leg;
      turn = c.before.turn;
      round = c.before.round;
      leg = c.before.leg;
      StepContinentalCounters(mw.w, phase);
      EXPECT_EQ(turn, c.after.turn) << phase << " round " << c.before.round;
      EXPECT_EQ(round, c.after.round) << phase << " round " << c.before.round;
      EXPECT_EQ(leg, c.after.leg) << phase << " round " << c.before.round;
      // This sum check holds only because the other cup's round starts at zero in MatchdayWorld
      // and must stay there.
      EXPECT_EQ(gs.cont1Round + gs.cont2Round, round) << "the other cup is left alone";
    }
  }
}

// Divisions of 10 (formato 4) have 9 rounds per turn, and divisions of 20 (formato 2) have 19.
// Passing the last round of turn 1 starts turn 2 at round 1. Passing it in turn 2 does not wrap:
// the round goes one past the end and the function returns true.
TEST(StepLeagueRound, TurnPassesAtTheDivisionsRoundCount) {
  struct Case {
    int formato;
    int turn, round;
    int afterTurn, afterRound;
    bool finished;
  };
  const Case cases[] = {
      {4, 1, 8, 1, 9, false},   {4, 1, 9, 2, 1, false},    // divisions of 10
      {2, 1, 19, 2, 1, false},  {2, 1, 18, 1, 19, false},  // divisions of 20
      {2, 2, 18, 2, 19, false},                            // the second turn runs on
      {2, 2, 19, 2, 20, true},  {4, 2, 9, 2, 10, true},    // and ends the league
  };
  for (const Case& c : cases) {
    MatchdayWorld mw;
    GameState& gs = mw.w.gs;
    gs.formato = c.formato;
    gs.leagueTurn = c.turn;
    gs.leagueRound = c.round;
    EXPECT_EQ(StepLeagueRound(mw.w), c.finished) << c.formato << " " << c.round;
    EXPECT_EQ(gs.leagueTurn, c.afterTurn) << c.formato << " " << c.round;
    EXPECT_EQ(gs.leagueRound, c.afterRound) << c.formato << " " << c.round;
  }
}

// Leg 1 is found only if it has the same key, has been played, falls on an earlier date and has
// the home and away sides reversed. Each case breaks exactly one of these conditions.
TEST(FirstLegOf, OnlyThePlayedEarlierLegOfTheSameTie) {
  enum Change { kNone, kOtherKey, kNotPlayed, kSameDay, kSameSides };
  struct Case {
    Change change;
    bool found;
  };
  const Case cases[] = {
      {kNone, true},     {kOtherKey, false},  {kNotPlayed, false},
      {kSameDay, false}, {kSameSides, false},
  };
  for (const Case& c : cases) {
    MatchdayWorld mw(kEvCup);
    const int a = mw.AddClub();
    const int b = mw.AddClub();
    const int leg1 = mw.AddFixture(a, b, kEvCup, 0, 1);
    const int leg2 = mw.AddFixture(b, a, kEvCup, 0, 1);
    Fixture& first = mw.w.fixtures[leg1];
    first.played = c.change != kNotPlayed;
    if (c.change != kSameDay) first.date = mw.Today() - 7;
    if (c.change == kOtherKey) first.key = 1;
    if (c.change == kSameSides) std::swap(first.homeClub, first.awayClub);
    EXPECT_EQ(FirstLegOf(mw.w, leg2), c.found ? leg1 : -1) << c.change;
    EXPECT_EQ(FirstLegOf(mw.w, leg1), -1) << "the first fixture has no earlier leg";
  }
}

}  // namespace
}  // namespace tornelio
