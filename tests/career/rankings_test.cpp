/*
 * Tests the coach and club ranking tables and a coach's career and title lists. The fixture world
 * has clubs 0..3 in Brasil with coaches 0..3, plus a free foreign coach 4 and an unnamed coach 5
 * that never appears in any ranking. Coach rankings filter by country, taking the club's country
 * for an employed coach and his own for a free one. They sort by points, then titles, then club
 * index. Club rankings sum placement points or compare performance rows, and state competitions
 * count only in the national view.
 */
#include "career/rankings.h"

#include <gtest/gtest.h>

#include <vector>

#include "coach_test_world.h"

namespace tornelio {
namespace {

// Keeps only the coach indices of the rows, so a test can compare the whole order at once.
std::vector<int> CoachOrder(const std::vector<CoachRankingRow>& rows) {
  std::vector<int> order;
  for (const CoachRankingRow& r : rows)
    order.push_back(r.coach);
  return order;
}

// Clubs 0..3 in Brasil; coach 4 unemployed of another country.
class CoachRankingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AddFreeCoach(w_, test::kOtherCountry, 1, "Estrangeiro");
    // International has five rows: coaches 0..4. So this nameless record is left out.
    w_.coaches.push_back(Coach{});  // an unused record without a name
  }

  World w_ = test::MakeCareerWorld(4, 1, 4);
};

TEST_F(CoachRankingTest, PointsThenTitlesThenClubIndex) {
  w_.coaches[0].pontos = 10;
  w_.coaches[1].pontos = 30;
  w_.coaches[2].pontos = 30;
  w_.coaches[3].pontos = 30;
  w_.coaches[3].titulos[kEvCup] = 1;     // "C"
  w_.coaches[2].titulos[kEvLeague] = 1;  // "N" comes before "C"
  // Coaches 1, 2 and 3 tie on 30. The league title puts 2 ahead of 3's cup, and coach 1 has no
  // title. Coach 0 comes last with 10.
  EXPECT_EQ(CoachOrder(CoachRanking(w_, kBrasil)), (std::vector<int>{2, 3, 1, 0}));
}

TEST_F(CoachRankingTest, CountryOfEmployedAndUnemployedCoaches) {
  EXPECT_EQ(CoachRanking(w_, test::kOtherCountry).size(), 1u);
  w_.coaches[4].clube = 0;  // now counted with his club's country
  EXPECT_TRUE(CoachRanking(w_, test::kOtherCountry).empty());
  // Four employed coaches plus coach 4 make five.
  EXPECT_EQ(CoachRanking(w_, kInternational).size(), 5u);
}

TEST_F(CoachRankingTest, InternationalUsesWorldPointsAndNoStateTitles) {
  w_.coaches[0].pontos = 50;
  w_.coaches[0].pontosmundial = 5;
  w_.coaches[1].pontos = 20;
  w_.coaches[1].pontosmundial = 20;
  w_.coaches[0].titulos[kEvState] = 2;
  const auto national = CoachRanking(w_, kBrasil);
  EXPECT_EQ(national[0].coach, 0);
  // Column 5 counts state titles. It holds 2 in the national ranking and 0 in the international
  // one.
  EXPECT_EQ(national[0].titles[5], 2);
  EXPECT_EQ(national[0].club, "Clube 0");
  const auto world = CoachRanking(w_, kInternational);
  // International order uses pontosmundial, so coach 1's 20 beat coach 0's 5 despite coach 0's 50
  // national points.
  EXPECT_EQ(world[0].coach, 1);
  EXPECT_EQ(world[0].points, 20);
  EXPECT_EQ(world[1].titles[5], 0);
  // Ties go by club index: the unemployed coach (-1) first.
  EXPECT_EQ(world[2].coach, 4);
  EXPECT_EQ(world[2].club, "");
}

TEST_F(CoachRankingTest, CareerPagesNewestFirstWithTheYearOnce) {
  for (int season = 1; season <= 8; ++season)
    for (int club : {0, 1})
      w_.coachCareer.push_back({0, 10, 5, 2, 20, club, club, season});
  // With 16 rows, the first page holds 15 and the second holds 1.
  EXPECT_EQ(CoachCareerPages(w_, 0), 2);
  const auto first = CoachCareer(w_, 0, 0);
  ASSERT_EQ(first.size(), 15u);
  // Season 8 is the year 2018. Within a season, club 1 is listed first, and only the season's
  // first row shows the year.
  EXPECT_EQ(first[0].year, "2018");
  EXPECT_EQ(first[0].club, "Clube 1");
  EXPECT_EQ(first[1].year, "");
  EXPECT_EQ(first[2].year, "2017");
  const auto second = CoachCareer(w_, 0, 1);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].year, "2011");
  const CoachCareerLine total = CoachCareerTotal(w_, 0);
  // 16 rows times 10 gives 160, and times 20 in the fifth field gives 320.
  EXPECT_EQ(total.j, 160);
  EXPECT_EQ(total.pr, 320);
  EXPECT_EQ(total.tit, 8);
  EXPECT_EQ(CoachCareerPages(w_, 1), 0);
}

