/*
 * Drives one new game as a self-owning NewGameFlow. Its screens are the game-mode screen, the
 * custom championship screen when chosen, the club choice screen and the loading screen, and show
 * makes each one replace the last. The flow owns the world and the scanned club files until
 * openLoading moves both into the loading screen. It ends either in backToMenu, which shows the
 * menu again, or when loading emits built and the first game window opens. Both paths end with
 * deleteLater.
 */
#include "ui/new_game/new_game_flow.h"

#include <QPointer>

#include "competitions/state_groups.h"
#include "setup/new_game.h"
#include "ui/game/game_window.h"
#include "ui/new_game/club_choice_screen.h"
#include "ui/new_game/custom_championship_screen.h"
#include "ui/new_game/game_mode_screen.h"
#include "ui/new_game/loading_screen.h"
#include "world/competition_shape.h"
#include "world/countries.h"
#include "world/random.h"

namespace tornelio::ui {
namespace {

// One new game from the game-mode screen to the first window. It owns the
// world being built, the club files it is built from and the screen on
// show, and deletes itself at the end.
class NewGameFlow : public QObject {
 public:
  // menu_ is a QPointer, so a deleted menu reads as null and is neither hidden nor shown.
  NewGameFlow(QWidget* menu, NewGameFolders folders)
      : menu_(menu), folders_(std::move(folders)), world_(std::make_unique<World>(ClockSeed())) {
    ClearWorld(*world_);
    ScanClubFiles(files_, folders_.dataDir);
  }

  void start() {
    auto* screen = new GameModeScreen(*world_, files_, folders_.dataDir);
    connect(screen, &GameModeScreen::backToMenu, this, &NewGameFlow::backToMenu);
    connect(screen, &GameModeScreen::realModeStarted, this, &NewGameFlow::openClubChoice);
    connect(screen, &GameModeScreen::customModeChosen, this, &NewGameFlow::openCustom);
    show(screen);
    if (menu_ != nullptr) menu_->hide();
  }

 private:
  // A set-up screen closed by its window's frame goes back to the menu too.
  void show(QWidget* screen) {
    screen->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen, &QObject::destroyed, this, [this, screen] {
      // Closing with WA_DeleteOnClose deletes the screen later. The screen replaced below is
      // therefore destroyed after current_ already names its successor, and it is ignored here.
      // Only the screen on show leads back to the menu.
      if (screen != current_) return;
      current_ = nullptr;
      backToMenu();
    });
    if (current_ != nullptr) current_->close();
    current_ = screen;
    screen->show();
  }

  void backToMenu() {
    // Guards against a second run, for example when the screen closed below is later destroyed
    // while it is still current_ and its handler calls back.
    if (finished_) return;
    finished_ = true;
    if (current_ != nullptr) current_->close();
    if (menu_ != nullptr) menu_->show();
    deleteLater();
  }

  void openCustom() {
    auto* screen = new CustomChampionshipScreen(*world_, files_, folders_.dataDir);
    connect(screen, &CustomChampionshipScreen::backToMenu, this, &NewGameFlow::backToMenu);
    connect(screen, &CustomChampionshipScreen::started, this, &NewGameFlow::openClubChoice);
    show(screen);
  }

  // The custom championship uses the ten-club screen in both formats.
  void openClubChoice() {
    World& w = *world_;
    // State groups are formed only when the mode start enabled state championships.
    if (w.gs.stateChampsEnabled != 0) FormStateGroups(w);
    ApplyRegionalFourthLevel(w);
    const bool twenty =
        w.gs.formato == kTwentyClubFormat && w.gs.countryCode != kCustomChampionship;
    ClubChoiceScreen* screen =
        twenty ? MakeTwentyClubChoice(w, folders_.dataDir) : MakeTenClubChoice(w, folders_.dataDir);
    connect(screen, &ClubChoiceScreen::allChosen, this, [this, screen] { openLoading(screen); });
    show(screen);
  }

  void openLoading(ClubChoiceScreen* choice) {
    // After this move, world_ and files_ are empty, so no later step may use them. The choice
    // screen becomes the loading window's parent.
    auto* loading = new LoadingScreen(std::move(world_), std::move(files_), choice->coachNames(),
                                      folders_.dataDir, folders_.settings, choice);
    connect(loading, &LoadingScreen::built, this, [this, loading](FirstScreen first) {
      // Set before the game window opens so that a later destroyed signal from current_ finds the
      // flow finished and does not show the menu again.
      finished_ = true;
      OpenNewGameWindow(loading->takeWorld(), first, {folders_.dataDir, folders_.settings}, menu_,
                        current_);
      deleteLater();
    });
    loading->show();
  }

  QPointer<QWidget> menu_;
  NewGameFolders folders_;
  std::unique_ptr<World> world_;
  NewGameFiles files_;
  QWidget* current_ = nullptr;  // the set-up screen on show
  bool finished_ = false;
};

}  // namespace

NewGameFolders DefaultNewGameFolders() {
  const std::filesystem::path here = std::filesystem::current_path();
  return {here, SettingsFile::ForProgram(here).location()};
}

void OpenNewGame(QWidget* menu) {
  OpenNewGame(menu, DefaultNewGameFolders());
}

void OpenNewGame(QWidget* menu, const NewGameFolders& folders) {
  auto* flow = new NewGameFlow(menu, folders);
  flow->start();
}

}  // namespace tornelio::ui
