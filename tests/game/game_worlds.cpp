#include "game_worlds.h"

#include <gtest/gtest.h>

namespace tornelio::testing {
namespace {

const std::filesystem::path kData = TORNELIO_DATA_DIR;

}  // namespace

std::vector<std::string> StrongestClubsOf(int countryCode, int count) {
  return StrongestClubsOf(kData, countryCode, count);
}

std::string StrongestClubOf(int countryCode) {
  const std::vector<std::string> best = StrongestClubsOf(countryCode, 1);
  return best.empty() ? "" : best[0];
}

std::vector<GameConfig> SoakConfigs() {
  return SoakConfigs(kData);
}

std::unique_ptr<World> NewGame(const GameConfig& config, std::uint64_t seed) {
  NewGameOptions options = config.options;
  options.seed = seed;
  NewGameResult result = BuildNewGame(options);
  EXPECT_EQ(result.error, "") << config.name;
  return std::move(result.world);
}

}  // namespace tornelio::testing
