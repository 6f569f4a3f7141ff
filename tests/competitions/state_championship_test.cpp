/*
 * Tests the state championships. The final decider and the round/turn counter are covered, along
 * with closing the groups into finalists, fixtures and a ranking. Also covered are the yearly
 * exchange of clubs between levels and the pool, the closing prizes and titles, and building a
 * fourth national division from the state ranking. StateTest lays out 18 Paulista clubs in three
 * groups of six, with points falling by index. The calendar and competitions are built last,
 * because CloseStateDay looks up the final's fixtures and dates through them.
 */
#include "competitions/state_championship.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chronicle/history.h"
#include "competitions/fixtures.h"
#include "season_world.h"
#include "setup/world_setup.h"
#include "world/calendar.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using competitions::CloseStateChampionships;
using competitions::CloseStateDay;
using competitions::FormFourthDivisionFromStates;
using competitions::PrepareStates;
using competitions::StateFinalChampion;
using competitions::StepStateCounters;
using test::AddCountry;
using test::MakeSeasonWorld;

// State numbers, used both as Club::estado and as indexes into w.states.
constexpr int kPaulista = 25;
constexpr int kCarioca = 18;

TEST(StateFinalChampion, LegsThenGoalsThenTheLevelWinnerNoPenaltiesNoAwayGoals) {
  struct Case {
    const char* name;
    int leg1Winner, leg1Runner, leg2Winner, leg2Runner;
    // finalist1 is always the level winner and finalist2 the runner-up; each leg field holds that
    // side's goals in that leg.
    int champion;  // 1 the level winner, 2 the runner-up
  };
  // Trace of the first case: the winner takes leg 1 2-1 and loses leg 2 0-1. That is a leg each
  // and 2-2 on aggregate, so the level winner keeps the title.
  const std::vector<Case> cases = {
      {"a leg each, 2-2", 2, 1, 0, 1, 1},
      {"a draw and a win", 0, 0, 1, 0, 1},
      {"a draw and a defeat", 0, 0, 0, 1, 2},
      {"a leg each, more goals for the runner-up", 1, 0, 0, 3, 2},
      {"two draws, more goals away do not count", 2, 2, 3, 3, 1},
  };
  for (const Case& c : cases) {
    State s{};
    s.finalist1 = 10;
    s.finalist2 = 20;
    s.finalLeg1Winner = c.leg1Winner;
    s.finalLeg1Runner = c.leg1Runner;
    s.finalLeg2Winner = c.leg2Winner;
    s.finalLeg2Runner = c.leg2Runner;
    EXPECT_EQ(StateFinalChampion(s), c.champion == 1 ? 10 : 20) << c.name;
  }
}

// Starting at turn 1, round 1, step four reaches round 5 and step five wraps to turn 2, round 1.
// After round 5 of turn 2 the round keeps counting to 6, 7 and 8 instead of wrapping.
TEST(StepStateCounters, FiveRoundsPerTurnThenTheFinalLegs) {
  World w = MakeSeasonWorld(2);
  std::vector<std::pair<int, int>> seen;
  for (int day = 0; day < 12; ++day) {
    StepStateCounters(w);
    seen.push_back({w.gs.stateTurn, w.gs.stateRound});
  }
  EXPECT_EQ(seen[3], (std::pair<int, int>{1, 5}));
  EXPECT_EQ(seen[4], (std::pair<int, int>{2, 1}));
  EXPECT_EQ(seen[8], (std::pair<int, int>{2, 5}));
  EXPECT_EQ(seen[9], (std::pair<int, int>{2, 6}));
  EXPECT_EQ(seen[11], (std::pair<int, int>{2, 8}));
}

// Brazil with one played state of two levels and a pool of six, slot order
// = strength (the first club of each group is the best).
class StateTest : public ::testing::Test {
 protected:
  // Clubs 0..5 are level 1 and 6..11 level 2, since numgrupos is 2. Clubs 12..17 sit in the third
  // group, the pool. Points of 100 - c make a lower index rank higher.
  void SetUp() override {
    w_.gs.stateChampsEnabled = 1;
    entry_ = AddCountry(w_, kBrasil, 18, {}, kPaulista);
    // Coaches and accounts are sized to the clubs because prizes and titles index them by club and
    // coach.
    w_.coaches.resize(w_.clubs.size());
    w_.clubAccounts.resize(w_.clubs.size());
    State& s = w_.states[kPaulista];
    s.disputado = 1;
    s.numgrupos = 2;
    for (auto& g : s.grupos)
      std::fill(std::begin(g), std::end(g), -1);
    for (int c = 0; c < 18; ++c) {
      s.grupos[c / 6][c % 6] = c;
      w_.clubs[c].compPoints[kEvState] = 100 - c;
    }
    BuildCalendar(w_);
    BuildCompetitions(w_);
  }

  World w_ = MakeSeasonWorld(2);
  int entry_ = 0;
};

