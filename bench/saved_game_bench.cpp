// New game, save and load on the default database with every league
// country and every competition on.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_worlds.h"
#include "files/saved_game.h"

namespace tornelio {
namespace {

void BM_NewGame(benchmark::State& state) {
  // range(0) is the format from Arg, 10 or 20 clubs per division.
  const NewGameOptions* options = OptionsOrSkip(state, static_cast<int>(state.range(0)));
  if (options == nullptr) return;
  for (auto _ : state) {
    NewGameResult result = BuildNewGame(*options);
    // The result is destroyed at the end of each iteration, so the timed loop includes tearing the
    // world down.
    benchmark::DoNotOptimize(result.world);
  }
}
BENCHMARK(BM_NewGame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

std::filesystem::path BenchSaveFile() {
  // A fixed name in the temporary folder, shared by the save and load benchmarks; each save
  // overwrites it.
  return std::filesystem::temp_directory_path() / "tornelio-bench.s11";
}

void BM_SaveGame(benchmark::State& state) {
  const NewGameOptions* options = OptionsOrSkip(state, static_cast<int>(state.range(0)));
  if (options == nullptr) return;
  NewGameResult game = BuildNewGame(*options);
  for (auto _ : state) {
    // Every iteration rewrites the same file. The first failure stops the loop and marks the
    // benchmark as errored.
    if (!SaveGameToFile(*game.world, BenchSaveFile()).ok) {
      state.SkipWithError("falha ao salvar");
      break;
    }
  }
  // The size of the file the last save left.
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
  // One World is reused, so every load after the first reads into a world that is already filled.
  World world(0);
  for (auto _ : state) {
    const SaveOutcome outcome = LoadGameFromFile(world, BenchSaveFile());
    if (!outcome.ok) {
      state.SkipWithError(outcome.message.c_str());
      break;
    }
  }
  // BM_SaveGame leaves its file on disk; it is removed only here.
  std::filesystem::remove(BenchSaveFile());
}
BENCHMARK(BM_LoadGame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tornelio
