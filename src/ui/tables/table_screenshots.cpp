// The league tables after the first league day, so the table has games.
#include "ui/tables/table_screenshots.h"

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
}

}  // namespace tornelio::ui
