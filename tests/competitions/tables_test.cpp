/*
 * Tests league tables and the season's end. It covers how a result updates both clubs, which
 * competition stages count in tables, and the tie-break order. It also covers writing standings
 * for every division, the prize tables, and promotion and relegation across several format and
 * division mixes. The last test closes the leagues with history, titles, ranking points and the
 * top scorer. PromotionTest makes each division's final table equal its slot order, so a club's
 * index is also its final place.
 */
#include "competitions/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "competitions/country_clubs.h"
#include "season_world.h"
#include "setup/world_setup.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using competitions::ApplyTableResult;
using competitions::CountsInTable;
using competitions::LeagueChampionPrize;
using competitions::LeagueRunnerUpPrize;
using competitions::PromoteAndRelegate;
using competitions::RankLeagues;
using competitions::RankTable;
using test::AddCountry;
using test::FillDivisionsInOrder;
using test::MakeSeasonWorld;

TEST(ApplyTableResult, DrawAndWinUpdateBothClubs) {
  World w = MakeSeasonWorld(2);
  AddCountry(w, 29, 3);
  // The arguments are club, its goals, the other club's goals, the other club. Here 0 draws 2-2
  // with 1, then 2 loses 0-3 to 0. lastResult is 1 for a win, 0 for a draw and 2 for a loss.
  ApplyTableResult(w, kEvLeague, 0, 2, 2, 1);
  ApplyTableResult(w, kEvLeague, 2, 0, 3, 0);
  const Club& a = w.clubs[0];
  EXPECT_EQ(a.compPoints[1], 4);
  EXPECT_EQ(a.compPlayed[1], 2);
  EXPECT_EQ(a.compWins[1], 1);
  EXPECT_EQ(a.compPlayed[1] - a.compWins[1] - a.compLosses[1], 1);  // one draw
  EXPECT_EQ(a.compGoalsFor[1], 5);
  EXPECT_EQ(a.compGoalsAgainst[1], 2);
  EXPECT_EQ(a.lastResult, 1);
  EXPECT_EQ(w.clubs[1].compPoints[1], 1);
  EXPECT_EQ(w.clubs[1].lastResult, 0);
  EXPECT_EQ(w.clubs[2].compLosses[1], 1);
  EXPECT_EQ(w.clubs[2].compPoints[1], 0);
  EXPECT_EQ(w.clubs[2].lastResult, 2);
}

