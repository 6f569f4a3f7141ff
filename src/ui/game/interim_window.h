#pragma once
// The window a game opens on once it is built or loaded: the human coaches
// and their clubs, the date and the next event of the calendar.

#include <QWidget>
#include <memory>

#include "world/world.h"

namespace tornelio::ui {

// Shows the first window of the game, which takes the world, and closes
// `parentToClose` (the screen that led there), if any.
void OpenFirstScreen(std::unique_ptr<World> world, QWidget* parentToClose);

// The same window, not yet shown.
QWidget* MakeFirstScreen(std::unique_ptr<World> world);

}  // namespace tornelio::ui
