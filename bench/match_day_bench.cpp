// The live match day of the largest default world's main country (four
// divisions of 20, 40 matches in one watched group): one clock event with
// the update of the screen's model, and one offscreen repaint of the
// match-day screen. Both must stay well inside the fastest tick (5 ms).

#include <QApplication>
#include <memory>

#include "bench_worlds.h"
#include "flow/headless_play.h"
#include "screens/match_day/match_day_model.h"
#include "ui/match/match_day_screen.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

QApplication& OffscreenApp() {
  static int argc = 1;
  static char name[] = "tornelio-bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// The largest world on its first league day, the match day open before
// its first watched group.
struct LeagueDay {
  std::unique_ptr<World> world;
  AutomaticCoach coach;
  std::unique_ptr<GameSession> session;

  explicit LeagueDay(const NewGameOptions& options) {
    NewGameResult game = BuildNewGame(options);
    world = std::move(game.world);
    session = std::make_unique<GameSession>(*world, coach.Decisions());
    session->Begin(game.first);
    while (session->Step() != SessionStep::kMatchDay || world->gs.phase != kEvLeague)
      PlayStep(*world, *session, coach);
  }
};

void BM_MatchDayTick(benchmark::State& state) {
  const NewGameOptions* options = OptionsOrSkip(state, 20);
  if (options == nullptr) return;
  LeagueDay day(*options);
  const World start = *day.world;
  std::unique_ptr<MatchDayRunner> runner;
  std::unique_ptr<screens::MatchDayModel> model;
  const auto open = [&] {
    *day.world = start;
    runner = std::make_unique<MatchDayRunner>(*day.world);
    runner->OpenMatchDay();
    model = std::make_unique<screens::MatchDayModel>(*day.world);
    model->StartGroup(*runner);
  };
  open();
  state.counters["matches"] = runner->MatchCount();
  for (auto _ : state) {
    const ClockUpdate update = runner->ClockTick();
    model->Apply(update);
    benchmark::DoNotOptimize(model->TakeChanged());
    if (update.groupEnded) {
      state.PauseTiming();
      open();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_MatchDayTick)->Unit(benchmark::kMicrosecond);

void BM_MatchDayRepaint(benchmark::State& state) {
  const NewGameOptions* options = OptionsOrSkip(state, 20);
  if (options == nullptr) return;
  OffscreenApp();
  LeagueDay day(*options);
  GameSession& session = *day.session;
  ui::MatchDayScreen screen(
      *day.world, session.Runner(), [&](const Command& c) { return session.Execute(c); },
      BenchDataDir(), nullptr, nullptr, ui::kStillMatchDay);
  screen.resize(1280, 800);
  screen.show();
  screen.Start();
  constexpr int kSecondHalf = 120;
  for (int i = 0; i < kSecondHalf; ++i)
    screen.Step();
  state.counters["panels"] = screen.panelCount();
  for (auto _ : state)
    benchmark::DoNotOptimize(screen.grab());
}
BENCHMARK(BM_MatchDayRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tornelio
