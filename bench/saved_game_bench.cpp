// New game, save and load on the default database with every league
// country and every competition on.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/new_game.h"
#include "data/saved_game.h"
#include "data/team_file.h"
#include "world/countries.h"

namespace tornelio {
namespace {

std::filesystem::path DataDir() {
  const char* env = std::getenv("TORNELIO_DATA");
  return env != nullptr ? std::filesystem::path(env) : std::filesystem::path(TORNELIO_DEFAULT_DATA);
}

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
  options.cup = options.states = options.cont1 = options.cont2 = true;
  options.worldCup = options.copa = options.euro = true;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir / "teams")) {
    const auto header = ReadClubHeader(entry.path());
    if (!header || header->pais != kBrasil || !UsableForLeague(*header)) continue;
    options.coaches = {{"Benchmark", header->nome.utf8()}};
    if (BuildNewGame(options).world) return options;
  }
  options.coaches.clear();
  return options;
}

// The options once per format; skips the benchmark when there is no
// database or no game can be built on it.
const NewGameOptions* OptionsOrSkip(benchmark::State& state, int format) {
  static std::unique_ptr<NewGameOptions> cached[2];
  std::unique_ptr<NewGameOptions>& options = cached[format == 20];
  const std::filesystem::path dataDir = DataDir();
  if (!std::filesystem::is_directory(dataDir / "teams")) {
    state.SkipWithError(("sem base de times em " + dataDir.string() +
                         " (gere-a com o build ou indique TORNELIO_DATA)")
                            .c_str());
    return nullptr;
  }
  if (!options) options = std::make_unique<NewGameOptions>(AllOnOptions(dataDir, format));
  if (options->coaches.empty()) {
    state.SkipWithError("nenhum clube do Brasil aceito para o técnico humano");
    return nullptr;
  }
  return options.get();
}

void BM_NewGame(benchmark::State& state) {
  const NewGameOptions* options = OptionsOrSkip(state, static_cast<int>(state.range(0)));
  if (options == nullptr) return;
  for (auto _ : state) {
    NewGameResult result = BuildNewGame(*options);
    benchmark::DoNotOptimize(result.world);
  }
}
BENCHMARK(BM_NewGame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

std::filesystem::path BenchSaveFile() {
  return std::filesystem::temp_directory_path() / "tornelio-bench.s11";
}

void BM_SaveGame(benchmark::State& state) {
  const NewGameOptions* options = OptionsOrSkip(state, static_cast<int>(state.range(0)));
  if (options == nullptr) return;
  NewGameResult game = BuildNewGame(*options);
  for (auto _ : state) {
    if (!SaveGameToFile(*game.world, BenchSaveFile()).ok) {
      state.SkipWithError("falha ao salvar");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(BenchSaveFile()));
  state.counters["clubs"] = static_cast<double>(game.world->clubs.size());
  state.counters["players"] = static_cast<double>(game.world->players.size());
}
BENCHMARK(BM_SaveGame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
  const NewGameOptions* options = OptionsOrSkip(state, static_cast<int>(state.range(0)));
  if (options == nullptr) return;
  NewGameResult game = BuildNewGame(*options);
  if (!SaveGameToFile(*game.world, BenchSaveFile()).ok) {
    state.SkipWithError("falha ao salvar");
    return;
  }
  World world(0);
  for (auto _ : state) {
    const SaveOutcome outcome = LoadGameFromFile(world, BenchSaveFile());
    if (!outcome.ok) {
      state.SkipWithError(outcome.message.c_str());
      break;
    }
  }
  std::filesystem::remove(BenchSaveFile());
}
BENCHMARK(BM_LoadGame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tornelio