// League rounds count, and cup and super cup games never do. The state counts up to round 5 but
// not at 6, and both continental cups count at round 3 but not 4.
TEST(ApplyTableResult, OnlyTableStagesCount) {
  struct Case {
    int competition;
    int stateRound;
    int cont1Round;
    int cont2Round;
    bool counts;
  };
  const std::vector<Case> cases = {
      {kEvLeague, 8, 7, 7, true}, {kEvCup, 1, 1, 1, false},   {kEvState, 5, 1, 1, true},
      {kEvState, 6, 1, 1, false}, {kEvCont1, 1, 3, 1, true},  {kEvCont1, 1, 4, 1, false},
      {kEvCont2, 1, 1, 3, true},  {kEvCont2, 1, 3, 4, false}, {kEvSuperCup, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    World w = MakeSeasonWorld(2);
    AddCountry(w, 29, 2);
    w.gs.stateRound = c.stateRound;
    w.gs.cont1Round = c.cont1Round;
    w.gs.cont2Round = c.cont2Round;
    EXPECT_EQ(CountsInTable(w.gs, c.competition), c.counts) << c.competition;
    ApplyTableResult(w, c.competition, 0, 1, 0, 1);
    // Codes past the table's slots are read at slot 0, which must stay unplayed.
    const int code = c.competition < kTableCompetitionCodes ? c.competition : 0;
    EXPECT_EQ(w.clubs[0].compPlayed[code], c.counts ? 1 : 0) << c.competition;
  }
}

struct Record {
  int points;
  int wins;
  int goalsFor;
  int goalsAgainst;
};

TEST(RankTable, PointsThenWinsThenGoalDifferenceThenGoalsScored) {
  struct Case {
    const char* rule;
    Record first;  // must rank first whatever the input order
    Record second;
  };
  const std::vector<Case> cases = {
      {"points", {10, 2, 0, 9}, {9, 3, 9, 0}},
      {"wins before goal difference", {10, 3, 2, 8}, {10, 2, 9, 0}},
      {"goal difference", {10, 3, 4, 1}, {10, 3, 9, 7}},
      {"goals scored", {10, 3, 6, 3}, {10, 3, 5, 2}},
  };
  for (const Case& c : cases) {
    World w = MakeSeasonWorld(2);
    AddCountry(w, 29, 2);
    for (int i = 0; i < 2; ++i) {
      // The worse side is listed first, so input order alone cannot make the test pass.
      const Record& r = i == 0 ? c.second : c.first;  // listed worse first
      Club& club = w.clubs[i];
      club.compPoints[3] = r.points;
      club.compWins[3] = r.wins;
      club.compGoalsFor[3] = r.goalsFor;
      club.compGoalsAgainst[3] = r.goalsAgainst;
    }
    // The -1 slot is skipped; the result lists club indexes best first.
    const std::vector<int32> group = {0, -1, 1};
    EXPECT_EQ(RankTable(w, group, 3), (std::vector<int>{1, 0})) << c.rule;
    EXPECT_EQ(w.clubs[1].compPosition[3], 1) << c.rule;
    EXPECT_EQ(w.clubs[0].compPosition[3], 2) << c.rule;
  }
}

TEST(RankLeagues, WritesStandingsAndPositionsOfEveryDivision) {
  World w = MakeSeasonWorld(4);
  const int entry = AddCountry(w, 29, 20);
  FillDivisionsInOrder(w, entry, 2);
  for (int c = 0; c < 20; ++c)
    w.clubs[c].compPoints[1] = c;  // the last club of each division leads
  // Format 4 gives 10 clubs per division. Passing false writes only tables; the close test passes
  // true and gets champions.
  RankLeagues(w, false);
  const CountryLeague& league = w.countryLeagues[entry];
  EXPECT_EQ(league.standings[0][0], 9);
  EXPECT_EQ(league.standings[0][9], 0);
  EXPECT_EQ(league.standings[1][0], 19);
  // Division 1's slot 10 stays -1 with ten clubs per division; club 10 is last in division 2, at
  // position 10.
  EXPECT_EQ(league.standings[0][10], -1);
  EXPECT_EQ(w.clubs[19].compPosition[1], 1);
  EXPECT_EQ(w.clubs[10].compPosition[1], 10);
  EXPECT_TRUE(w.champions.empty());
}

TEST(LeaguePrizes, ChampionByFormatRunnerUpAlike) {
  struct Case {
    int division;
    int formato;
    std::int64_t champion;
    std::int64_t runnerUp;
  };
  const std::vector<Case> cases = {
      {1, 2, 7'000'000, 3'500'000}, {1, 4, 5'000'000, 3'500'000}, {2, 2, 2'500'000, 2'000'000},
      {2, 4, 2'500'000, 2'000'000}, {3, 2, 1'500'000, 1'000'000}, {4, 4, 750'000, 500'000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeagueChampionPrize(c.division, c.formato), c.champion) << c.division;
    EXPECT_EQ(LeagueRunnerUpPrize(c.division), c.runnerUp) << c.division;
  }
}

// A country whose final tables follow the slot order, with two outsiders
// stronger than the rest of the clubs outside.
class PromotionTest : public ::testing::Test {
 protected:
  int Build(int formato, int divisions, int outsiders) {
    w_ = MakeSeasonWorld(formato);
    // Build works for formats 2 and 4 only, with 10 clubs per division in format 4 and 20
    // otherwise.
    const int per = formato == 4 ? 10 : 20;
    const int clubs = per * divisions + outsiders;
    entry_ = AddCountry(w_, 11, clubs);
    FillDivisionsInOrder(w_, entry_, divisions);
    w_.clubAccounts.resize(w_.clubs.size());
    CountryLeague& league = w_.countryLeagues[entry_];
    // All four rows of 20 are copied, -1 padding included, so each standing equals its slots.
    std::copy(&league.divisionClubs[0][0], &league.divisionClubs[0][0] + 4 * 20,
              &league.standings[0][0]);
    for (int c = per * divisions; c < clubs; ++c)
      w_.clubs[c].nivel = 1;
    if (outsiders >= 2) {
      w_.clubs[clubs - 1].nivel = w_.clubs[clubs - 2].nivel = 30;
      // The promoted newcomer's first ticket price is checked against this 77.
      w_.ticketPrices[divisions].setor[0] = 77;
    }
    return per * divisions;  // the first outsider
  }

  std::vector<int> Division(int d) const {
    const CountryLeague& league = w_.countryLeagues[entry_];
    return {league.divisionClubs[d - 1], league.divisionClubs[d - 1] + 20};
  }

  World w_ = MakeSeasonWorld(2);
  int entry_ = 0;
};

std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i)
    v.push_back(i);
  return v;
}

// Pads with -1, or cuts, to the given size, so expectations can be compared with full 20-slot
// rows.
std::vector<int> Join(std::vector<std::vector<int>> parts, int size = 20) {
  std::vector<int> v;
  for (const auto& p : parts)
    v.insert(v.end(), p.begin(), p.end());
  v.resize(size, -1);
  return v;
}

