#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine_fixture.h"

namespace tornelio {
namespace {

using testing::EngineWorld;
using testing::kFiveFourOne;
using testing::kFourFourTwo;

using Codes = std::array<int, kLineupSlots>;

// Ten outfield codes with a single centre-back code (4), slot 11 in goal.
constexpr Codes kOneCentreBack = {20, 21, 23, 11, 13, 14, 16, 2, 9, 4, 1};
// No centre-back code at all.
constexpr Codes kNoCentreBack = {20, 21, 23, 11, 13, 14, 16, 2, 9, 17, 1};
// Four centre-back codes: 3, 5, 6, 8.
constexpr Codes kFourCentreBacks = {22, 24, 11, 13, 14, 16, 3, 5, 6, 8, 1};

struct RatingCase {
  const char* name;
  Codes codes;
  bool human;
  std::function<void(EngineWorld&, MatchLineup&)> tweak;
  int goleiro;
  int ataque2;  // zone 2
  int defesa2;
  int defesa3;
  bool irregular;
};

TEST(RateLineup, FormationAndPositionPenalties) {
  const auto none = [](EngineWorld&, MatchLineup&) {};
  const auto outfieldKeeper = [](EngineWorld& e, MatchLineup& l) {
    e.P(l.titular[10]).posicao = 2;
  };
  // Every player strength 60 at full energy: 60 per zone covered.
  const RatingCase cases[] = {
      {"regular 4-4-2", kFourFourTwo, true, none, 60, 120, 120, 120, false},
      {"one centre-back, human", kOneCentreBack, true, none, 12, 42, 4, 18, true},
      {"one centre-back, computer", kOneCentreBack, false, none, 60, 60, 60, 60, false},
      {"no centre-back, human", kNoCentreBack, true, none, 6, 0, 0, 6, true},
      {"no centre-back, computer", kNoCentreBack, false, none, 6, 0, 0, 6, false},
      {"four centre-backs", kFourCentreBacks, false, none, 54, 168, 168, 84, false},
      {"outfield player in goal, computer", kFourFourTwo, false, outfieldKeeper, 6, 120, 6, 24,
       true},
  };
  for (const RatingCase& c : cases) {
    EngineWorld e;
    const int club = e.AddClub(c.human);
    MatchLineup& l = e.Lineup(e.AddLineup(club, c.codes));
    c.tweak(e, l);
    RateLineup(e.w, l);
    EXPECT_EQ(l.goleiro, c.goleiro) << c.name;
    EXPECT_EQ(l.ataque[1], c.ataque2) << c.name;
    EXPECT_EQ(l.defesa[1], c.defesa2) << c.name;
    EXPECT_EQ(l.defesa[2], c.defesa3) << c.name;
    EXPECT_EQ(l.irregular != 0, c.irregular) << c.name;
  }
}

TEST(RateLineup, OutOfPositionPlayersGiveSeventyPercent) {
  EngineWorld e;
  MatchLineup& l = e.Lineup(e.AddLineup(e.AddClub(), kFourFourTwo));
  EXPECT_EQ(l.ataque[8], 60);  // zone 9: code 14
  l.posicao[0] = 10;           // the striker of slot 1 moves to code 10 (zones 6, 9)
  RateLineup(e.w, l);
  EXPECT_EQ(l.ataque[8], 60 + 42);
  EXPECT_EQ(l.defesa[5], 120 + 42);  // zone 6: codes 11 and 2, and him
  e.P(l.titular[0]).posicao = 3;     // a midfielder in code 10 is out of position too
  RateLineup(e.w, l);
  EXPECT_EQ(l.ataque[8], 60 + 42);
}

TEST(RateLineup, EnergyScalesWithHalvesToEven) {
  struct Case {
    int strength, energy, zoneValue;
  };
  const Case cases[] = {{61, 50, 30}, {63, 50, 32}, {60, 1, 1}, {99, 100, 99}, {80, 75, 60}};
  for (const Case& c : cases) {
    EngineWorld e;
    MatchLineup& l = e.Lineup(e.AddLineup(e.AddClub(), kFourFourTwo));
    Player& striker = e.P(l.titular[0]);  // code 22: zones 11 and 12, alone in zone 12
    striker.forca = c.strength;
    striker.energia = c.energy;
    RateLineup(e.w, l);
    EXPECT_EQ(l.ataque[11], c.zoneValue) << c.strength << " at " << c.energy;
  }
}

TEST(RateLineup, PlayersOffThePitchAddNothingButTheKeeperSlotCounts) {
  EngineWorld e;
  MatchLineup& l = e.Lineup(e.AddLineup(e.AddClub(), kFourFourTwo));
  e.P(l.titular[0]).emcampo = 0;  // zone 12 was his alone
  e.P(l.titular[10]).emcampo = 0;
  RateLineup(e.w, l);
  EXPECT_EQ(l.ataque[11], 0);
  EXPECT_EQ(l.goleiro, 60);
  EXPECT_EQ(l.totalataque, l.totaldefesa);
}

TEST(RateLineup, IrregularIsNeverCleared) {
  EngineWorld e;
  MatchLineup& l = e.Lineup(e.AddLineup(e.AddClub(true), kOneCentreBack));
  ASSERT_TRUE(l.irregular);
  l.posicao[9] = 6;  // now two centre-back codes
  l.posicao[8] = 8;
  RateLineup(e.w, l);
  EXPECT_TRUE(l.irregular);
}

TEST(FormationString, CountsSlotsOneToTen) {
  MatchLineup l{};
  const std::pair<Codes, const char*> cases[] = {
      {kFiveFourOne, "5-4-1"},
      {kFourFourTwo, "4-4-2"},
      {{18, 25, 23, 11, 13, 4, 6, 8, 10, 17, 1}, "3-4-3"},
  };
  for (const auto& [codes, expected] : cases) {
    std::copy(codes.begin(), codes.end(), l.posicao);
    EXPECT_EQ(FormationString(l), expected);
  }
}

// Whatever the cache keeps, every tick ends with the ratings a fresh
// RateLineup gives: where only the engine changes players (drains, cards,
// injuries, substitutions), and in a watched match with a human club also
// when players change between ticks behind the engine's back, as the
// coach's screens may change them.
TEST(RatingCache, EqualsRecomputingEveryTick) {
  for (int round = 0; round < 24; ++round) {
    EngineWorld e;
    e.w.rng.reseed(1000 + round);
    const bool human = round % 3 == 0;
    const bool awayHuman = round % 4 == 1;
    const bool watched = round % 2 == 1;
    Match& m = e.TypicalMatch(human, awayHuman);
    if (round % 4 < 2) e.Lineup(m.escalacao2).posicao[9] = 20;  // some lineups irregular
    StartMatchDay(e.day);
    e.day.background = !watched;
    ScheduleGoals(e.day, 1);
    for (int t = 1; t <= kMaxTicks; ++t) {
      if (watched && (human || awayHuman) && t % 23 == 0) {
        MatchLineup& home = e.Lineup(m.escalacao1);
        const int slot = t % kLineupSlots;
        if (home.titular[slot] > 0) e.P(home.titular[slot]).energia -= 7;
        if (t % 46 == 0 && home.titular[slot] > 0) e.P(home.titular[slot]).emcampo = 0;
      }
      PlayTick(e.day, 1);
      PlayScheduledGoals(e.day, 1, t);
      for (int side : {kHomeSide, kAwaySide}) {
        const MatchLineup& kept = LineupOf(e.w, m, side);
        MatchLineup fresh = kept;
        RateLineup(e.w, fresh);
        ASSERT_EQ(std::memcmp(&fresh, &kept, sizeof fresh), 0)
            << "round " << round << " tick " << t << " side " << side;
      }
    }
  }
}

}  // namespace
}  // namespace tornelio
