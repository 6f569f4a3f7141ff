// A player's history: the career newest first in pages with the total of
// every row, and the season's matches with the grade.
#include "screens/player_history/player_history_model.h"

#include <gtest/gtest.h>

#include "history_world.h"

namespace tornelio::screens {
namespace {

class PlayerHistoryModelTest : public testing::HistoryWorld {
 protected:
  void Career(int season, int club, int games, int goals) {
    // Each record here has 1 in the third field, which the total counts as yellows, 12 over twelve
    // seasons.
    w.playerCareer.push_back({1, goals, 1, 0, games, 0, season, club});
  }
  int Report(Date date, int home, int away, int homeGoals, int awayGoals) {
    MatchReport r{};
    r.date = date;
    r.mandante = home;
    r.visitante = away;
    r.gols[0] = homeGoals;
    r.gols[1] = awayGoals;
    w.relatorios.push_back(r);
    // Returns the new report's index in relatorios, which the grade records point to.
    return static_cast<int>(w.relatorios.size()) - 1;
  }
};

TEST_F(PlayerHistoryModelTest, CareerNewestFirstInPagesWithTheTotalOfEveryRow) {
  for (int season = 1; season <= 12; ++season)
    Career(season, season % 2, 10, season);
  w.playerCareer.push_back({2, 99, 0, 0, 5, 0, 1, 0});  // another player
  PlayerHistoryModel m(w, 1);
  EXPECT_EQ(m.Name(), "Ronaldo");
  std::vector<CareerLine> page = m.CareerPage();
  ASSERT_EQ(page.size(), 10u);
  // Season n shows as year 2010 + n. The first page holds seasons 12 down to 3, and the second
  // holds 2 and 1.
  EXPECT_EQ(page.front().year, 2022);
  EXPECT_EQ(page.front().club, "Grêmio");
  EXPECT_EQ(page.back().year, 2013);
  EXPECT_FALSE(m.HasPreviousPage());
  EXPECT_TRUE(m.HasNextPage());

  m.NextPage();
  page = m.CareerPage();
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page.back().year, 2011);
  EXPECT_FALSE(m.HasNextPage());
  m.NextPage();
  // Asking for a page past the last one keeps the last page.
  EXPECT_EQ(m.CareerPage().size(), 2u) << "no page past the last";
  m.PreviousPage();
  m.PreviousPage();
  EXPECT_EQ(m.CareerPage().size(), 10u);

  EXPECT_EQ(m.Total().club, "Total na carreira:");
  EXPECT_EQ(m.Total().games, 120);
  EXPECT_EQ(m.Total().goals, 78);
  EXPECT_EQ(m.Total().yellows, 12);
}

TEST_F(PlayerHistoryModelTest, AShortCareerHasOnePage) {
  Career(1, 1, 3, 1);
  PlayerHistoryModel m(w, 1);
  EXPECT_EQ(m.CareerPage().size(), 1u);
  EXPECT_FALSE(m.HasPreviousPage());
  EXPECT_FALSE(m.HasNextPage());
  EXPECT_TRUE(PlayerHistoryModel(w, 2).CareerPage().empty());
}

TEST_F(PlayerHistoryModelTest, SeasonGamesOfTheFinalElevenAndTheSubstitutedByDate) {
  // The later report is added first, so the list must be sorted by date, not by order of addition.
  const int late = Report(40200.0, 0, 1, 2, 1);
  const int early = Report(40100.0, 1, 2, 0, 0);
  const int other = Report(40150.0, 0, 2, 3, 3);
  StarterGrade starter{};
  starter.report = late;
  starter.player = 1;
  starter.grade = 7.45f;
  w.notasTitulares.push_back(starter);
  starter.report = other;
  starter.player = 2;
  // This starter grade belongs to player 2, so its report is left out of player 1's games.
  w.notasTitulares.push_back(starter);
  SubstituteGrade substituted{};
  substituted.report = early;
  substituted.player = 1;
  substituted.grade = 5.0f;
  w.notasSubstituidos.push_back(substituted);

  const PlayerHistoryModel m(w, 1);
  const auto& games = m.SeasonGames();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].report, early);
  EXPECT_EQ(games[0].game, "Inter 0 x 0 Porto");
  // The substitute's grade 5.0 prints as "5,0", the same as a starter's.
  EXPECT_EQ(games[0].grade, "5,0");
  EXPECT_EQ(games[1].report, late);
  EXPECT_EQ(games[1].game, "Grêmio 2 x 1 Inter");
  EXPECT_EQ(games[1].date, FormatDate(40200.0));
}

TEST(GradeText, OneDecimalAfterAComma) {
  // 7.46 rounds to one decimal as 7,5 and 6.04 as 6,0, with a comma as the separator.
  EXPECT_EQ(GradeText(7.46f), "7,5");
  EXPECT_EQ(GradeText(10.0f), "10,0");
  EXPECT_EQ(GradeText(0.0f), "0,0");
  EXPECT_EQ(GradeText(6.04f), "6,0");
}

}  // namespace
}  // namespace tornelio::screens
