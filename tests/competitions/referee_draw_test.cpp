/*
 * Checks that the referee draw picks the six best referees of each pool, the domestic and the
 * international. Equal grades are ordered at random, so the first domestic pick varies between
 * seeds.
 */
#include "competitions/referee_draw.h"

#include <gtest/gtest.h>

#include <set>

#include "season_world.h"
#include "world/referees.h"

namespace tornelio {
namespace {

// The six drawn are the best of their pool by Técnica, in falling order.
void ExpectBestOfPool(const int32 (&drawn)[6], int scope) {
  // Each drawn number must lie in 1..kRefereeCount, belong to the pool and be distinct. The grades
  // must not rise down the list. No referee left out of the same pool may grade above the sixth
  // drawn.
  std::set<int> numbers;
  for (int i = 0; i < 6; ++i) {
    ASSERT_GE(drawn[i], 1);
    ASSERT_LE(drawn[i], kRefereeCount);
    EXPECT_EQ(Referee(drawn[i]).escopo, scope);
    if (i > 0) {
      EXPECT_GE(Referee(drawn[i - 1]).tecnica, Referee(drawn[i]).tecnica);
    }
    numbers.insert(drawn[i]);
  }
  EXPECT_EQ(numbers.size(), 6u);
  for (int n = 1; n <= kRefereeCount; ++n) {
    if (Referee(n).escopo == scope && !numbers.count(n)) {
      EXPECT_LE(Referee(n).tecnica, Referee(drawn[5]).tecnica) << n;
    }
  }
}

TEST(DrawReferees, SixBestDomesticAndSixBestInternational) {
  std::set<int> firstDomestic;
  for (int seed = 0; seed < 30; ++seed) {
    // A new world for each seed, so every draw starts from the same referees.
    World w = test::MakeSeasonWorld(2);
    w.rng.reseed(seed);
    DrawReferees(w);
    ExpectBestOfPool(w.gs.arbitrosNacionais, kDomesticScope);
    ExpectBestOfPool(w.gs.arbitrosInternacionais, kInternationalScope);
    firstDomestic.insert(w.gs.arbitrosNacionais[0]);
  }
  EXPECT_GT(firstDomestic.size(), 1u);  // equal grades are ordered at random
}

}  // namespace
}  // namespace tornelio