// Only clubs 0..11 are flagged at first. The groups' top two, clubs 0 and 1 on 100 and 99 points,
// become the finalists and stay flagged.
TEST_F(StateTest, EndOfTheGroupsSetsUpTheFinalAndTheRanking) {
  w_.gs.regionalFourthLevel = 1;
  w_.clubs[7].divisao = 2;  // a club with a national division gets no row
  for (int c = 0; c < 12; ++c)
    w_.clubs[c].inStateChamp = 1;
  // Round 6 is the step after the second turn's fifth round.
  w_.gs.stateRound = 6;
  CloseStateDay(w_);
  const State& s = w_.states[kPaulista];
  EXPECT_EQ(s.finalist1, 0);
  EXPECT_EQ(s.finalist2, 1);
  const int leg1 = FindFixture(w_, kPaulista, kEvState, 8);
  ASSERT_GE(leg1, 0);
  const std::vector<Date> dates = DatesOf(w_, kEvState);
  // The runner-up hosts the first leg, at round 8, on the 11th state date; the winner hosts the
  // second on the 12th.
  EXPECT_EQ(w_.fixtures[leg1].homeClub, 1);
  EXPECT_EQ(w_.fixtures[leg1].date, dates[10]);
  EXPECT_EQ(w_.fixtures[leg1 + 1].homeClub, 0);
  EXPECT_EQ(w_.fixtures[leg1 + 1].date, dates[11]);
  EXPECT_EQ(w_.clubs[0].inStateChamp, 1);
  EXPECT_EQ(w_.clubs[1].inStateChamp, 1);
  for (int c = 2; c < 12; ++c)
    EXPECT_EQ(w_.clubs[c].inStateChamp, 0) << c;
  EXPECT_EQ(w_.clubHistory.size(), 4u + 6u);  // places 3..6 of level 1, all of level 2
  // The 12 clubs of the two played levels, less club 7, which has a national division.
  EXPECT_EQ(w_.stateRanking.size(), 11u);
  EXPECT_EQ(w_.stateRanking[0].position, 1);
  EXPECT_EQ(w_.stateRanking[0].level, 1);
  EXPECT_EQ(w_.stateRanking[0].points, 100);
}

TEST_F(StateTest, PrepareStatesExchangesLevelsAndThePool) {
  w_.clubs[14].humano = 1;  // in the pool, not its first club
  for (int c = 0; c < 12; ++c)
    w_.clubs[c].compPosition[kEvState] = c % 6 + 1;
  PrepareStates(w_);
  const State& s = w_.states[kPaulista];
  // Returns the 1-based group holding the club (3 is the pool), or 0 if it is in none.
  auto levelOf = [&](int club) {
    for (int g = 0; g < 3; ++g) {
      if (std::count(std::begin(s.grupos[g]), std::end(s.grupos[g]), club)) return g + 1;
    }
    return 0;
  };
  EXPECT_EQ(levelOf(6), 1);   // level 2's winner up
  EXPECT_EQ(levelOf(5), 2);   // level 1's last down
  EXPECT_EQ(levelOf(12), 2);  // the pool's first club up
  EXPECT_EQ(levelOf(11), 3);  // level 2's last into the pool
  EXPECT_EQ(levelOf(14), 3);
  EXPECT_EQ(w_.clubs[6].divisaoestadual, 1);
  EXPECT_EQ(w_.clubs[11].divisaoestadual, 3);
  // Moved clubs have their state position reset.
  EXPECT_EQ(w_.clubs[6].compPosition[kEvState], 0);
  EXPECT_EQ(w_.clubs[5].compPosition[kEvState], 0);
  // The human club stays in the pool, yet it is still flagged as taking part and its state is
  // marked as having a human.
  EXPECT_EQ(w_.clubs[14].inStateChamp, 1);
  EXPECT_EQ(s.temhumano, 1);
}

