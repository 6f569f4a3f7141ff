// One whole season of the largest default world (every league country,
// divisions of 20, every competition on, one human club played by the
// automatic coach), with every step between two match days, on one and on
// two match threads. Reports the matches played, matches per second and the
// process's peak memory.

#include <sys/resource.h>

#include "bench_worlds.h"
#include "flow/headless_play.h"
#include "matchday/match_threads.h"

namespace tornelio {
namespace {

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

void BM_WholeSeason(benchmark::State& state) {
  const NewGameOptions* options = OptionsOrSkip(state, static_cast<int>(state.range(0)));
  if (options == nullptr) return;
  SetMatchThreads(static_cast<int>(state.range(1)));
  long long matches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    NewGameResult game = BuildNewGame(*options);
    AutomaticCoach coach;
    GameSession session(*game.world, coach.Decisions());
    session.Begin(game.first);
    state.ResumeTiming();
    const PlayResult result = PlayHeadless(*game.world, session, coach, {.seasons = 1});
    matches += result.matches;
    state.PauseTiming();
    game.world.reset();
    state.ResumeTiming();
  }
  state.counters["matches"] =
      benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kAvgIterations);
  state.counters["matches_per_s"] =
      benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = PeakMemoryMegabytes();
}
// Arguments: the divisions' size, the match threads.
BENCHMARK(BM_WholeSeason)
    ->Args({20, 1})
    ->Args({20, 2})
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace
}  // namespace tornelio
