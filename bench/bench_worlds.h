#pragma once
// The largest default world for the benchmarks: every league country, every
// competition, Brasil as main country and one human coach.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "setup/new_game.h"

namespace tornelio {

// The generated database, or the folder named by TORNELIO_DATA.
std::filesystem::path BenchDataDir();

// The options once per format (10 or 20 clubs per division); skips the
// benchmark when there is no database or no game can be built on it.
const NewGameOptions* OptionsOrSkip(benchmark::State& state, int format);

}  // namespace tornelio
