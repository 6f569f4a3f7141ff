/*
 * Builds the new-game options the benchmarks share, and finds the data folder. OptionsOrSkip first
 * checks that the folder has a "teams" directory. It then builds the options once per format
 * through AllOnOptions and keeps them in a static cache, so later benchmarks reuse them.
 * AllOnOptions tries the main country's clubs one at a time and builds a whole game for each
 * candidate until one succeeds.
 */
#include "bench_worlds.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "files/team_file.h"
#include "world/countries.h"

namespace tornelio {
namespace {

// Every offered country, Brasil as main country, every competition, and a
// human coach on the first club of the main country whose name the game
// accepts; no coach when none is.
NewGameOptions AllOnOptions(const std::filesystem::path& dataDir, int format) {
  NewGameOptions options;
  options.dataDir = dataDir;
  options.seed = 2011;
  for (const OfferedLeague& league : ListOfferedLeagues(dataDir)) {
    options.countries.push_back(league.countryCode);
  }
  options.mainCountry = kBrasil;
  options.format = format;
  options.competitions = kEveryCompetition;
  // The filesystem gives no fixed order for directory entries, so "first club" means first in the
  // order this iteration returns them.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir / "teams")) {
    const auto header = ReadClubHeader(entry.path());
    if (!header || header->pais != kBrasil || !UsableForLeague(*header)) continue;
    options.coaches = {{"Benchmark", header->nome.utf8()}};
    // Each candidate costs a full BuildNewGame. The first club whose game builds ends the search,
    // and its coach is kept.
    if (BuildNewGame(options).world) return options;
  }
  options.coaches.clear();
  return options;
}

}  // namespace

std::filesystem::path BenchDataDir() {
  const char* env = std::getenv("TORNELIO_DATA");
  return env != nullptr ? std::filesystem::path(env) : std::filesystem::path(TORNELIO_DEFAULT_DATA);
}

const NewGameOptions* OptionsOrSkip(benchmark::State& state, int format) {
  static std::unique_ptr<NewGameOptions> cached[2];
  // Format 20 uses slot 1 and every other format uses slot 0, so formats 10 and 20 each have their
  // own cache entry.
  std::unique_ptr<NewGameOptions>& options = cached[format == 20];
  const std::filesystem::path dataDir = BenchDataDir();
  if (!std::filesystem::is_directory(dataDir / "teams")) {
    state.SkipWithError(("sem base de times em " + dataDir.string() +
                         " (gere-a com o build ou indique TORNELIO_DATA)")
                            .c_str());
    return nullptr;
  }
  // Options are built only on the first call for a format. A search that found no club is cached
  // too, so later calls skip again without searching.
  if (!options) options = std::make_unique<NewGameOptions>(AllOnOptions(dataDir, format));
  if (options->coaches.empty()) {
    state.SkipWithError("nenhum clube do Brasil aceito para o técnico humano");
    return nullptr;
  }
  return options.get();
}

}  // namespace tornelio
