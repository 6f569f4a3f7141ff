// The coach ranking screen: where it opens and whom it selects, the title
// cells of each country, the state-points note, the career table's pages of
// 15 rows with their arrows and total; and a coach's trophy gallery grouped
// by competition.
#include "screens/coach_ranking/coach_ranking_model.h"

#include <gtest/gtest.h>

#include "chronicle/history.h"
#include "screens/trophy_gallery/trophy_gallery_model.h"
#include "screens_world.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// A country code given to no league in this world.
constexpr int kOtherCountry = 11;
// Index of the state-titles cell in a ranking line.
constexpr int kStateColumn = 8;  // "E"

class CoachRankingModelTest : public ::testing::Test {
 protected:
  World& w() { return world_.w(); }
  // humanCoach is the coach of the human club.
  int humanCoach() { return w().clubs[world_.human()].tecnico; }

  // `rows` career rows of the coach, two per season from season 1.
  void GiveCareer(int coach, int rows) {
    // The fields are the coach, then 10, 5, 2 and 20. The title field is 1 on the first row only,
    // followed by i % 3 and the season 1 + i / 2. Sixteen rows thus span seasons 1 to 8, which the
    // table shows as 2011 to 2018.
    for (int i = 0; i < rows; ++i)
      w().coachCareer.push_back({coach, 10, 5, 2, 20, i == 0 ? 1 : 0, i % 3, 1 + i / 2});
  }

  testing::ScreensWorld world_;
};

TEST_F(CoachRankingModelTest, OpensOnTheCoachItWasOpenedFor) {
  const int coach = humanCoach();
  // -5 points places the coach last, so the selected line is the last index.
  w().coaches[coach].pontos = -5;  // last of the list
  const CoachRankingModel model(w(), coach);
  EXPECT_EQ(model.Countries()[model.SelectedCountry()].country, kBrasil);
  EXPECT_EQ(model.SelectedCoach(), coach);
  EXPECT_EQ(model.SelectedLine(), static_cast<int>(model.Lines().size()) - 1);
  EXPECT_EQ(model.CoachName(), w().coaches[coach].nome.utf8());
  EXPECT_EQ(model.PointsText(), "-5 pontos");
}

TEST_F(CoachRankingModelTest, WithoutACoachOpensOnTheHumanCountryAtTheTop) {
  const CoachRankingModel model(w());
  EXPECT_EQ(model.Countries()[model.SelectedCountry()].country, kBrasil);
  EXPECT_EQ(model.SelectedLine(), 0);
  EXPECT_EQ(model.Lines()[0].cells[0], "1º");
}

// Taking the coach away from its club and into an unplayed country makes the model open on the
// international list, where the current-team cell is empty.
TEST_F(CoachRankingModelTest, ACoachOfACountryNotPlayedOpensOnTheInternationalList) {
  const int coach = humanCoach();
  w().clubs[w().coaches[coach].clube].tecnico = -1;
  w().coaches[coach].clube = -1;
  w().coaches[coach].pais = kOtherCountry;
  const CoachRankingModel model(w(), coach);
  EXPECT_EQ(model.Countries()[model.SelectedCountry()].country, kInternational);
  EXPECT_EQ(model.SelectedCoach(), coach);
  EXPECT_EQ(model.Lines()[model.SelectedLine()].cells[2], "");  // "Time atual"
}

// One played country plus the international entry gives two entries, and with a single played
// country the selector stays hidden.
TEST_F(CoachRankingModelTest, TheSelectorListsThePlayedCountriesThenInternational) {
  const CoachRankingModel model(w());
  ASSERT_EQ(model.Countries().size(), 2u);
  EXPECT_EQ(model.Countries()[1].name, "Internacional");
  EXPECT_FALSE(model.CountrySelectorShown());  // one country played
}

// 1000 points in both the national and the world tally puts the coach first on both lists. The
// state titles appear on Brasil's line only and are blank on the international one.
TEST_F(CoachRankingModelTest, StateTitlesAreWrittenForBrasilOnly) {
  const int coach = humanCoach();
  w().coaches[coach].titulos[kEvState] = 2;
  w().coaches[coach].pontos = w().coaches[coach].pontosmundial = 1000;
  CoachRankingModel model(w(), coach);
  ASSERT_EQ(model.Lines()[0].cells.size(), CoachRankingModel::Headers().size());
  EXPECT_EQ(model.Lines()[0].cells[kStateColumn], "2");
  EXPECT_EQ(model.Lines()[0].cells.back(), "1000");
  model.SelectCountry(1);  // "Internacional"
  EXPECT_EQ(model.Lines()[0].coach, coach);
  EXPECT_EQ(model.Lines()[0].cells[kStateColumn], "");
  EXPECT_EQ(model.SelectedLine(), 0);
}

