/*
 * Checks the reputation and history bookkeeping: the points a placing earns by competition code,
 * and the class those points reach. It also checks how AddChampion, AddTitle and AddClubPosition
 * fill their rows with the season and the coach. The fixture holds a small competition table,
 * which FindCompetition searches by code, country key, division, level and state, plus three
 * clubs; one of them is a national team without a coach. Other tests cover the season's top
 * scorer, a country's latest first-division champion and each coach's title counts by code.
 */
#include "chronicle/history.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/event_codes.h"

namespace tornelio {
namespace {

TEST(ReputationClass, ThresholdsOfEveryClass) {
  struct Case {
    int points;
    int reputation;
  };
  // The class rises at 11, 101, 1000, 10000 and 100000 points. Note that class 2 ends at 999 while
  // class 3 starts at 1000.
  const std::vector<Case> cases = {{0, 0},     {10, 0},    {11, 1},     {100, 1},
                                   {101, 2},   {999, 2},   {1000, 3},   {9999, 3},
                                   {10000, 4}, {99999, 4}, {100000, 5}, {400000, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(ReputationClass(c.points), c.reputation) << c.points;
}

TEST(ReputationPoints, PlacesOneAndTwoByCode) {
  // A league win earns 500 and second place 90, a club world title 40000, and second place in the
  // super cup 500. The World Cup and any third place earn 0.
  EXPECT_EQ(ReputationPoints(1, kEvLeague), 500);
  EXPECT_EQ(ReputationPoints(2, kEvLeague), 90);
  EXPECT_EQ(ReputationPoints(1, kEvClubWorld), 40000);
  EXPECT_EQ(ReputationPoints(2, kEvSuperCup), 500);
  EXPECT_EQ(ReputationPoints(1, kEvWorldCup), 0);
  EXPECT_EQ(ReputationPoints(3, kEvLeague), 0);
}

// Competitions: 0 friendlies, 1 league of country 29 division 1, 2 its
// division 2, 3 its cup, 4 state 25 level 1, 5 state 25 level 2, 6 and 7
// the first continental cup in Europe and South America, 8 the World Cup.
class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_.gs.temporada = 4;
    // Each row is {code, country or continent key, level}. Their indices 0..8 are the competition
    // numbers that the lookups return.
    w_.competitions = {{0, -1, -1}, {1, 29, 1}, {1, 29, 2}, {2, 29, -1}, {3, 25, 1},
                       {3, 25, 2},  {4, -1, 0}, {4, -1, 1}, {7, -1, -1}};
    w_.clubs.resize(3);
    w_.clubs[0].pais = 29;
    w_.clubs[0].tecnico = 7;
    w_.clubs[1].pais = 3;
    // Club 2 has no coach, so its champion row is keyed by its state 12 instead (see the national
    // team test).
    w_.clubs[2].tecnico = -1;  // a national team without a coach
    w_.clubs[2].estado = 12;
    w_.coaches.resize(8);
  }

  World w_{1};
};

TEST_F(HistoryTest, FindCompetitionByCodeKeyAndLevel) {
  // The arguments after the world are code, country, division, level and state. A state cup
  // matches on level and state (code 3, level 2, state 25 gives 5), and the league matches on
  // country and division.
  EXPECT_EQ(FindCompetition(w_, 1, 29, 2, -1, -1), 2);
  EXPECT_EQ(FindCompetition(w_, 2, 29, -1, -1, -1), 3);
  EXPECT_EQ(FindCompetition(w_, 3, 29, -1, 2, 25), 5);
  // For code 4 the club's country picks the continent's row: country 3 finds the European cup and
  // country 29 the South American one.
  EXPECT_EQ(FindCompetition(w_, 4, 3, -1, -1, -1), 6);   // Europe
  EXPECT_EQ(FindCompetition(w_, 4, 29, -1, -1, -1), 7);  // South America
  EXPECT_EQ(FindCompetition(w_, 7, 29, 1, 1, 1), 8);
  // No league division 3 exists, so the lookup gives 0, which is also the friendlies' index.
  EXPECT_EQ(FindCompetition(w_, 1, 29, 3, -1, -1), 0);  // none
}

TEST_F(HistoryTest, AddChampionAwardsReputationOnlyWhereItCounts) {
  struct Case {
    const char* name;
    int code;
    int place;
    int level;
    int division;
    int startReputation;
    int startPoints;
    int points;
    int reputation;
  };
  // Only some placings count. A league title earns points only in division 1, and a state title
  // only at level 1. A cup win adds 200 (950 becomes 1150, class 3). A class-5 club collects
  // nothing, and the class never falls: class 3 with 90 points stays 3.
  const std::vector<Case> cases = {
      {"second division champion", 1, 1, -1, 2, 0, 0, 0, 0},
      {"first division runner-up", 1, 2, -1, 1, 0, 0, 90, 1},
      {"state level 2 champion", 3, 1, 2, -1, 0, 0, 0, 0},
      {"state level 1 champion", 3, 1, 1, -1, 0, 0, 10, 0},
      {"cup winner crossing 1 000", 2, 1, -1, -1, 2, 950, 1150, 3},
      {"top class collects nothing", 2, 1, -1, -1, 5, 100, 100, 5},
      {"World Cup counts nothing", 7, 1, -1, -1, 0, 0, 0, 0},
      {"class never falls", 1, 2, -1, 1, 3, 0, 90, 3},
  };
  for (const Case& c : cases) {
    w_.clubs[0].reputacao = c.startReputation;
    w_.clubs[0].pontosreputacao = c.startPoints;
    // The arguments are code, club 0, country 29, place, level, state 25 and division. Every call
    // appends a champion row even when no points are earned.
    AddChampion(w_, c.code, 0, 29, c.place, c.level, 25, c.division);
    EXPECT_EQ(w_.clubs[0].pontosreputacao, c.points) << c.name;
    EXPECT_EQ(w_.clubs[0].reputacao, c.reputation) << c.name;
    const Champion& row = w_.champions.back();
    EXPECT_EQ(row.temporada, 4) << c.name;
    EXPECT_EQ(row.colocacao, c.place) << c.name;
    EXPECT_EQ(row.tecnico, 7) << c.name;
  }
}

TEST_F(HistoryTest, ANationalTeamWithoutCoachIsStoredByItsState) {
  AddChampion(w_, kEvWorldCup, 2, 29, 1, -1, -1, -1);
  EXPECT_EQ(w_.champions.back().competicao, 8);
  // With coach -1, the coach field stores 50012, which carries the club's state 12; ChampionOf
  // then finds club 2 for competition 8 in season 4, and -1 for a season with no row.
  EXPECT_EQ(w_.champions.back().tecnico, 50012);
  EXPECT_EQ(ChampionOf(w_, 8, 4), 2);
  EXPECT_EQ(ChampionOf(w_, 8, 3), -1);
}

TEST_F(HistoryTest, TitlePlacingAndTopScorerRows) {
  // The title row keeps code 4, the continental cup's code in the fixture table, together with
  // coach 7, place 2 and region 1.
  AddTitle(w_, kEvCont1, 0, 7, 1, 2, -1);
  const TitleRecord& title = w_.titleHistory.back();
  EXPECT_EQ(title.codigo, 4);
  EXPECT_EQ(title.tecnico, 7);
  EXPECT_EQ(title.colocacao, 2);
  EXPECT_EQ(title.regiao, 1);
  AddClubPosition(w_, 1, 3, kEvLeague, 2);
  EXPECT_EQ(w_.clubHistory.back().temporada, 4);
  EXPECT_EQ(w_.clubHistory.back().nivel, 2);

  // Row 2 (player 7, 8 goals) is chosen for competition 1. RecordTopScorer returns that same index
  // and copies its player, goals, club and competition into the history. Key 3 matches no row and
  // gives -1.
  w_.seasonGoals = {{5, 3, 1, 0}, {6, 8, 2, 1}, {7, 8, 1, 1}, {8, 6, 1, 0}};
  EXPECT_EQ(FindTopScorer(w_, 1), 2);
  EXPECT_EQ(FindTopScorer(w_, 3), -1);
  EXPECT_EQ(RecordTopScorer(w_, 1), 2);
  const TopScorerRecord& scorer = w_.topScorerHistory.back();
  EXPECT_EQ(scorer.jogador, 7);
  EXPECT_EQ(scorer.gols, 8);
  EXPECT_EQ(scorer.clube, 1);
  EXPECT_EQ(scorer.competicao, 1);
}

TEST_F(HistoryTest, AwardsCrossEveryClassBoundary) {
  struct Case {
    int startPoints;
    int startReputation;
    int code;
    int place;
    int reputation;
  };
  // Each case sits exactly on a boundary. For example, a state second place adds 5, taking 5 to 10
  // (still class 0) and 6 to 11 (class 1). A league second place adds 90 (10 to 100, 11 to 101),
  // and a league title adds 500 (500 to 1000).
  const std::vector<Case> cases = {
      {5, 0, kEvState, 2, 0},         // 10 points: still class 0
      {6, 0, kEvState, 2, 1},         // 11
      {10, 0, kEvLeague, 2, 1},       // 100
      {11, 0, kEvLeague, 2, 2},       // 101
      {500, 2, kEvLeague, 1, 3},      // 1 000
      {9000, 3, kEvCont1, 2, 4},      // 10 000
      {99500, 4, kEvSuperCup, 2, 5},  // 100 000
      {0, 4, kEvState, 1, 4},         // 10 points never lower a class
  };
  for (const Case& c : cases) {
    w_.clubs[0].pontosreputacao = c.startPoints;
    w_.clubs[0].reputacao = c.startReputation;
    AwardReputation(w_, 0, c.place, c.code);
    EXPECT_EQ(w_.clubs[0].reputacao, c.reputation) << c.startPoints << " + code " << c.code;
  }
}

TEST_F(HistoryTest, TheLastFirstDivisionChampionOfACountry) {
  EXPECT_EQ(LastLeagueChampion(w_, 29), -1);
  // Only a league title of division 1 won in first place counts for country 29. The latest one is
  // season 3's, won by club 0, so the division-2 row of season 4 and the runner-up row are
  // skipped. With no rows, or for a country without a league, the result is -1.
  w_.champions = {{2, 1, 1, 1, -1}, {3, 1, 0, 1, 7}, {3, 1, 1, 2, -1}, {4, 2, 2, 1, -1}};
  EXPECT_EQ(LastLeagueChampion(w_, 29), 0) << "the second division's title does not count";
  EXPECT_EQ(LastLeagueChampion(w_, 3), -1) << "a country without a league";
}

TEST_F(HistoryTest, CoachTitleCountsByCode) {
  // LeagueTitleCode maps division 1 to 1 and divisions 2, 3 and 4 to 11, 12 and 13. Each call adds
  // one to the coach's counter at that code. The call for coach -1 must be accepted with no coach
  // row to update.
  AddCoachTitle(w_, 7, LeagueTitleCode(1));
  AddCoachTitle(w_, 7, LeagueTitleCode(3));
  AddCoachTitle(w_, -1, 2);
  EXPECT_EQ(w_.coaches[7].titulos[1], 1);
  EXPECT_EQ(w_.coaches[7].titulos[12], 1);
  EXPECT_EQ(LeagueTitleCode(2), 11);
  EXPECT_EQ(LeagueTitleCode(4), 13);
}

}  // namespace
}  // namespace tornelio