TEST_F(PromotionTest, OneDivisionOfTwentyTakesTwoOfTheTenBestOutsiders) {
  // Outsiders are clubs 20..31. Clubs 20 and 21 drop to level 0, and 30 and 31 are at level 30.
  const int outsider = Build(2, 1, 12);
  w_.clubs[outsider].nivel = w_.clubs[outsider + 1].nivel = 0;  // never among the ten
  PromoteAndRelegate(w_, entry_);
  const std::vector<int> div = Division(1);
  // Clubs 18 and 19 go down, and two different clubs from 22..31 fill slots 18 and 19.
  EXPECT_EQ(std::vector<int>(div.begin(), div.begin() + 18), Range(0, 17));
  EXPECT_NE(div[18], div[19]);
  for (int newcomer : {div[18], div[19]}) {
    EXPECT_GE(newcomer, outsider + 2);
    EXPECT_LE(newcomer, outsider + 11);
  }
  EXPECT_EQ(w_.clubs[18].divisao, 0);
  EXPECT_EQ(w_.clubs[19].divisao, 0);
  EXPECT_EQ(w_.clubs[div[19]].divisao, 1);
  // Newcomers start with full confidence and the price row's value.
  EXPECT_EQ(w_.clubs[div[19]].confiancadiretoria, 100);
  EXPECT_EQ(w_.clubs[div[19]].confiancatorcida, 100);
  EXPECT_EQ(w_.clubs[div[19]].preco[0], 77);
  EXPECT_EQ(w_.countryLeagues[entry_].standings[0][19], div[19]);
}

TEST_F(PromotionTest, TwoDivisionsOfTwentyExchangeFour) {
  Build(2, 2, 2);
  w_.gs.leagueRound = 19;
  w_.gs.leagueTurn = 2;
  PromoteAndRelegate(w_, entry_);
  // The top four of division 2 (20..23) replace 16..19. Division 2 loses 38 and 39 to the two
  // outsiders, which the check of the first 18 slots leaves out.
  EXPECT_EQ(Division(1), Join({Range(0, 15), Range(20, 23)}));
  const std::vector<int> div2 = Division(2);
  EXPECT_EQ(std::vector<int>(div2.begin(), div2.begin() + 18),
            Join({Range(16, 19), Range(24, 35), Range(36, 37)}, 18));
  EXPECT_EQ(w_.clubs[38].divisao, 0);
  EXPECT_EQ(w_.clubs[39].divisao, 0);
  EXPECT_EQ(w_.clubs[16].divisao, 2);
  EXPECT_EQ(w_.clubs[20].divisao, 1);
  // Both league counters are reset to the season's start.
  EXPECT_EQ(w_.gs.leagueRound, 1);
  EXPECT_EQ(w_.gs.leagueTurn, 1);
}

TEST_F(PromotionTest, FourDivisionsOfTenExchangeTwoAtEveryStep) {
  Build(4, 4, 2);
  PromoteAndRelegate(w_, entry_);
  // Two clubs move at each boundary. The bottom two of division 4, 38 and 39, leave, and outsiders
  // 40 and 41 enter.
  EXPECT_EQ(Division(1), Join({Range(0, 7), Range(10, 11)}));
  EXPECT_EQ(Division(2), Join({Range(8, 9), Range(12, 17), Range(20, 21)}));
  EXPECT_EQ(Division(3), Join({Range(18, 19), Range(22, 27), Range(30, 31)}));
  const std::vector<int> div4 = Division(4);
  EXPECT_EQ(std::vector<int>(div4.begin(), div4.begin() + 8),
            Join({Range(28, 29), Range(32, 37)}, 8));
  EXPECT_EQ((std::set<int>{div4[8], div4[9]}), (std::set<int>{40, 41}));
  EXPECT_EQ(w_.clubs[38].divisao, 0);
  EXPECT_EQ(w_.clubs[39].divisao, 0);
}

TEST_F(PromotionTest, FourDivisionsOfTwentyExchangeFourAtEveryStep) {
  Build(2, 4, 2);
  PromoteAndRelegate(w_, entry_);
  // Four clubs move at each boundary. 78 and 79 leave division 4, and 80 and 81 take its last two
  // slots.
  EXPECT_EQ(Division(1), Join({Range(0, 15), Range(20, 23)}));
  EXPECT_EQ(Division(2), Join({Range(16, 19), Range(24, 35), Range(40, 43)}));
  EXPECT_EQ(Division(3), Join({Range(36, 39), Range(44, 55), Range(60, 63)}));
  const std::vector<int> div4 = Division(4);
  EXPECT_EQ(std::vector<int>(div4.begin(), div4.begin() + 18),
            Join({Range(56, 59), Range(64, 75), Range(76, 77)}, 18));
  EXPECT_EQ((std::set<int>{div4[18], div4[19]}), (std::set<int>{80, 81}));
}

