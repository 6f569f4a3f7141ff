#pragma once
// The main management screen of a human coach's turn: the header, the squad
// grid with the player and head-to-head panels, the next match, the tool
// bar, and "Escalar Time". The game window reloads it for each coach.

#include <QWidget>
#include <filesystem>

#include "files/settings.h"
#include "screens/main_screen/main_screen_model.h"
#include "world/world.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QToolButton;

namespace tornelio::ui {

class MainScreenHeader;
struct MainScreenCommands;
class SquadTable;

inline const QString kQuitQuestion =
    QStringLiteral("Deseja sair do jogo e voltar ao menu principal?");

class MainScreen : public QWidget {
  Q_OBJECT
 public:
  // The screen's changes to the world go through `run`.
  MainScreen(World& w, screens::CommandRunner run, std::filesystem::path dataDir,
             SettingsLocation settings, QWidget* parent = nullptr);

  // Shows the turn of gs.humanClub.
  void LoadTurn();
  // Closes and deletes the screen; the frame's close is refused otherwise.
  void CloseForGood();

  screens::MainScreenModel& model() { return model_; }
  MainScreenHeader* header() const { return header_; }
  SquadTable* squadTable() const { return table_; }
  QLabel* squadCount() const { return count_; }
  QLabel* playerPanel() const { return panel_; }
  QLabel* headToHeadPanel() const { return headToHead_; }
  QPushButton* headToHeadButton() const { return headToHeadButton_; }
  QLabel* nextMatchLabel() const { return nextMatch_; }
  QToolButton* refereeButton() const { return referee_; }
  QPushButton* playButton() const { return play_; }
  QPushButton* sellButton() const { return sell_; }
  QPushButton* contractButton() const { return contract_; }
  QPushButton* retireButton() const { return retire_; }
  QPushButton* removeFromSaleButton() const { return removeFromSale_; }
  QToolBar* toolBar() const { return toolBar_; }

  void SaveGame();
  void OpenOptions();
  void OpenClubColours();
  void OpenMailbox();
  void OpenFriendlies();
  void AskResignation();
  void AskQuit();

 signals:
  void playRequested();
  void resignRequested();
  void quitRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddRankingCommands(MainScreenCommands& c);
  void AddClubMoneyCommands(MainScreenCommands& c);
  QWidget* BuildSquadSide();
  QWidget* BuildPanelSide();
  void RefreshHeader();
  void RefreshGrid();
  void ShowSelection();
  void ShowHeadToHead();
  void ShowSquadMenu(const QPoint& at);
  void RunSquadAction(screens::SquadAction action);
  void SortBy(int column);
  void ShowReferee();

  World& w_;
  std::filesystem::path dataDir_;
  SettingsLocation settings_;
  screens::MainScreenModel model_;
  bool closing_ = false;
  MainScreenHeader* header_;
  QToolBar* toolBar_ = nullptr;
  SquadTable* table_ = nullptr;
  QLabel* count_ = nullptr;
  QPushButton* sell_ = nullptr;
  QPushButton* contract_ = nullptr;
  QPushButton* retire_ = nullptr;
  QPushButton* removeFromSale_ = nullptr;
  QStackedWidget* panels_ = nullptr;
  QLabel* panel_ = nullptr;
  QLabel* flag_ = nullptr;
  QLabel* headToHead_ = nullptr;
  QPushButton* headToHeadButton_ = nullptr;
  QLabel* nextMatch_ = nullptr;
  QLabel* opponentCrest_ = nullptr;
  QToolButton* referee_ = nullptr;
  QPushButton* play_ = nullptr;
};

}  // namespace tornelio::ui
