#pragma once
// Registers the game window's screens with the screenshots command.

namespace tornelio::ui {

void AddGameScreenshots();

}  // namespace tornelio::ui
