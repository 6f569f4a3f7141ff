// Player value and wage formulas at their boundaries.

#include "market/player_value.h"

#include <gtest/gtest.h>

#include "world/player_tables.h"

namespace tornelio {
namespace {

constexpr int kItalia = 104;    // Europe, one of the richest leagues
constexpr int kPortugal = 154;  // Europe
constexpr int kArgentina = 11;  // South America
constexpr int kNigeria = 141;   // Africa
constexpr int kEua = 68;        // North America

// Fixture: one club at index 0 and a midfielder of that club in season 1; the helpers set only the
// fields the formulas read.
class ValueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.clubs.resize(1);
    w.gs.temporada = 1;
    p.clube = 0;
    p.posicao = kMeioCampo;
  }
  void Club(int country, int level, int division = 1, std::int64_t cash = 0) {
    w.clubs[0].pais = country;
    w.clubs[0].nivel = level;
    w.clubs[0].divisao = division;
    w.clubs[0].dinheiro = UnitsToMoney(cash);
  }
  void Player(int strength, int age, bool star = false, bool starter = false) {
    p.forca = strength;
    p.idade = age;
    p.estrela = star ? 1 : 0;
    p.escalacao = starter ? 1 : 0;
  }

  World w{1};
  // `p` is never added to w.players; it is passed directly to the formulas.
  tornelio::Player p{};
};

TEST_F(ValueTest, AYoungEuropeanStarStarterAtATopClub) {
  Club(kPortugal, 22);
  Player(80, 19, true, true);
  // 750 x 3 = 2250, + 450 = 2700, + 13 x 27 = 3051.
  EXPECT_EQ(PlayerValue(w, p), 78'105'600);
}

// At strength 10 the value is 400 times the base, so each row writes the base as a
// level-and-continent part plus an age part. For Portugal, level 21 gives 750, 20 gives 600, 18
// gives 500, 12 to 17 give 400 and 11 gives 366. Age 27 adds 75, 31 adds 15, 34 adds nothing and
// 36 takes off 400. A star doubles the European 750, and a base that is not positive becomes 100.
TEST_F(ValueTest, BaseByContinentLevelAndAge) {
  struct Case {
    int country;
    int level;
    int age;
    bool star;
    std::int64_t base;
  };
  const Case cases[] = {
      {kPortugal, 21, 27, false, 750 + 5 * 15},
      {kPortugal, 20, 27, false, 600 + 75},
      {kPortugal, 18, 27, false, 500 + 75},
      {kPortugal, 17, 27, false, 400 + 75},
      {kPortugal, 12, 27, false, 400 + 75},
      {kPortugal, 11, 27, false, 366 + 75},
      {kArgentina, 25, 27, false, 366 + 75},
      {kNigeria, 25, 27, false, 326 + 75},
      {kEua, 25, 27, false, 300 + 75},
      {kPortugal, 21, 27, true, 1500 + 75},
      {kArgentina, 21, 27, true, 366 + 220 + 75},  // + round(219.6)
      {kPortugal, 12, 20, false, 400 + 12 * 28},
      {kArgentina, 12, 20, false, 366 + 12 * 20},
      {kPortugal, 12, 25, false, 400 + 7 * 28},
      {kPortugal, 12, 26, false, 400 + 6 * 15},
      {kPortugal, 12, 31, false, 400 + 15},
      {kPortugal, 12, 32, false, 400 + 150},
      {kPortugal, 12, 33, false, 400 + 100},
      {kPortugal, 12, 34, false, 400},
      {kPortugal, 21, 36, false, 750 - 400},
      {kArgentina, 12, 40, false, 100},  // 366 - 1200 is not positive
  };
  for (const Case& c : cases) {
    Club(c.country, c.level);
    Player(10, c.age, c.star);
    EXPECT_EQ(PlayerValue(w, p), 400 * c.base) << c.country << " " << c.level << " " << c.age;
  }
}

// Goals per season add that many percent: 3 goals over 2 seasons is 1.5, which rounds to 2, and
// 160 000 x 1.02 = 163 200. 150 goals stop at 100 percent, doubling the value, and season 0 adds
// nothing.
TEST_F(ValueTest, GoalsPerSeasonRaiseTheValue) {
  Club(kPortugal, 12);
  Player(10, 34);  // base 400: value 160 000
  struct Case {
    int goals;
    int season;
    std::int64_t value;
  };
  const Case cases[] = {
      {0, 1, 160'000},   {1, 2, 160'000},  // 0.5 rounds to even 0
      {3, 2, 163'200},                     // 1.5 rounds to 2
      {150, 1, 320'000},                   // at most 100 percent
      {5, 0, 160'000},                     // no season yet
  };
  for (const Case& c : cases) {
    p.gols = c.goals;
    w.gs.temporada = c.season;
    EXPECT_EQ(PlayerValue(w, p), c.value) << c.goals << "/" << c.season;
  }
}

// By the first row's sum, the wage is a points total times strength: 5 500 at strength 10 is 550
// points. Rows vary one input at a time: division, cash above 10 million, level, position, age 34
// (600 less) and stardom (2 500 more). A strength-1 goalkeeper's 330 is raised to the 500 floor.
TEST_F(ValueTest, WageByDivisionCashLevelPositionAgeAndStardom) {
  struct Case {
    int country;
    int division;
    std::int64_t cash;
    int level;
    int position;
    int strength;
    int age;
    bool star;
    std::int64_t wage;
  };
  const Case cases[] = {
      {97, 1, 15'000'000, 10, kGoleiro, 50, 25, false, 36'500},  // (750 + 50 - 70) x 50
      {kItalia, 2, 0, 10, kMeioCampo, 10, 25, false, 5'500},
      {kItalia, 4, 0, 10, kMeioCampo, 10, 25, false, 4'500},
      {kPortugal, 1, 0, 10, kMeioCampo, 10, 25, false, 6'000},
      {kPortugal, 3, 0, 10, kMeioCampo, 10, 25, false, 4'500},
      {kPortugal, 0, 10'000'000, 10, kMeioCampo, 10, 25, false, 4'000},  // not above 10 million
      {kPortugal, 0, 20'000'001, 21, kAtacante, 10, 25, false, 6'000},   // 400 + 100 + 50 + 50
      {kPortugal, 1, 0, 10, kLateral, 10, 34, false, 5'700 - 600},
      {kPortugal, 1, 0, 10, kZagueiro, 10, 25, true, 5'600 + 2'500},
      {kPortugal, 4, 0, 10, kGoleiro, 1, 25, false, 500},  // 330 is below the floor
  };
  for (const Case& c : cases) {
    Club(c.country, c.level, c.division, c.cash);
    Player(c.strength, c.age, c.star);
    p.posicao = c.position;
    EXPECT_EQ(PlayerWage(w, p), c.wage) << c.country << " " << c.division << " " << c.strength;
  }
}

// With clube -1, both formulas return 0.
TEST_F(ValueTest, APlayerWithoutAClubHasNoValue) {
  p.clube = -1;
  EXPECT_EQ(PlayerValue(w, p), 0);
  EXPECT_EQ(PlayerWage(w, p), 0);
}

}  // namespace
}  // namespace tornelio
