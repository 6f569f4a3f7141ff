// "Tabela de jogos" on the first league round, just played.
#include "ui/rounds/round_screenshots.h"

#include <QComboBox>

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
}

}  // namespace tornelio::ui
