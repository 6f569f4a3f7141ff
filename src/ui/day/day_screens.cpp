// The day flow's screens as the game window opens them.
#include "ui/game/day_screens.h"

#include "ui/day/lineup_screen.h"
#include "ui/day/round_results_screen.h"
#include "ui/day/season_summary_screen.h"

namespace tornelio::ui {
namespace {

// A screen as a top-level window of its own that deletes itself on close.
QWidget* ShowAsWindow(QWidget* screen) {
  screen->setWindowFlag(Qt::Window);
  screen->setAttribute(Qt::WA_DeleteOnClose);
  screen->show();
  return screen;
}

}  // namespace

QWidget* OpenLineupScreen(const World& w, int club, screens::CommandRunner run,
                          const std::filesystem::path& dataDir, QWidget* parent, ScreenDone done) {
  return ShowAsWindow(new LineupScreen(w, club, std::move(run), std::move(done), dataDir, parent));
}

QWidget* OpenRoundResults(const World& w, const std::filesystem::path& dataDir, QWidget* parent,
                          ScreenDone done) {
  return ShowAsWindow(new RoundResultsScreen(w, std::move(done), dataDir, parent));
}

QWidget* OpenSeasonSummary(const World& w, const SeasonSummary& summary,
                           const std::filesystem::path& dataDir, QWidget* parent, ScreenDone done) {
  return ShowAsWindow(new SeasonSummaryScreen(w, summary, std::move(done), dataDir, parent));
}

}  // namespace tornelio::ui
