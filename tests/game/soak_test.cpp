// Each configuration's seasons, played by the automatic coach for every
// human coach, with the world's rules checked after every match day.
#include <gtest/gtest.h>

#include "flow/headless_play.h"
#include "flow/world_invariants.h"
#include "game_worlds.h"

namespace tornelio::testing {
namespace {

constexpr int kRoundTripEvery = 15;  // match days between two save round trips

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < 10; ++i)
    text += lines[i] + "\n";
  return text;
}

class SoakTest : public ::testing::TestWithParam<GameConfig> {};

TEST_P(SoakTest, SeasonsKeepTheWorldSound) {
  std::unique_ptr<World> world = NewGame(GetParam(), 11);
  ASSERT_NE(world, nullptr);
  World& w = *world;
  ASSERT_EQ(CheckWorldInvariants(w), std::vector<std::string>{});

  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  session.Begin(FirstScreen{});
  int failures = 0;
  const PlayResult result =
      PlayHeadless(w, session, coach, {.seasons = GetParam().seasons},
                   [&](const World& world, const PlayResult& sofar, double) {
                     const std::string day =
                         FormatDate(Today(world)) + " fase " + std::to_string(world.gs.phase);
                     const auto unplayed = CheckDayPlayed(world, world.gs.phase);
                     const auto broken = CheckWorldInvariants(world);
                     EXPECT_TRUE(unplayed.empty()) << day << "\n" << Joined(unplayed);
                     EXPECT_TRUE(broken.empty()) << day << "\n" << Joined(broken);
                     if (sofar.days % kRoundTripEvery == 0) {
                       EXPECT_EQ(CheckSaveRoundTrip(world), "") << day;
                     }
                     if (!unplayed.empty() || !broken.empty()) ++failures;
                     return failures == 0;  // the first broken day is the one to read
                   });
  ASSERT_EQ(failures, 0);
  EXPECT_EQ(result.seasons, GetParam().seasons);
  EXPECT_EQ(w.gs.temporada, 1 + GetParam().seasons);
  EXPECT_GT(result.matches, 0);
  EXPECT_EQ(CheckSaveRoundTrip(w), "");
}

INSTANTIATE_TEST_SUITE_P(Configurations, SoakTest, ::testing::ValuesIn(SoakConfigs()));

}  // namespace
}  // namespace tornelio::testing