TEST_F(PromotionTest, TwoDivisionsOfTenAndNoOutsidersKeepTheBottomClubs) {
  Build(4, 2, 0);
  PromoteAndRelegate(w_, entry_);
  // With no outsiders, 18 and 19 are not relegated and stay at the bottom of division 2.
  EXPECT_EQ(Division(1), Join({Range(0, 7), Range(10, 11)}));
  EXPECT_EQ(Division(2), Join({Range(8, 9), Range(12, 19)}));
}

TEST_F(PromotionTest, BrazilsRegionalFourthDivisionIsEmptied) {
  Build(2, 4, 2);
  w_.countryLeagues[entry_].countryCode = kBrasil;
  w_.gs.regionalFourthLevel = 1;
  PromoteAndRelegate(w_, entry_);
  const CountryLeague& league = w_.countryLeagues[entry_];
  // The fourth division is emptied and the count drops to 3. Third-division clubs 56..59 go down
  // to no division, fourth-division clubs 60..63 go up, and outsider 80 stays out.
  EXPECT_EQ(league.divisionCount, 3);
  EXPECT_EQ(Division(4), std::vector<int>(20, -1));
  EXPECT_EQ(league.standings[3][0], -1);
  EXPECT_EQ(w_.clubs[56].divisao, 0);  // relegated from the third
  EXPECT_EQ(w_.clubs[60].divisao, 3);  // promoted from the fourth
  EXPECT_EQ(w_.clubs[80].divisao, 0);
}

TEST(CloseLeagues, HistoryPrizesTitlesRankingPointsAndTopScorer) {
  World w = MakeSeasonWorld(2);
  const int entry = AddCountry(w, 29, 40);
  FillDivisionsInOrder(w, entry, 2);
  // Sized to the clubs, because prizes and titles index accounts and coaches by club.
  w.coaches.resize(w.clubs.size());
  w.clubAccounts.resize(w.clubs.size());
  BuildCompetitions(w);
  for (int c = 0; c < 40; ++c)
    w.clubs[c].compPoints[1] = 100 - c;
  w.players.resize(2);
  constexpr int kDivisionTwo = 2;  // competition index: friendlies, division 1, division 2
  // One player with 17 goals in division 2, playing for club 25.
  w.seasonGoals.push_back({1, 17, kDivisionTwo, 25});
  RankLeagues(w, true);

  ASSERT_GE(w.champions.size(), 4u);
  EXPECT_EQ(w.champions[0].clube, 0);
  EXPECT_EQ(w.champions[0].colocacao, 1);
  EXPECT_EQ(w.champions[1].clube, 1);
  // In format 2, the division-1 champion gets 7,000,000 and the runner-up 3,500,000. The
  // division-2 champion, club 20, gets 2,500,000, and club 25 gets 1,500,000.
  EXPECT_EQ(w.clubs[0].dinheiro, UnitsToMoney(7'000'000));
  EXPECT_EQ(w.clubAccounts[0].prizes, 7'000'000);
  EXPECT_EQ(w.clubs[1].dinheiro, UnitsToMoney(3'500'000));
  EXPECT_EQ(w.clubs[20].dinheiro, UnitsToMoney(2'500'000));
  EXPECT_EQ(w.clubs[25].dinheiro, UnitsToMoney(1'500'000));  // the top scorer's club
  EXPECT_EQ(w.coaches[0].titulos[1], 1);
  EXPECT_EQ(w.coaches[20].titulos[11], 1);
  // Division 1 gives 12 points to the champion down to 1 for tenth, and 0 from eleventh on.
  // Division 2 gives none.
  EXPECT_EQ(w.clubs[0].rankingPoints(1), 12);
  EXPECT_EQ(w.clubs[9].rankingPoints(1), 1);
  EXPECT_EQ(w.clubs[10].rankingPoints(1), 0);
  EXPECT_EQ(w.clubs[20].rankingPoints(1), 0);
  EXPECT_EQ(w.clubHistory.size(), 40u);
  ASSERT_EQ(w.topScorerHistory.size(), 1u);
  EXPECT_EQ(w.topScorerHistory[0].competicao, kDivisionTwo);
  EXPECT_EQ(w.topScorerHistory[0].gols, 17);
  EXPECT_EQ(w.clubs[0].reputacao, 2);  // 500 reputation points
  EXPECT_EQ(w.clubs[20].pontosreputacao, 0);
}

}  // namespace
}  // namespace tornelio
