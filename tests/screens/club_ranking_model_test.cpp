// The club ranking screen: its column headings per zone and per options,
// the order and texts of both modes with their tie keys, and the legend.
#include "screens/club_ranking/club_ranking_model.h"

#include <gtest/gtest.h>

#include "competitions/continental.h"
#include "screens_world.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// Headings gathers each column's heading in column order, so a whole heading row can be checked
// against a case in one comparison.
std::vector<std::string> Headings(const ClubRankingModel& model) {
  std::vector<std::string> headings;
  for (const ClubRankingColumn& c : model.Columns())
    headings.push_back(c.heading);
  return headings;
}

// HeadingCase is one zone and cup-options combination; name becomes the suffix of the generated
// test's name through the lambda given to INSTANTIATE_TEST_SUITE_P.
struct HeadingCase {
  const char* name;
  const char* country;  // nullptr: "Internacional"
  // firstCup and secondCup are copied into continental1Enabled and continental2Enabled before the
  // model is built.
  bool firstCup;
  bool secondCup;
  std::vector<std::string> headings;
};

class ClubRankingHeadings : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(ClubRankingHeadings, FollowTheZoneAndTheOptions) {
  const HeadingCase& c = GetParam();
  testing::ScreensWorld world;
  World& w = world.w();
  // Given a country, the first league and every club in Brasil move to that country's code, so the
  // whole played zone changes: "Inglaterra" turns the cup headings into "Liga Campeões" and "Copa
  // UEFA".
  if (c.country != nullptr) {
    const int code = competitions::CountryCodeOf(c.country);
    w.countryLeagues[0].countryCode = code;
    for (Club& club : w.clubs)
      if (club.pais == kBrasil) club.pais = code;
  }
  w.gs.continental1Enabled = c.firstCup;
  w.gs.continental2Enabled = c.secondCup;
  ClubRankingModel model(w);
  // With no country, SelectCountry(1) switches to the international list, whose expected headings
  // merge both zones' cups and have no "Estadual" column.
  if (c.country == nullptr) model.SelectCountry(1);
  EXPECT_EQ(Headings(model), c.headings);
  // Each line carries one cell per column, so the first line's cell count must equal the heading
  // count for every case.
  EXPECT_EQ(model.Lines().front().cells.size(), c.headings.size());
}

// The last two cases drop columns step by step: without the second cup "Sul-Americana" goes, and
// with neither cup "Libertadores", "Mundial" and "Sul-Americana" all go, leaving four columns.
INSTANTIATE_TEST_SUITE_P(
    Zones, ClubRankingHeadings,
    ::testing::Values(
        HeadingCase{
            "southAmerica",
            "Brasil",
            true,
            true,
            {"Nacional", "Copa", "Estadual", "Libertadores", "Mundial", "Sul-Americana", "Total"}},
        HeadingCase{
            "europe",
            "Inglaterra",
            true,
            true,
            {"Nacional", "Copa", "Estadual", "Liga Campeões", "Mundial", "Copa UEFA", "Total"}},
        HeadingCase{"international",
                    nullptr,
                    true,
                    true,
                    {"Nacional", "Copa", "Libert./Liga C.", "Mundial", "Sul-Amer./UEFA", "Total"}},
        HeadingCase{"firstCupOnly",
                    "Brasil",
                    true,
                    false,
                    {"Nacional", "Copa", "Estadual", "Libertadores", "Mundial", "Total"}},
        HeadingCase{"noCups", "Brasil", false, false, {"Nacional", "Copa", "Estadual", "Total"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ClubRankingModelTest : public ::testing::Test {
 protected:
  World& w() { return world_.w(); }
  testing::ScreensWorld world_;
};

// Club 3 has 10 league points, and club 5 has 7 cup points plus 5 state points, a total of 12.
// Club 5 therefore ranks first in placement mode, and the legend stays hidden.
TEST_F(ClubRankingModelTest, PlacementModeRanksByTheTotalOfPoints) {
  w().gs.continental1Enabled = 0;
  w().clubs[3].rankingPoints(kEvLeague) = 10;
  w().clubs[5].rankingPoints(kEvCup) = 7;
  w().clubs[5].rankingPoints(kEvState) = 5;
  const ClubRankingModel model(w());
  EXPECT_FALSE(model.LegendShown());
  const std::vector<ClubRankingLine> lines = model.Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].club, 5);
  EXPECT_EQ(lines[0].position, "1º");
  // The cells follow the columns Nacional, Copa, Estadual and Total. There are no cup columns
  // because continental1Enabled is 0.
  EXPECT_EQ(lines[0].cells, (std::vector<std::string>{"0 pts", "7 pts", "5 pts", "12 pts"}));
  EXPECT_EQ(lines[1].club, 3);
  EXPECT_EQ(lines[1].position, "2º");
}

// desempenho[kEvLeague] holds points, goals for and goals against at indexes 0, 1 and 2. Points
// come first, then goal difference, then goals for.
TEST_F(ClubRankingModelTest, PointsModeBreaksTiesByGoalDifferenceThenGoalsFor) {
  w().gs.continental1Enabled = 0;
  auto give = [&](int club, int points, int goalsFor, int goalsAgainst) {
    w().clubs[club].desempenho[kEvLeague][0] = points;
    w().clubs[club].desempenho[kEvLeague][1] = goalsFor;
    w().clubs[club].desempenho[kEvLeague][2] = goalsAgainst;
  };
  give(1, 30, 20, 10);  // +10
  give(2, 30, 25, 10);  // +15
  give(4, 30, 30, 15);  // +15, more goals
  // Club 6 has 31 points and leads despite a -25 goal difference. Clubs 4 and 2 are both +15, and
  // club 4 goes ahead on 30 goals to 25. Club 1, at +10, comes last.
  give(6, 31, 5, 30);
  ClubRankingModel model(w());
  model.SelectMode(ClubRankingMode::kPoints);
  EXPECT_TRUE(model.LegendShown());
  const std::vector<ClubRankingLine> lines = model.Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ((std::vector<int>{lines[0].club, lines[1].club, lines[2].club, lines[3].club}),
            (std::vector<int>{6, 4, 2, 1}));
  // In points mode each cell reads "(points/for/against)". Only the league has figures here, so
  // the first cell and the Total cell are equal.
  EXPECT_EQ(lines[1].cells.front(), "(30/30/15)");
  EXPECT_EQ(lines[1].cells.back(), "(30/30/15)");
}

// Club 2's 50 points exist only in the state championship. On the international list the state
// column is left out of the total, so club 7 leads with 1 point in both modes.
TEST_F(ClubRankingModelTest, TheInternationalTotalLeavesTheStateOut) {
  w().gs.continental1Enabled = 0;
  w().clubs[2].rankingPoints(kEvState) = 50;
  w().clubs[2].desempenho[kEvState][0] = 50;
  w().clubs[7].rankingPoints(kEvLeague) = 1;
  w().clubs[7].desempenho[kEvLeague][0] = 1;
  ClubRankingModel model(w());
  model.SelectCountry(1);
  EXPECT_EQ(model.Lines()[0].club, 7);
  model.SelectMode(ClubRankingMode::kPoints);
  EXPECT_EQ(model.Lines()[0].club, 7);
}

}  // namespace
}  // namespace tornelio::screens
