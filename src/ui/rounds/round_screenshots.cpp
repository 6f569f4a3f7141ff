// "Tabela de jogos" on the first league round, just played, and on a
// group-stage round of another competition.
#include "ui/rounds/round_screenshots.h"

#include <QComboBox>
#include <QPushButton>

#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/rounds/round_screen.h"

namespace tornelio::ui {

void AddRoundScreenshots() {
  RegisterScreenshot(QStringLiteral("tabela_jogos"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kFirstLeagueResults, [&env](WorldCopy& copy) {
      auto* screen = new RoundScreen(copy.world(), env.dataDir);
      screen->selector()->setCurrentIndex(0);
      return static_cast<QWidget*>(screen);
    });
  });
  // The second season's first competition after the league, on its
  // first round.
  RegisterScreenshot(QStringLiteral("tabela_jogos_grupos"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kSecondSeasonSummary, [&env](WorldCopy& copy) {
      auto* screen = new RoundScreen(copy.world(), env.dataDir);
      const auto buttons = screens::RoundCompetitionButtons(copy.world().gs);
      if (buttons.size() > 1)
        screen->competitionButton(QString::fromStdString(buttons[1].text))->click();
      screen->selector()->setCurrentIndex(0);
      return static_cast<QWidget*>(screen);
    });
  });
}

}  // namespace tornelio::ui
