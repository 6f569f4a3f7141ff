/*
 * Tests the coach career records. RecordCoachStat opens one row per coach, club and season and
 * then counts into it. RecordCoachResult adds a game, a win or a loss and ranking points to both
 * coaches' rows and to Coach::pontos.
 */
#include "career/coach_records.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "coach_test_world.h"

namespace tornelio {
namespace {

// Four divisions of two clubs: clubs 0-1 in division 1, 2-3 in 2, 4-5 in 3,
// 6-7 in 4. Each coach already has his row of the season, so each call
// counts in full.
World PrimedWorld() {
  World w = test::MakeCareerWorld(4, 4, 2);
  for (int club = 0; club < 8; ++club)
    RecordCoachStat(w, club, club, 0, "j");
  return w;
}

// Returns the coach's first career row, and throws when there is none so the test stops there.
const CoachCareerRow& RowOf(const World& w, int coach) {
  for (const CoachCareerRow& r : w.coachCareer)
    if (r.tecnico == coach) return r;
  throw std::logic_error("no row");
}

struct ResultCase {
  const char* name;
  int code;
  int home, away;
  int homeGoals, awayGoals;
  int homeStateDivision, awayStateDivision;
  int club6Division;
  int homePoints, awayPoints;
  int homeWins, awayWins, homeLosses, awayLosses;
};

// Read across the table: a league win is worth 5 in division 1, 3 in division 3 and 2 in division
// 4. On a league draw the away coach gets one point more, 3 and 4 in division 1. A cup win over a
// club without a division is worth 0, and the club world championship and the super cup count only
// the game.
TEST(RecordCoachResult, PointsByCompetitionResultAndDivision) {
  // Club 6 plays division 4 unless the case gives it none.
  const std::vector<ResultCase> cases = {
      {"league win in division 1", kEvLeague, 0, 1, 2, 0, 0, 0, 4, 5, 0, 1, 0, 0, 1},
      {"league away win in division 4", kEvLeague, 6, 7, 0, 1, 0, 0, 4, 0, 2, 0, 1, 1, 0},
      {"league win in division 3", kEvLeague, 4, 5, 3, 1, 0, 0, 4, 3, 0, 1, 0, 0, 1},
      {"league draw in division 1", kEvLeague, 0, 1, 1, 1, 0, 0, 4, 3, 4, 0, 0, 0, 0},
      {"league draw in division 2", kEvLeague, 2, 3, 0, 0, 0, 0, 4, 2, 3, 0, 0, 0, 0},
      {"league draw in division 4", kEvLeague, 6, 7, 2, 2, 0, 0, 4, 0, 1, 0, 0, 0, 0},
      {"cup win over a division-4 club", kEvCup, 0, 6, 1, 0, 0, 0, 4, 5, 0, 1, 0, 0, 1},
      {"cup win over a club without division", kEvCup, 0, 6, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1},
      {"cup draw", kEvCup, 2, 7, 1, 1, 0, 0, 4, 2, 2, 0, 0, 0, 0},
      {"state win at level 1", kEvState, 0, 1, 1, 0, 1, 1, 4, 3, 0, 1, 0, 0, 1},
      {"state away win at level 4", kEvState, 0, 1, 0, 2, 4, 4, 4, 0, 1, 0, 1, 1, 0},
      {"state draw at levels 2 and 3", kEvState, 0, 1, 0, 0, 2, 3, 4, 1, 0, 0, 0, 0, 0},
      {"first continental cup draw", kEvCont1, 0, 2, 1, 1, 0, 0, 4, 3, 4, 0, 0, 0, 0},
      {"second continental cup away win", kEvCont2, 0, 2, 1, 2, 0, 0, 4, 0, 4, 0, 1, 1, 0},
      {"second continental cup draw", kEvCont2, 0, 2, 0, 0, 0, 0, 4, 3, 2, 0, 0, 0, 0},
      {"World Cup win", kEvWorldCup, 0, 1, 3, 0, 0, 0, 4, 5, 0, 1, 0, 0, 1},
      {"club world championship: only the game", kEvClubWorld, 0, 1, 3, 0, 0, 0, 4, 0, 0, 0, 0, 0,
       0},
      {"super cup: only the game", kEvSuperCup, 0, 1, 3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0},
  };
  for (const ResultCase& c : cases) {
    World w = PrimedWorld();
    w.clubs[6].divisao = c.club6Division;
    w.clubs[c.home].divisaoestadual = c.homeStateDivision;
    w.clubs[c.away].divisaoestadual = c.awayStateDivision;
    RecordCoachResult(w, c.code, c.home, c.away, c.homeGoals, c.awayGoals);
    const CoachCareerRow& h = RowOf(w, c.home);
    const CoachCareerRow& a = RowOf(w, c.away);
    EXPECT_EQ(h.j, 2) << c.name;
    EXPECT_EQ(a.j, 2) << c.name;
    EXPECT_EQ(h.pr, c.homePoints) << c.name;
    EXPECT_EQ(a.pr, c.awayPoints) << c.name;
    EXPECT_EQ(w.coaches[c.home].pontos, c.homePoints) << c.name;
    EXPECT_EQ(w.coaches[c.away].pontos, c.awayPoints) << c.name;
    EXPECT_EQ(h.v, c.homeWins) << c.name;
    EXPECT_EQ(a.v, c.awayWins) << c.name;
    EXPECT_EQ(h.d, c.homeLosses) << c.name;
    EXPECT_EQ(a.d, c.awayLosses) << c.name;
  }
}

// A state win at level 1 adds 3 to pontos but nothing to pontosmundial; the league win that
// follows makes them 8 and 5.
TEST(RecordCoachResult, StateChampionshipPointsStayOutOfTheWorldRanking) {
  World w = PrimedWorld();
  w.gs.phase = kEvState;
  w.clubs[0].divisaoestadual = 1;
  RecordCoachResult(w, kEvState, 0, 1, 2, 0);
  EXPECT_EQ(w.coaches[0].pontos, 3);
  EXPECT_EQ(w.coaches[0].pontosmundial, 0);
  w.gs.phase = kEvLeague;
  RecordCoachResult(w, kEvLeague, 0, 1, 2, 0);
  EXPECT_EQ(w.coaches[0].pontos, 8);
  EXPECT_EQ(w.coaches[0].pontosmundial, 5);
}

TEST(RecordCoachStat, FirstCallOfASeasonOnlyCreatesTheRow) {
  World w = test::MakeCareerWorld(4, 1, 2);
  RecordCoachStat(w, 0, 0, 0, "tit");
  ASSERT_EQ(w.coachCareer.size(), 1u);
  const CoachCareerRow first = w.coachCareer[0];
  EXPECT_EQ(first.j, 1);
  EXPECT_EQ(first.tit, 0);
  EXPECT_EQ(first.temporada, 2);
  RecordCoachStat(w, 0, 0, 0, "tit");
  EXPECT_EQ(w.coachCareer[0].tit, 1);

  // A new season or another club opens another row; coach -1 records nothing.
  w.gs.temporada = 3;
  RecordCoachStat(w, 0, 0, 0, "j");
  RecordCoachStat(w, 0, 1, 0, "j");
  // Season 3 opens a row for club 0 and another for club 1, and coach -1 adds none, so there are
  // three rows.
  RecordCoachStat(w, -1, 1, 0, "j");
  EXPECT_EQ(w.coachCareer.size(), 3u);
}

TEST(RecordCoachResult, FirstGameOfTheSeasonCountsItsWinAndPoints) {
  World w = test::MakeCareerWorld(4, 1, 2);
  w.clubs[1].tecnico = -1;  // an interim coach records nothing
  // Only coach 0 gets a row. Although this result creates it, the game, the win and the 5 points
  // all count, unlike RecordCoachStat's first call.
  RecordCoachResult(w, kEvLeague, 0, 1, 1, 0);
  ASSERT_EQ(w.coachCareer.size(), 1u);
  const CoachCareerRow& r = w.coachCareer[0];
  EXPECT_EQ(r.j, 1);
  EXPECT_EQ(r.v, 1);
  EXPECT_EQ(r.pr, 5);
}

}  // namespace
}  // namespace tornelio
