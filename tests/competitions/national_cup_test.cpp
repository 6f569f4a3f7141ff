/*
 * Tests the two-legged national cup: deciding a tie, settling it on penalties, moving winners into
 * the next round, and closing the final with prizes, points, titles and history rows. CupTest
 * builds a 40-club country whose 32-club bracket is generated empty, and Play fills both legs of a
 * tie with swapped grounds and scores before AdvanceKnockout reads them. The gs.cupRound and
 * gs.cupLeg counters set which round is advanced, and StepCupCounters moves them. The free tests
 * check DecideTie's order of criteria, the text shown for a tie's score, and the cup names.
 */
#include "competitions/national_cup.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "competitions/continental.h"
#include "competitions/fixtures.h"
#include "season_world.h"
#include "setup/world_setup.h"
#include "world/calendar.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using competitions::AdvanceKnockout;
using competitions::DecideTie;
using competitions::StepCupCounters;
using competitions::TieScoreText;
using competitions::TieWinner;
using test::AddCountry;
using test::FillDivisionsInOrder;
using test::MakeSeasonWorld;

// DecideTie gives 1 for club A, 2 for club B and 0 when still level, checking legs won, then
// aggregate, then away goals.
TEST(DecideTie, LegsThenAggregateThenAwayGoalsThenPenalties) {
  struct Case {
    const char* name;
    int a1, b1, b2, a2;  // A at home in leg 1, B at home in leg 2
    int expected;
  };
  // In the first case A wins 2-1 at home and B wins 1-0 at home: 2-2 on aggregate, B's one away
  // goal against A's none gives 2.
  const std::vector<Case> cases = {
      {"a leg each, 2-2, B scored 1 away and A none", 2, 1, 1, 0, 2},
      {"a win and a draw", 1, 0, 2, 2, 1},
      {"1-1 on aggregate, A scored away", 0, 0, 1, 1, 1},
      {"two wins beat more goals", 1, 0, 0, 1, 1},
      {"a leg each, more goals", 3, 0, 2, 1, 1},
      {"a leg each, 3-3, equal away goals", 2, 1, 2, 1, 0},
      {"0-0 twice", 0, 0, 0, 0, 0},
      {"B wins both", 0, 1, 1, 0, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecideTie(c.a1, c.b1, c.b2, c.a2), c.expected) << c.name;
}

// A 20-club country with a 32-club cup whose bracket is generated.
class CupTest : public ::testing::Test {
 protected:
  // Coaches and accounts are sized one per club, since closing the cup writes titles and money
  // indexed by club.
  void SetUp() override {
    w_.gs.cupEnabled = 1;
    // 40 clubs in two divisions of twenty give a 32-club cup starting at round 1.
    entry_ = AddCountry(w_, 11, 40);
    FillDivisionsInOrder(w_, entry_, 2);
    w_.coaches.resize(w_.clubs.size());
    w_.clubAccounts.resize(w_.clubs.size());
    BuildCalendar(w_);
    BuildCompetitions(w_);
    GenerateCupFixtures(w_, entry_);
    first_ = FindFixture(w_, entry_, kEvCup, 1);
  }

  // Leg 1 of tie t (0-based) of the round.
  int Tie(int round, int t) const { return FindFixture(w_, entry_, kEvCup, round) + 2 * t; }

  // Goals are leg 1 home and away, then leg 2 home and away, where the leg 2 home club is away.
  void Play(int leg1, int home, int away, std::array<int, 4> goals) {
    Fixture& f1 = w_.fixtures[leg1];
    Fixture& f2 = w_.fixtures[leg1 + 1];
    f1.homeClub = f2.awayClub = home;
    f1.awayClub = f2.homeClub = away;
    f1.homeGoals = goals[0];
    f1.awayGoals = goals[1];
    f2.homeGoals = goals[2];
    f2.awayGoals = goals[3];
    f1.played = f2.played = 1;
    w_.clubs[home].inCup = w_.clubs[away].inCup = 1;
  }

  World w_ = MakeSeasonWorld(2);
  int entry_ = 0;
  int first_ = -1;
};

TEST_F(CupTest, StoredPenaltiesDecideALevelTieElseOneIsSettled) {
  // Both legs end 2-1 for the home club: one leg each, 3-3 overall, one away goal each, so the
  // stored 3-4 shootout makes away club 1 the winner.
  Play(first_, 0, 1, {2, 1, 2, 1});
  w_.fixtures[first_].homePenalties = 3;
  w_.fixtures[first_].awayPenalties = 4;
  EXPECT_EQ(TieWinner(w_, first_), 1);

  Play(first_ + 2, 2, 3, {0, 0, 0, 0});
  // With 0-0 twice and no stored shootout, TieWinner writes one into leg 1, decided by one goal
  // and with neither side above 8.
  const int winner = TieWinner(w_, first_ + 2);
  const Fixture& f = w_.fixtures[first_ + 2];
  EXPECT_EQ(std::abs(f.homePenalties - f.awayPenalties), 1);
  EXPECT_EQ(winner, f.homePenalties > f.awayPenalties ? 2 : 3);
  EXPECT_LE(std::max(f.homePenalties, f.awayPenalties), 8);
}

TEST_F(CupTest, WinnersOfTiesOneAndTwoMeetTheFirstAtHome) {
  // Even ties go to the home club of leg 1, odd ones to the other.
  for (int t = 0; t < 16; ++t) {
    // An even tie is won 1-0 by home club 2t; an odd tie is won in both legs by club 2t + 1.
    Play(Tie(1, t), 2 * t, 2 * t + 1,
         t % 2 == 0 ? std::array<int, 4>{1, 0, 0, 0} : std::array<int, 4>{0, 1, 1, 0});
  }
  w_.gs.cupRound = 1;
  AdvanceKnockout(w_, kEvCup, entry_);
  struct Expected {
    int home;
    int away;
  };
  // Round 2 tie j pairs the winners of ties 2j and 2j + 1, with the even tie's winner at home:
  // winners 0 and 3, then 4 and 7.
  const std::vector<Expected> round2 = {{0, 3}, {4, 7}, {8, 11}, {12, 15}};
  for (std::size_t j = 0; j < round2.size(); ++j) {
    const Fixture& leg1 = w_.fixtures[Tie(2, static_cast<int>(j))];
    const Fixture& leg2 = w_.fixtures[Tie(2, static_cast<int>(j)) + 1];
    EXPECT_EQ(leg1.homeClub, round2[j].home) << j;
    EXPECT_EQ(leg1.awayClub, round2[j].away) << j;
    EXPECT_EQ(leg2.homeClub, round2[j].away) << j;
    // Tie numbers keep counting down from round 1's 31..16, so round 2 starts at 15.
    EXPECT_EQ(leg1.tieNumber, 15 - static_cast<int>(j)) << j;
  }
  EXPECT_EQ(w_.clubs[1].inCup, 0);
  EXPECT_EQ(w_.clubs[0].inCup, 1);
  // Each of the 16 losers gets one history row with place 0; the first is club 1, beaten in tie 0.
  ASSERT_EQ(w_.clubHistory.size(), 16u);
  EXPECT_EQ(w_.clubHistory[0].clube, 1);
  EXPECT_EQ(w_.clubHistory[0].colocacao, 0);  // out in round 1
}

TEST_F(CupTest, ABracketCutShortClosesNothingAndReadsNothingBeyondIt) {
  const int final = Tie(5, 0);
  Play(final, 0, 1, {1, 0, 0, 0});
  // Dropping leg 2 of the final leaves the tie unfinished, so AdvanceKnockout must record nothing.
  w_.fixtures.resize(final + 1);  // leg 2 of the final is missing
  w_.gs.cupRound = 5;
  AdvanceKnockout(w_, kEvCup, entry_);
  EXPECT_TRUE(w_.champions.empty());
  EXPECT_TRUE(w_.clubHistory.empty());
}

TEST_F(CupTest, TheFinalClosesWithHistoryPrizesAndPoints) {
  const int final = Tie(5, 0);
  EXPECT_EQ(w_.fixtures[final].tieNumber, 1);
  // Club 9 wins 2-0 away and draws 1-1 at home, 3-1 on aggregate.
  Play(final, 4, 9, {0, 2, 1, 1});
  w_.gs.cupRound = 5;
  AdvanceKnockout(w_, kEvCup, entry_);
  // Exact equality needs both clubs to start with no money in this world: 4,000,000 units for the
  // winner and 2,000,000 for the runner-up.
  EXPECT_EQ(w_.clubs[9].dinheiro, UnitsToMoney(4'000'000));
  EXPECT_EQ(w_.clubs[4].dinheiro, UnitsToMoney(2'000'000));
  EXPECT_EQ(w_.clubs[9].rankingPoints(kEvCup), 10);
  EXPECT_EQ(w_.clubs[4].rankingPoints(kEvCup), 7);
  EXPECT_EQ(w_.clubs[9].inCup, 0);
  EXPECT_EQ(w_.coaches[9].titulos[kEvCup], 1);
  // Champions rows list the winner first, but the history rows list the runner-up first, with
  // place 5, and the winner second, with place 6.
  ASSERT_EQ(w_.champions.size(), 2u);
  EXPECT_EQ(w_.champions[0].clube, 9);
  EXPECT_EQ(w_.champions[1].clube, 4);
  EXPECT_EQ(w_.clubs[9].pontosreputacao, 200);
  ASSERT_EQ(w_.clubHistory.size(), 2u);
  EXPECT_EQ(w_.clubHistory[0].colocacao, 5);  // the runner-up
  EXPECT_EQ(w_.clubHistory[1].colocacao, 6);  // the winner
}

TEST(StepCupCounters, LegTwoThenTheNextRound) {
  World w = MakeSeasonWorld(2);
  w.gs.cupRound = 4;
  w.gs.cupLeg = 1;
  // From leg 1 a step goes to leg 2 of the same round; from leg 2 to leg 1 of the next.
  StepCupCounters(w);
  EXPECT_EQ(w.gs.cupRound, 4);
  EXPECT_EQ(w.gs.cupLeg, 2);
  StepCupCounters(w);
  EXPECT_EQ(w.gs.cupRound, 5);
  EXPECT_EQ(w.gs.cupLeg, 1);
}

TEST(TieScoreText, FirstNamedClubsViewWithPenalties) {
  struct Case {
    std::array<int, 6> goals;  // leg 1 home, away; leg 2 home, away; penalties
    bool leg1Played;
    bool leg2Played;
    const char* text;
  };
  // Scores are given from leg 1's home club: its leg 2 goals come first, so a 3-0 home win for the
  // other club shows as 0x3.
  const std::vector<Case> cases = {
      {{2, 1, 3, 0, 0, 0}, true, true, "2x1-0x3"},
      {{2, 1, 2, 1, 4, 3}, true, true, "2x1-1x2;P:4x3"},
      {{2, 1, 0, 0, 0, 0}, true, false, "2x1"},
      {{0, 0, 0, 0, 0, 0}, false, false, ""},
  };
  for (const Case& c : cases) {
    Fixture leg1{};
    Fixture leg2{};
    leg1.homeGoals = c.goals[0];
    leg1.awayGoals = c.goals[1];
    leg2.homeGoals = c.goals[2];
    leg2.awayGoals = c.goals[3];
    leg1.homePenalties = c.goals[4];
    leg1.awayPenalties = c.goals[5];
    leg1.played = c.leg1Played;
    leg2.played = c.leg2Played;
    EXPECT_EQ(TieScoreText(leg1, leg2), c.text);
  }
}

TEST(CupTexts, NamesAndBracketTitle) {
  EXPECT_EQ(competitions::CupName(29), "Copa do Brasil");
  EXPECT_EQ(competitions::CupName(11), "Copa da Argentina");
  // CountryCodeOf looks up a code from a country name; the bracket title drops the "da" that
  // CupName keeps.
  EXPECT_EQ(competitions::CupName(competitions::CountryCodeOf("Guatemala")), "Copa Guatemala");
  EXPECT_EQ(competitions::CupBracketTitle(11), "Tabela da Copa Argentina");
}

}  // namespace
}  // namespace tornelio
