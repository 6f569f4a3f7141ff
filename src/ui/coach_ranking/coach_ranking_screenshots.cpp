// The coach ranking and a champion coach's trophy gallery after a whole
// season, so careers and titles are filled.
#include "ui/coach_ranking/coach_ranking_screenshots.h"

#include "ui/coach_ranking/coach_ranking_screen.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/trophy_gallery/trophy_gallery_screen.h"

namespace tornelio::ui {
namespace {

// The coach of the first recorded champion; -1 when nobody won yet.
int ChampionCoach(const World& w) {
  for (const Champion& c : w.champions)
    if (c.colocacao == 1 && c.tecnico >= 0 && c.tecnico < static_cast<int>(w.coaches.size()))
      return c.tecnico;
  return -1;
}

}  // namespace

void AddCoachRankingScreenshots() {
  RegisterScreenshot(QStringLiteral("ranking_tecnicos"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kSecondSeasonSummary, [&env](WorldCopy& copy) {
      const World& w = copy.world();
      const int human = w.gs.humanClubs[0];
      const int coach = human >= 0 ? w.clubs[human].tecnico : -1;
      return static_cast<QWidget*>(new CoachRankingScreen(w, coach, env.dataDir));
    });
  });
  RegisterScreenshot(QStringLiteral("galeria_trofeus"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kSecondSeasonSummary, [&env](WorldCopy& copy) {
      return static_cast<QWidget*>(
          new TrophyGalleryScreen(copy.world(), ChampionCoach(copy.world()), env.dataDir));
    });
  });
}

}  // namespace tornelio::ui
