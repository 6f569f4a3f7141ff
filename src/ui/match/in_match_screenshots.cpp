// The in-match window for the screenshots command, on a copy of the
// generated game played into the second half of the human club's first
// league match, after a substitution.
#include "ui/match/in_match_screenshots.h"

#include "screens/in_match/match_in_play.h"
#include "ui/common/world_copy.h"
#include "ui/day/shirt_button.h"
#include "ui/match/in_match_window.h"

namespace tornelio::ui {
namespace {

constexpr int kSecondHalfTicks = 120;

QWidget* MakeInMatchWindow(ScreenshotEnv& env) {
  return OnCopy(*env.world, PlayTo::kFirstLeagueDay, [&env](WorldCopy& copy) -> QWidget* {
    GameSession& session = copy.session();
    const screens::MatchInPlay match =
        screens::TickIntoHumanMatch(copy.world(), session.Runner(), kSecondHalfTicks);
    auto run = [&session](const Command& command) { return session.Execute(command); };
    auto* window = new InMatchWindow(copy.world(), match.slot, match.side, run, env.dataDir);
    // A forward of the bench (the sixth place) comes on: event 19 in the log.
    const int substitute = window->model().ShirtAt(screens::kMatchPitchShirts + 5).player;
    emit window->shirt(1)->playerDropped(substitute, 1);
    return window;
  });
}

}  // namespace

void AddInMatchScreenshots() {
  RegisterScreenshot(QStringLiteral("janela_partida"), MakeInMatchWindow);
}

}  // namespace tornelio::ui
