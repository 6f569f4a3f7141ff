#pragma once
// The new games the soak plays, on a team database: shared by the soak
// test and the long soak tool, so both play the same configurations.
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "setup/new_game.h"
#include "world/world.h"

namespace tornelio::testing {

struct GameConfig {
  std::string name;
  NewGameOptions options;
  int seasons = 3;  // how long the soak plays it
  // Competition codes some match day of the run must play.
  std::set<int> reached = {};
  // Changes the new game before the first day (e.g. a club deep in debt).
  std::function<void(World&)> prepare = {};
  // The first human coach must be sacked and hired by another club, which
  // then gets his turns.
  bool sacksHumanCoach = false;
};

inline void PrintTo(const GameConfig& config, std::ostream* out) {
  *out << config.name;
}

// The `count` strongest clubs (highest level, then first file) of a country
// in the database of `dataDir`, strongest first.
std::vector<std::string> StrongestClubsOf(const std::filesystem::path& dataDir, int countryCode,
                                          int count);

// 10-club format with every option, 20-club format with every option, Brasil
// with its state championships and the regional fourth level, the custom
// championship, each with one human coach; then three human coaches (two of
// them in one division) for three seasons and six for one; one small league
// played up to its first World Cup; and one whose human coach starts deep in
// debt, so that he is sacked and hired elsewhere.
std::vector<GameConfig> SoakConfigs(const std::filesystem::path& dataDir);

}  // namespace tornelio::testing
