// The league tables after the first league day, so the table has games,
// and at the end of the second season on the game's first competition
// after the league (its state levels or a continental cup's groups).
#include "ui/tables/table_screenshots.h"

#include <QPushButton>

#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/tables/table_screen.h"

namespace tornelio::ui {

void AddTableScreenshots() {
  RegisterScreenshot(QStringLiteral("classificacao"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kFirstLeagueResults, [&env](WorldCopy& copy) {
      return static_cast<QWidget*>(new TableScreen(copy.world(), env.dataDir));
    });
  });
  RegisterScreenshot(QStringLiteral("classificacao_grupos"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kSecondSeasonSummary, [&env](WorldCopy& copy) {
      auto* screen = new TableScreen(copy.world(), env.dataDir);
      const auto buttons = screens::TableCompetitionButtons(copy.world().gs);
      if (buttons.size() > 1)
        screen->competitionButton(QString::fromStdString(buttons[1].text))->click();
      return static_cast<QWidget*>(screen);
    });
  });
}

}  // namespace tornelio::ui
