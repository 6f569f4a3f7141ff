#pragma once
// New games on the default database for the whole-game tests: the four
// configurations the soak plays, built with a fixed seed.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "setup/new_game.h"
#include "world/world.h"

namespace tornelio::testing {

struct GameConfig {
  std::string name;
  NewGameOptions options;
  int seasons = 3;  // how long the soak plays it
};

inline void PrintTo(const GameConfig& config, std::ostream* out) {
  *out << config.name;
}

// The strongest club (highest level, then first file) of a country in the
// default database.
std::string StrongestClubOf(int countryCode);
// The `count` strongest clubs of a country, strongest first.
std::vector<std::string> StrongestClubsOf(int countryCode, int count);

// 10-club format with every option, 20-club format with every option, Brasil
// with its state championships and the regional fourth level, the custom
// championship, each with one human coach; then three human coaches (two of
// them in one division) for three seasons and six for one.
std::vector<GameConfig> SoakConfigs();

// Builds the game; fails the test (and returns null) when the set-up refuses.
std::unique_ptr<World> NewGame(const GameConfig& config, std::uint64_t seed);

}  // namespace tornelio::testing
