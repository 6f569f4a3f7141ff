#include "competitions/division_seeding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "season_world.h"

namespace tornelio {
namespace {

TEST(DivisionCountFor, ThresholdsOfBothFormats) {
  struct Case {
    int formato;
    int clubs;
    int divisions;
  };
  const Case cases[] = {
      {2, 22, 1},  {2, 41, 1}, {2, 42, 2}, {2, 61, 2}, {2, 62, 3}, {2, 81, 3}, {2, 82, 4},
      {2, 200, 4}, {4, 22, 2}, {4, 31, 2}, {4, 32, 3}, {4, 41, 3}, {4, 42, 4}, {4, 100, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DivisionCountFor(c.formato, c.clubs), c.divisions) << c.formato << " " << c.clubs;
  }
}

TEST(SeedDivisions, ThirtyFiveClubsInDivisionsOfTenLeaveFiveOutside) {
  World w = test::MakeSeasonWorld(4);
  test::AddCountry(w, 11, 3);  // an earlier country: the seeded clubs start after it
  std::vector<int> levels;
  for (int i = 0; i < 35; ++i)
    levels.push_back(i % 7);
  const int league = test::AddCountry(w, 3, 35, levels);
  SeedDivisions(w, league);

  const CountryLeague& cl = w.countryLeagues[league];
  EXPECT_EQ(cl.divisionCount, 3);
  int previousLevel = 99;
  for (int d = 0; d < 3; ++d) {
    for (int s = 0; s < 10; ++s) {
      const int club = cl.divisionClubs[d][s];
      ASSERT_GE(club, 3);
      EXPECT_EQ(w.clubs[club].divisao, d + 1);
      EXPECT_LE(w.clubs[club].nivel, previousLevel);
      previousLevel = w.clubs[club].nivel;
    }
    for (int s = 10; s < kDivisionSlots; ++s)
      EXPECT_EQ(cl.divisionClubs[d][s], -1);
  }
  for (int s = 0; s < kDivisionSlots; ++s)
    EXPECT_EQ(cl.divisionClubs[3][s], -1);
  const auto outside = std::count_if(w.clubs.begin() + 3, w.clubs.end(),
                                     [](const Club& c) { return c.divisao == 0; });
  EXPECT_EQ(outside, 5);
  EXPECT_TRUE(std::all_of(w.clubs.begin() + 3, w.clubs.end(),
                          [](const Club& c) { return c.divisao != 0 || c.nivel == 0; }));
  EXPECT_TRUE(
      std::equal(&cl.divisionClubs[0][0], &cl.divisionClubs[0][0] + 80, &cl.standings[0][0]));
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(w.clubs[c].divisao, 0);
}

TEST(SeedDivisions, EqualLevelsAreOrderedAtRandom) {
  std::set<int> leaders;
  for (int seed = 0; seed < 20; ++seed) {
    World w = test::MakeSeasonWorld(2);
    w.rng.reseed(seed);
    test::AddCountry(w, 29, 44, {12});
    SeedDivisions(w, 0);
    EXPECT_EQ(w.countryLeagues[0].divisionCount, 2);
    leaders.insert(w.countryLeagues[0].divisionClubs[0][0]);
  }
  EXPECT_GT(leaders.size(), 5u);
}

}  // namespace
}  // namespace tornelio
