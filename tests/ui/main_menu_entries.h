#pragma once
// The main screen for the screens' tests: shown on a game and closed again,
// its menu entries by their text, and a hook that acts on a modal screen
// once it is open.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>

#include "screens/common/command_runner.h"
#include "ui/game/main_screen.h"

namespace tornelio::testing {

// The main screen of the game's current turn, shown.
inline std::unique_ptr<ui::MainScreen> ShowMainScreen(World& w) {
  auto screen =
      std::make_unique<ui::MainScreen>(w, screens::DetachedRunner(w), ".", SettingsLocation{});
  screen->LoadTurn();
  screen->show();
  return screen;
}

// Closes the screen, which deletes itself on closing.
inline void CloseMainScreen(std::unique_ptr<ui::MainScreen>& screen) {
  screen->CloseForGood();
  screen.release();
  QApplication::processEvents();
}

// The entry `text` of one of the tool bar's menus; nullptr when none.
inline QAction* ToolBarEntry(QWidget* mainScreen, const QString& text) {
  for (QMenu* menu : mainScreen->findChildren<QMenu*>())
    for (QAction* action : menu->actions())
      if (action->text() == text) return action;
  return nullptr;
}

// Runs `act` on the modal `Screen` once it is the active modal widget.
template <typename Screen>
void OnModal(std::function<void(Screen*)> act, int tries = 200) {
  QTimer::singleShot(10, [act = std::move(act), tries] {
    if (auto* screen = qobject_cast<Screen*>(QApplication::activeModalWidget())) return act(screen);
    if (tries > 0) OnModal<Screen>(act, tries - 1);
  });
}

}  // namespace tornelio::testing
