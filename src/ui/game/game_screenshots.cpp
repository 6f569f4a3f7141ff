// The game window's screens, filled from the generated game after a few
// days played headless, for the screenshots command.

#include "ui/game/game_screenshots.h"

#include <QPushButton>

#include "flow/headless_play.h"
#include "ui/common/screenshots.h"
#include "ui/game/club_colours_screen.h"
#include "ui/game/main_screen.h"
#include "ui/game/squad_table.h"

namespace tornelio::ui {
namespace {

constexpr int kDaysPlayed = 4;

// The generated game a few days on, its human coach on his main screen.
void PlayFewDays(World& w) {
  if (w.gs.currentDay > 1 && !w.relatorios.empty()) return;
  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  session.Begin(FirstScreen{});
  PlayHeadless(w, session, coach, {.days = kDaysPlayed});
  while (session.Step() != SessionStep::kMainScreen)
    PlayHeadless(w, session, coach, {.days = 1});
  session.RunTurnStart();
}

MainScreen* MakeMainScreen(ScreenshotEnv& env, int selectedRow) {
  PlayFewDays(*env.world);
  auto* screen = new MainScreen(*env.world, screens::DetachedRunner(*env.world), env.dataDir,
                                {env.dataDir / "sem-opcoes.ini", {}});
  screen->LoadTurn();
  if (selectedRow >= 0) screen->squadTable()->selectRow(selectedRow);
  return screen;
}

}  // namespace

void AddGameScreenshots() {
  RegisterScreenshot(QStringLiteral("tela_principal"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return MakeMainScreen(env, -1);
  });
  RegisterScreenshot(QStringLiteral("tela_principal_jogador"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return MakeMainScreen(env, 3);
  });
  RegisterScreenshot(QStringLiteral("cores_do_time"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    MainScreen* owner = MakeMainScreen(env, -1);
    auto* screen = new ClubColoursScreen(owner->model());
    owner->setParent(screen, Qt::Window);
    return screen;
  });
}

}  // namespace tornelio::ui
