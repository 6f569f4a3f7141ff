#pragma once
// "Novo Jogo": the game-mode screen, the custom championship when chosen,
// the club choice of every human coach, the loading screen and the first
// screen of the game. The menu hides while the set-up runs and comes back
// when the player goes back to it.

#include <QWidget>
#include <filesystem>

#include "files/settings.h"

namespace tornelio::ui {

// Where a new game reads its team database and its options.
struct NewGameFolders {
  std::filesystem::path dataDir;  // holds "teams/"
  SettingsLocation settings;      // "tornelio.ini"
};

// The data folder is the working directory; the settings file lies beside it.
NewGameFolders DefaultNewGameFolders();

// Starts the set-up from the menu with the default folders.
void OpenNewGame(QWidget* menu);
void OpenNewGame(QWidget* menu, const NewGameFolders& folders);

// Registers the set-up screens and the first window with the screenshots
// command.
void AddNewGameScreenshots();

}  // namespace tornelio::ui
