/*
 * Tests the result model that settles a match's score. ResultBalance turns the two lineups' attack
 * totals and club reputations into a balance g, clamped to -30..30. ResultProbabilities turns g
 * into home, draw and away percentages, and DrawResult draws an outcome and goal counts that
 * follow those odds. ScheduleGoals places a match's goals on distinct ticks, which
 * PlayScheduledGoals scores when their tick comes. Neutral ground and cup ties, read from the
 * phase and the clubs, change the odds.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine_fixture.h"

namespace tornelio {
namespace {

using testing::EngineWorld;

// g is the balance from ResultBalance, positive when the home side is favoured.
struct OddsCase {
  int g;
  bool neutral;
  bool cupTie;
  ResultOdds expected;
};

TEST(ResultProbabilities, FollowTheFormulaAndItsBounds) {
  // Comparing {30, false, true} with {30, false, false}: the cup tie moves the away share to 0 and
  // lifts home from 93 to 97.
  const OddsCase cases[] = {
      {0, false, false, {46, 29, 25}},   // level clubs at home
      {30, false, false, {93, 5, 2}},    // the strongest favourite
      {30, false, true, {97, 5, 0}},     // cup tie: away cannot go below 0
      {25, false, false, {85, 5, 10}},   // the draw is fixed at 5 from 25 on
      {20, false, false, {78, 12, 10}},  // below 25: the draw formula
      {-30, false, false, {0, 11, 89}},  // home never below 0
      {0, true, false, {35, 30, 35}},    // neutral ground
      {-10, true, false, {22, 25, 53}},  // neutral, the away side favoured
      {10, true, true, {53, 25, 22}},    // neutral ignores the cup tie
  };
  for (const OddsCase& c : cases) {
    const ResultOdds odds = ResultProbabilities(c.g, c.neutral, c.cupTie);
    EXPECT_EQ(odds.home, c.expected.home) << "g " << c.g;
    EXPECT_EQ(odds.draw, c.expected.draw) << "g " << c.g;
    EXPECT_EQ(odds.away, c.expected.away) << "g " << c.g;
  }
}

struct SplitCase {
  int g;
  double home;
  double draw;
  double away;
};

TEST(DrawResult, OutcomesFollowTheOdds) {
  const SplitCase cases[] = {{0, 0.46, 0.29, 0.25}, {30, 0.93, 0.05, 0.02}};
  for (const SplitCase& c : cases) {
    Rng rng(99);
    // With 200000 draws the standard error of a share is at most about 0.0011, well inside the
    // 0.005 band.
    constexpr int kDraws = 200000;
    int counts[3] = {};
    for (int i = 0; i < kDraws; ++i)
      ++counts[DrawResult(rng, c.g, false, false).outcome];
    EXPECT_NEAR(counts[1] / double(kDraws), c.home, 0.005) << "g " << c.g;
    EXPECT_NEAR(counts[0] / double(kDraws), c.draw, 0.005) << "g " << c.g;
    EXPECT_NEAR(counts[2] / double(kDraws), c.away, 0.005) << "g " << c.g;
  }
}

TEST(DrawResult, TheWinnerNeverScoresLessAndDrawsAreLevel) {
  Rng rng(5);
  for (int g : {-30, -12, 0, 7, 18, 30}) {
    for (int i = 0; i < 20000; ++i) {
      const DrawnResult r = DrawResult(rng, g, false, false);
      switch (r.outcome) {
        case 0:
          EXPECT_EQ(r.homeGoals, r.awayGoals);
          break;
        case 1:
          // A winner may still be left on 0-0, since WinnerGoalCount can give the winner 0 goals.
          EXPECT_TRUE(r.homeGoals > r.awayGoals || (r.homeGoals == 0 && r.awayGoals == 0));
          break;
        default:
          EXPECT_TRUE(r.awayGoals > r.homeGoals || (r.homeGoals == 0 && r.awayGoals == 0));
      }
      EXPECT_LE(r.homeGoals + r.awayGoals, 14);
    }
  }
}

// Balance sizes map to five goal classes in bands of five: 0..5 is class 1, 6..10 is class 2, and
// 21 and above is class 5.
TEST(GoalClass, BandsOfFive) {
  const std::pair<int, int> cases[] = {{0, 1},  {5, 1},  {6, 2},  {10, 2}, {11, 3},
                                       {15, 3}, {16, 4}, {20, 4}, {21, 5}, {30, 5}};
  for (auto [m, expected] : cases)
    EXPECT_EQ(GoalClass(m), expected) << "m " << m;
}

struct WinnerGoalsCase {
  bool underdog;
  int goalClass;
  int t;
  int goals;
};

// The winner's goal count comes from a row picked by the underdog flag and the goal class, with t
// a random draw. The cases pin single entries, including rows where the winner gets 0.
TEST(WinnerGoalCount, FirstThresholdAboveTheDraw) {
  const WinnerGoalsCase cases[] = {
      {false, 1, 99, 0},  // class-1 favourite drawing 99: no column qualifies, 0-0
      {false, 1, 0, 1},  {false, 1, 24, 2}, {false, 1, 74, 3},
      {false, 1, 98, 6}, {false, 5, 98, 8}, {true, 3, 96, 0},  // a row ended by 0
      {true, 3, 95, 4},  {true, 5, 84, 2},  {true, 4, 0, 1},
  };
  for (const WinnerGoalsCase& c : cases) {
    EXPECT_EQ(WinnerGoalCount(c.underdog, c.goalClass, c.t), c.goals)
        << "class " << c.goalClass << " t " << c.t;
  }
}

// The cases agree with g = RoundDiv(home attack, 10) minus RoundDiv(away attack, 10), divided by 3
// and rounded, plus the reputation difference. For example, 70 - 60 = 10, 10 / 3 gives 3, and
// reputations 3 and 1 add 2, for 5.
TEST(ResultBalance, RoundedTenthsAndReputations) {
  struct Case {
    int homeAttack, awayAttack, homeRep, awayRep, g;
  };
  const Case cases[] = {
      {655, 664, 2, 2, 0},  // 66 - 66 (65.5 rounds to even)
      {700, 600, 0, 0, 3},  // 10 / 3
      {700, 600, 3, 1, 5},  // plus the reputations
      {5000, 0, 5, 0, 30},  // clamped
      {0, 5000, 0, 5, -30},
  };
  for (const Case& c : cases) {
    EngineWorld e;
    Match& m = e.TypicalMatch();
    e.Lineup(m.escalacao1).totalataque = c.homeAttack;
    e.Lineup(m.escalacao2).totalataque = c.awayAttack;
    e.w.clubs[m.mandante].reputacao = c.homeRep;
    e.w.clubs[m.visitante].reputacao = c.awayRep;
    EXPECT_EQ(ResultBalance(e.w, m), c.g);
  }
}

// Only slot 1 holds a match, so slots 0 and 2 must stay empty. Every scheduled tick must lie in
// 1..kMaxTicks and appear once.
TEST(ScheduleGoals, DistinctTicksWithinTheMatch) {
  EngineWorld e;
  e.TypicalMatch();
  int total = 0;
  for (int i = 0; i < 3000; ++i) {
    StartMatchDay(e.day);
    ScheduleGoals(e.day, 1);
    EXPECT_TRUE(e.day.scheduledGoals[0].empty() && e.day.scheduledGoals[2].empty());
    std::set<int> ticks;
    for (const ScheduledGoal& g : e.day.scheduledGoals[1]) {
      EXPECT_GE(g.tick, 1);
      EXPECT_LE(g.tick, kMaxTicks);
      EXPECT_TRUE(ticks.insert(g.tick).second) << "tick " << g.tick << " taken twice";
    }
    total += static_cast<int>(ticks.size());
  }
  EXPECT_GT(total, 3000);  // about 2.6 goals a match
}

TEST(PlayScheduledGoals, ScoresForTheSideOnItsTick) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  StartMatchDay(e.day);
  e.day.scheduledGoals[1].push_back({kAwaySide, 40});
  EXPECT_EQ(PlayScheduledGoals(e.day, 1, 39).count, 0);
  // m.tick is set to 40 before the call, so the match stands on the goal's tick when it is scored.
  m.tick = 40;
  const EventRange r = PlayScheduledGoals(e.day, 1, 40);
  ASSERT_EQ(r.count, 1);
  EXPECT_EQ(m.gols[1], 1);
  EXPECT_EQ(m.chutes[1], 1);
  EXPECT_EQ(m.gols[0], 0);
  const MatchEvent& ev = e.w.matchEvents[r.first];
  // The goal may be recorded as the away side's shot or as an own goal. Either way the club is the
  // visitor and the goal and shot count for the away side, but an own goal names a home player.
  EXPECT_TRUE(ev.kind == kShotOnTarget || ev.kind == kOwnGoal);
  EXPECT_EQ(ev.club, m.visitante);
  EXPECT_EQ(ev.tick, 40);
  EXPECT_EQ(e.P(ev.player).clube, ev.kind == kOwnGoal ? m.mandante : m.visitante);
}

// Phases 2, 4, 6 and 10 are cup ties and 0, 1, 3 and 7 are not. Phase 5 makes this match neutral,
// and outside it the match is also neutral once numclubesliga is lowered to the home club's index.
TEST(NeutralAndCupTie, FromTheClubAndThePhase) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  for (int phase : {0, 1, 3, 7}) {
    e.w.gs.phase = phase;
    EXPECT_FALSE(IsCupTie(e.w)) << phase;
    EXPECT_FALSE(IsNeutralMatch(e.w, m)) << phase;
  }
  for (int phase : {2, 4, 6, 10}) {
    e.w.gs.phase = phase;
    EXPECT_TRUE(IsCupTie(e.w)) << phase;
  }
  e.w.gs.phase = 5;
  EXPECT_TRUE(IsNeutralMatch(e.w, m));
  e.w.gs.phase = 1;
  e.w.gs.numclubesliga = m.mandante;  // the home side is now a national team
  EXPECT_TRUE(IsNeutralMatch(e.w, m));
}

}  // namespace
}  // namespace tornelio