TEST_F(CoachRankingTest, TitleLinesCountWinsOnly) {
  // Competition index 4 has code 4 and no country. It stays hidden until continental1Enabled is
  // set, then heads the list as Libertadores.
  w_.competitions = {{0, -1, -1},      {1, kBrasil, 1}, {1, test::kOtherCountry, 1},
                     {2, kBrasil, -1}, {4, -1, 1},      {1, kBrasil, 2}};
  // Coach 0 wins Brasil's first division twice and the other country's once, plus one cup and one
  // second division. The cup runner-up row is no title. The cup win by coach 1 goes only to him.
  w_.champions = {{1, 1, 0, 1, 0}, {2, 1, 0, 1, 0}, {3, 2, 0, 1, 0}, {3, 3, 0, 1, 0},
                  {3, 4, 0, 1, 0}, {4, 5, 0, 1, 0}, {4, 3, 0, 2, 0}, {4, 3, 1, 1, 1}};
  const std::string league = "Nacional 1ª divisão: (" +
                             std::string(LeagueAdjective(test::kOtherCountry)) +
                             ":1, Brasileiro:2)";
  EXPECT_EQ(CoachTitleLines(w_, 0),
            (std::vector<std::string>{league, "Copa: 1", "Nacional 2ª divisão: 1"}));
  w_.gs.continental1Enabled = 1;
  EXPECT_EQ(CoachTitleLines(w_, 0).front(), "Libertadores: 1");
  EXPECT_EQ(CoachTitleLines(w_, 1), (std::vector<std::string>{"Copa: 1"}));
  EXPECT_TRUE(CoachTitleLines(w_, 2).empty());
}

TEST(ClubRanking, PlacementAndPointsOrders) {
  World w = test::MakeCareerWorld(4, 1, 3);
  w.clubs[2].pais = test::kOtherCountry;
  w.clubs[0].rankingPoints(kEvLeague) = 10;
  w.clubs[1].rankingPoints(kEvLeague) = 5;
  w.clubs[1].rankingPoints(kEvState) = 8;
  w.clubs[2].rankingPoints(kEvCont1) = 12;

  const auto brasil = ClubPlacementRanking(w, kBrasil);
  ASSERT_EQ(brasil.size(), 2u);
  EXPECT_EQ(brasil[0].club, 1);
  // Club 1 totals 13 from 5 league points and 8 state points, which beats club 0's 10.
  EXPECT_EQ(brasil[0].total, 13);
  EXPECT_EQ(brasil[0].cells[2], "8 pts");
  const auto world = ClubPlacementRanking(w, kInternational);
  ASSERT_EQ(world.size(), 3u);
  EXPECT_EQ(world[0].club, 2);
  // Internationally club 1 keeps only its 5 league points, so club 0's 10 rank second behind club
  // 2's 12.
  EXPECT_EQ(world[1].club, 0);  // the state points do not count here
  EXPECT_EQ(ContinentalColumnNames(kBrasil)[0], "Libertadores");
  EXPECT_EQ(ContinentalColumnNames(kInternational)[1], "Sul-Amer./UEFA");

  // Points, then goal difference, then goals for.
  auto set = [&](int club, int code, int pts, int gf, int ga) {
    w.clubs[club].desempenho[code][0] = pts;
    w.clubs[club].desempenho[code][1] = gf;
    w.clubs[club].desempenho[code][2] = ga;
  };
  set(0, kEvLeague, 20, 10, 8);
  set(1, kEvLeague, 20, 12, 10);
  set(2, kEvLeague, 20, 9, 4);
  set(1, kEvState, 9, 9, 0);
  // All three clubs have 20 points. Goal difference puts club 2 (+5) first. Clubs 1 and 0 both
  // have +2, and club 1's 12 goals beat club 0's 10.
  const auto byPoints = ClubPointsRanking(w, kInternational);
  EXPECT_EQ(byPoints[0].club, 2);
  EXPECT_EQ(byPoints[1].club, 1);
  EXPECT_EQ(byPoints[2].club, 0);
  EXPECT_EQ(byPoints[1].cells[0], "(20/12/10)");
  // Nationally club 1's 9 state points raise it to 29, which puts it on top.
  EXPECT_EQ(ClubPointsRanking(w, kBrasil)[0].club, 1);  // state points count at home
}

}  // namespace
}  // namespace tornelio