TEST_F(StateTest, ChampionsGetTitlesPrizesAndTheirLine) {
  State& s = w_.states[kPaulista];
  w_.gs.stateRound = 6;
  CloseStateDay(w_);
  const int leg1 = FindFixture(w_, kPaulista, kEvState, 8);
  // Leg 1 gives the winner 2 and the runner-up 1; leg 2 gives the runner-up 1 and the winner 0.
  // That is a leg each and 2-2.
  w_.fixtures[leg1].homeGoals = 1;  // the runner-up at home: 1-2
  w_.fixtures[leg1].awayGoals = 2;
  w_.fixtures[leg1 + 1].homeGoals = 0;  // the winner at home: 0-1
  w_.fixtures[leg1 + 1].awayGoals = 1;
  w_.fixtures[leg1].played = w_.fixtures[leg1 + 1].played = 1;
  // Three players, so that index 2 exists.
  w_.players.resize(3);
  w_.players[2].nome.assignUtf8("Zé Roberto");
  w_.clubs[4].nome.assignUtf8("Santo André");
  w_.clubs[0].nome.assignUtf8("Palmeiras");
  w_.clubs[1].nome.assignUtf8("São Paulo");
  const int levelOne = FindCompetition(w_, kEvState, kBrasil, -1, 1, kPaulista);
  // The test's expected line reads this as player 2 scoring 9 goals in level one for club 4.
  w_.seasonGoals.push_back({2, 9, levelOne, 4});

  const std::vector<competitions::StateChampionLine> lines = CloseStateChampionships(w_);
  EXPECT_EQ(s.finalLeg1Winner, 2);
  EXPECT_EQ(s.finalLeg2Runner, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].state, "Paulista");
  EXPECT_EQ(lines[0].champion, "Palmeiras");  // a leg each, 2-2: the level winner
  EXPECT_EQ(lines[0].runnerUp, "São Paulo");
  EXPECT_EQ(lines[0].topScorer, "Zé Roberto (Santo André) - 9 gols");
  // The champion gets 1,000,000, and the runner-up and the top scorer's club 500,000 each.
  EXPECT_EQ(w_.clubs[0].dinheiro, UnitsToMoney(1'000'000));
  EXPECT_EQ(w_.clubs[1].dinheiro, UnitsToMoney(500'000));
  EXPECT_EQ(w_.clubs[4].dinheiro, UnitsToMoney(500'000));
  EXPECT_EQ(w_.clubs[0].rankingPoints(kEvState), 5);
  EXPECT_EQ(w_.clubs[1].rankingPoints(kEvState), 3);
  // Coach 0 is club 0's coach, because AddCountry makes each club its own coach index.
  EXPECT_EQ(w_.coaches[0].titulos[kEvState], 1);
  EXPECT_EQ(w_.clubs[0].pontosreputacao, 10);
  EXPECT_EQ(competitions::StateChampionsTitle(w_.gs), "Campeões Estaduais 2011");
}

// Brazil with three divisions and `outside` clubs without one, each with a
// StateRanking row: ten per state in Acreano (0), Carioca and Paulista.
World FourthDivisionWorld(int outside) {
  // Clubs 0..59 fill three divisions of 20; clubs from 60 on have no division and get only a
  // ranking row.
  World w = MakeSeasonWorld(2);
  w.gs.regionalFourthLevel = 1;
  const int entry = AddCountry(w, kBrasil, 60 + outside);
  test::FillDivisionsInOrder(w, entry, 3);
  BuildCalendar(w);
  constexpr int kStates[] = {0, kCarioca, kPaulista};
  for (int state : kStates)
    w.states[state].disputado = 1;
  for (int i = 0; i < outside; ++i) {
    const int k = i % 10;
    StateRankingRow row{};
    row.club = 60 + i;
    // Each run of ten rows shares a state: 60..69 Acreano, 70..79 Carioca, 80..89 Paulista.
    row.state = kStates[i / 10 % 3];
    row.position = k + 1;
    row.level = 1;
    // The extra point puts each Acreano club above the same place elsewhere: club 60 has 51, clubs
    // 70 and 80 have 50.
    row.points = 50 - k + (row.state == 0 ? 1 : 0);
    w.stateRanking.push_back(row);
  }
  return w;
}

TEST(FormFourthDivisionFromStates, LeadingStatesThenTwoRoundsThenTheRest) {
  World w = FourthDivisionWorld(30);
  ASSERT_TRUE(FormFourthDivisionFromStates(w));
  const CountryLeague& league = w.countryLeagues[0];
  EXPECT_EQ(league.divisionCount, 4);
  // Paulista and Carioca first, then per round the best of every state.
  const std::vector<int> first8(league.divisionClubs[3], league.divisionClubs[3] + 8);
  // The Paulista and Carioca leaders 80 and 70 come first. Each following round takes the next
  // club of every state, ordered by points: 60 (51), then 71 and 81 (49). The next round is 61
  // (50), then 72 and 82.
  EXPECT_EQ(first8, (std::vector<int>{80, 70, 60, 71, 81, 61, 72, 82}));
  // All 20 chosen clubs play in division 4, and the standings mirror the slots.
  for (int s = 0; s < 20; ++s) {
    EXPECT_EQ(w.clubs[league.divisionClubs[3][s]].divisao, 4);
    EXPECT_EQ(league.standings[3][s], league.divisionClubs[3][s]);
  }
  // The ranking is used up in forming the division, and league fixtures then exist for the
  // country.
  EXPECT_TRUE(w.stateRanking.empty());
  EXPECT_GE(FindFixture(w, 0, kEvLeague, 1), 0);
}

TEST(FormFourthDivisionFromStates, FewerThanTwentyClubsFormNothing) {
  World w = FourthDivisionWorld(19);
  // With 19 candidates nothing changes except that the ranking is still cleared.
  EXPECT_FALSE(FormFourthDivisionFromStates(w));
  EXPECT_EQ(w.countryLeagues[0].divisionCount, 3);
  EXPECT_EQ(w.clubs[60].divisao, 0);
  EXPECT_TRUE(w.stateRanking.empty());
}

}  // namespace
}  // namespace tornelio
