// The club ranking in both modes after a whole season, so the placement
// points and the points won are filled.
#include "ui/club_ranking/club_ranking_screenshots.h"

#include <QPushButton>

#include "ui/club_ranking/club_ranking_screen.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"

namespace tornelio::ui {
namespace {

void RegisterClubRankingMode(const QString& name, bool points) {
  RegisterScreenshot(name, [points](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kSecondSeasonSummary, [&env, points](WorldCopy& copy) {
      auto* screen = new ClubRankingScreen(copy.world(), env.dataDir);
      if (points) screen->pointsButton()->click();
      return static_cast<QWidget*>(screen);
    });
  });
}

}  // namespace

void AddClubRankingScreenshots() {
  RegisterClubRankingMode(QStringLiteral("ranking_clubes"), false);
  RegisterClubRankingMode(QStringLiteral("ranking_clubes_pontos"), true);
}

}  // namespace tornelio::ui