// NoteShown follows stateChampsEnabled directly.
TEST_F(CoachRankingModelTest, TheNoteFollowsTheStateChampionships) {
  w().gs.stateChampsEnabled = 1;
  EXPECT_TRUE(CoachRankingModel(w()).NoteShown());
  w().gs.stateChampsEnabled = 0;
  EXPECT_FALSE(CoachRankingModel(w()).NoteShown());
}

// Sixteen rows make two pages of 15. The newest season comes first, so the second page holds only
// the oldest row, 2011.
TEST_F(CoachRankingModelTest, SixteenCareerRowsMakeTwoPages) {
  const int coach = humanCoach();
  w().coachCareer.clear();
  GiveCareer(coach, 16);
  CoachRankingModel model(w(), coach);
  EXPECT_EQ(model.PageCount(), 2);
  EXPECT_EQ(model.CareerLines().size(), 15u);
  EXPECT_FALSE(model.PreviousShown());
  EXPECT_TRUE(model.NextShown());
  EXPECT_EQ(model.CareerLines()[0].year, "2018");  // newest first

  model.NextPage();
  ASSERT_EQ(model.CareerLines().size(), 1u);
  EXPECT_EQ(model.CareerLines()[0].year, "2011");
  EXPECT_TRUE(model.PreviousShown());
  EXPECT_FALSE(model.NextShown());
  // NextPage on the last page leaves the page at 1.
  model.NextPage();
  EXPECT_EQ(model.Page(), 1);

  // The total sums every row, not only those shown: 16 × 10 = 160, 16 × 20 = 320, and one title
  // from the first row.
  const CoachCareerLine total = model.Total();
  EXPECT_EQ(total.club, "Total na carreira:");
  EXPECT_EQ(total.j, 160);
  EXPECT_EQ(total.pr, 320);
  EXPECT_EQ(total.tit, 1);

  // Selecting a different line picks another coach, and the career table returns to its first
  // page.
  model.SelectLine(model.SelectedLine() == 0 ? 1 : 0);  // another coach: first page
  EXPECT_EQ(model.Page(), 0);
  EXPECT_FALSE(model.PreviousShown());
}

// Exactly 15 rows fill one page, so neither arrow shows.
TEST_F(CoachRankingModelTest, FifteenCareerRowsFitOnePage) {
  const int coach = humanCoach();
  w().coachCareer.clear();
  GiveCareer(coach, 15);
  const CoachRankingModel model(w(), coach);
  EXPECT_EQ(model.PageCount(), 1);
  EXPECT_FALSE(model.NextShown());
  EXPECT_FALSE(model.PreviousShown());
}

// Only first places of this coach count as titles. That leaves the league in seasons 1 and 3 and
// the cup in season 2, which shows as "2012".
TEST_F(CoachRankingModelTest, TheGalleryGroupsTheCoachTitlesByCompetition) {
  const int coach = humanCoach();
  const int club = world_.human();
  const int league = FindCompetition(w(), kEvLeague, kBrasil, 1, -1, -1);
  const int cup = FindCompetition(w(), kEvCup, kBrasil, -1, -1, -1);
  ASSERT_GT(league, 0);
  ASSERT_GT(cup, 0);
  w().champions.clear();
  w().champions.push_back({2, cup, club, 1, coach});
  w().champions.push_back({1, league, club, 1, coach});
  w().champions.push_back({3, league, club, 1, coach});
  w().champions.push_back({3, cup, club, 2, coach});      // runner-up: not a title
  w().champions.push_back({4, cup, club, 1, coach + 1});  // another coach's

  const TrophyGalleryModel gallery(w(), coach);
  EXPECT_EQ(gallery.CoachName(), w().coaches[coach].nome.utf8());
  const auto& sections = gallery.Sections();
  ASSERT_EQ(sections.size(), 2u);
  // Sections follow competition order, so the league's index relative to the cup's decides which
  // section is first.
  EXPECT_EQ(sections[league < cup ? 0 : 1].lines.size(), 2u);
  const GallerySection& cupSection = sections[league < cup ? 1 : 0];
  EXPECT_EQ(cupSection.competition, "Copa do Brasil");
  ASSERT_EQ(cupSection.lines.size(), 1u);
  EXPECT_EQ(cupSection.lines[0].year, "2012");
  EXPECT_EQ(cupSection.lines[0].clubName, w().clubs[club].nome.utf8());
  EXPECT_EQ(cupSection.lines[0].country, kBrasil);

  // A coach with no champion records gets no sections; the empty text is shown instead.
  EXPECT_TRUE(TrophyGalleryModel(w(), coach + 2).Sections().empty());
  EXPECT_EQ(TrophyGalleryModel::EmptyText(), "(galeria de troféus vazia)");
}

}  // namespace
}  // namespace tornelio::screens
