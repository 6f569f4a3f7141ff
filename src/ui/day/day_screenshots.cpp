// The day flow's screens for the screenshots command, each on its own copy
// of the generated game played on to the day it needs, so the other
// screens keep the game as it was.
#include "ui/day/day_screenshots.h"

#include <QComboBox>
#include <memory>

#include "flow/automatic_coach.h"
#include "flow/game_session.h"
#include "ui/common/screenshots.h"
#include "ui/day/lineup_screen.h"
#include "ui/day/match_report_screen.h"
#include "ui/day/round_results_screen.h"
#include "ui/day/season_summary_screen.h"
#include "ui/day/shirt_button.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

// A copy of the game that lives as long as the screen showing it.
class WorldCopy : public QObject {
 public:
  explicit WorldCopy(const World& w) : world_(std::make_unique<World>(w)) {}
  World& world() { return *world_; }

 private:
  std::unique_ptr<World> world_;
};

// Plays the copy until the results of its first league day.
void PlayFirstLeagueDay(World& w) {
  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  session.Begin(FirstScreen{});
  for (int guard = 0; guard < 400; ++guard) {
    switch (session.Step()) {
      case SessionStep::kMainScreen:
      case SessionStep::kNtScreen:
        coach.PlayTurn(w, w.gs.humanClub);
        session.EndTurn();
        break;
      case SessionStep::kMatchDay:
        session.PlayMatchDay();
        break;
      case SessionStep::kRoundResults:
        if (w.gs.phase == kEvLeague) return;
        session.Continue();
        break;
      case SessionStep::kSeasonSummary:
        session.StartSeason();
        break;
    }
  }
}

template <typename Make>
QWidget* OnCopy(ScreenshotEnv& env, bool played, Make make) {
  auto* copy = new WorldCopy(*env.world);
  if (played) PlayFirstLeagueDay(copy->world());
  QWidget* screen = make(copy->world());
  copy->setParent(screen);
  return screen;
}

}  // namespace

void AddDayScreenshots() {
  RegisterScreenshot(QStringLiteral("escalar_time"), [](ScreenshotEnv& env) {
    return OnCopy(env, false, [&env](World& w) {
      auto* screen = new LineupScreen(w, w.gs.humanClubs[0], {}, env.dataDir);
      emit screen->formationBox()->activated(4);
      // The goalkeeper in midfield shows the out-of-position marks.
      emit screen->shirt(5)->playerDropped(screen->model().ShirtAt(0).player, 5);
      return screen;
    });
  });
  RegisterScreenshot(QStringLiteral("resultados_rodada"), [](ScreenshotEnv& env) {
    return OnCopy(env, true, [](World& w) { return new RoundResultsScreen(w, {}); });
  });
  RegisterScreenshot(QStringLiteral("relatorio_jogo"), [](ScreenshotEnv& env) {
    return OnCopy(env, true, [](World& w) {
      return new MatchReportScreen(w, static_cast<int>(w.relatorios.size()) - 1);
    });
  });
  RegisterScreenshot(QStringLiteral("fim_temporada"), [](ScreenshotEnv& env) {
    return OnCopy(env, false, [](World& w) {
      return new SeasonSummaryScreen(w, BuildSeasonSummary(w, 1, SummaryDefaultCountry(w)), {});
    });
  });
}

}  // namespace tornelio::ui
