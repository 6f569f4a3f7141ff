// The stadium of the first human club as the game starts, again with an
// expansion running, and the expansion screen with a budget offered.
#include "ui/stadium/stadium_screenshots.h"

#include <QLineEdit>
#include <QPushButton>

#include "screens/common/command_runner.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/stadium/stadium_screen.h"

namespace tornelio::ui {
namespace {

// Seats added per sector, in sector order, for the expansion shots. Sectors at 0 add nothing, and
// their fields are left blank below.
constexpr SectorSeats kShownExpansion = {500, 1'500, 0, 0};

}  // namespace

// Registers three shots, each on a copy of the world played to the start, for the human club. Each
// yields nullptr when no world is loaded.
void AddStadiumScreenshots() {
  RegisterScreenshot(QStringLiteral("estadio"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kStart, [](WorldCopy& copy) -> QWidget* {
      World& w = copy.world();
      return new StadiumScreen(w, w.gs.humanClub, screens::DetachedRunner(w));
    });
  });
  RegisterScreenshot(QStringLiteral("estadio_em_obras"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kStart, [](WorldCopy& copy) -> QWidget* {
      World& w = copy.world();
      const screens::CommandRunner run = screens::DetachedRunner(w);
      // The works command runs through the same detached runner that the screen gets, so the
      // screen opens with the works already running.
      run(cmd::StadiumWorks{kShownExpansion});
      return new StadiumScreen(w, w.gs.humanClub, run);
    });
  });
  RegisterScreenshot(QStringLiteral("expandir_estadio"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kStart, [](WorldCopy& copy) -> QWidget* {
      World& w = copy.world();
      auto* screen = new ExpansionScreen(w, w.gs.humanClub, screens::DetachedRunner(w));
      for (int s = 0; s < kSectorCount; ++s)
        if (kShownExpansion[s] > 0)
          screen->seatField(s)->setText(QString::number(kShownExpansion[s]));
      // click() runs RequestBudget at once, so the shot shows the budget message and Start if the
      // model offers it.
      screen->budgetButton()->click();
      return screen;
    });
  });
}

}  // namespace tornelio::ui
