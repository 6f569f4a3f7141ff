// The cup bracket once its final is played, so every box and the champion
// are filled; the continental bracket after a whole season.
#include "ui/brackets/bracket_screenshots.h"

#include "ui/brackets/continental_bracket_screen.h"
#include "ui/brackets/cup_bracket_screen.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"

namespace tornelio::ui {

void AddBracketScreenshots() {
  RegisterScreenshot(QStringLiteral("tabela_copa"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kCupFinalResults, [&env](WorldCopy& copy) {
      return static_cast<QWidget*>(new CupBracketScreen(copy.world(), env.dataDir));
    });
  });
  RegisterScreenshot(QStringLiteral("segunda_fase"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kSeasonSummary, [&env](WorldCopy& copy) {
      return static_cast<QWidget*>(new ContinentalBracketScreen(copy.world(), env.dataDir));
    });
  });
}

}  // namespace tornelio::ui
