#pragma once
// New games on the default database for the whole-game tests: the
// configurations the soak plays, built with a fixed seed.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "soak_configs.h"
#include "world/world.h"

namespace tornelio::testing {

// The strongest club (highest level, then first file) of a country in the
// default database.
std::string StrongestClubOf(int countryCode);
// The `count` strongest clubs of a country, strongest first.
std::vector<std::string> StrongestClubsOf(int countryCode, int count);

// The soak configurations on the default database.
std::vector<GameConfig> SoakConfigs();

// Builds the game; fails the test (and returns null) when the set-up refuses.
std::unique_ptr<World> NewGame(const GameConfig& config, std::uint64_t seed);

}  // namespace tornelio::testing
