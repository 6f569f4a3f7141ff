#pragma once
// The team database editor: the club and national-team lists, the selected
// team's panel in its colours, its player grid, and the tool buttons that
// open the team, player, transfer and crest dialogs. Every change is written
// to the team's file at once.

#include <QDialog>
#include <filesystem>

#include "editor/editor_database.h"
#include "screens/editor/editor_model.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;

namespace tornelio::ui {

class EditorPlayerGrid;
class TeamDropButton;

class EditorScreen : public QDialog {
  Q_OBJECT
 public:
  EditorScreen(editor::EditorDatabase database, QWidget* parent = nullptr);

  const editor::EditorDatabase& database() const { return database_; }
  editor::TeamRef selectedTeam() const { return selected_; }

  QPushButton* clubsButton() const;
  QPushButton* nationalTeamsButton() const;
  QTableWidget* clubTable() const { return clubs_; }
  QTableWidget* nationalTeamTable() const { return nationals_; }
  QTableWidget* playerTable() const;
  QToolButton* addTeamButton() const { return addTeam_; }
  QToolButton* editTeamButton() const { return editTeam_; }
  QToolButton* deleteTeamButton() const { return deleteTeam_; }
  QToolButton* addPlayerButton() const { return addPlayer_; }
  QToolButton* editPlayerButton() const { return editPlayer_; }
  QToolButton* deletePlayerButton() const { return deletePlayer_; }
  QToolButton* backButton() const { return back_; }
  QToolButton* crestButton() const { return crest_; }
  QWidget* teamPanel() const { return panel_; }
  QLabel* fullNameLabel() const { return fullName_; }
  QLabel* playerCountLabel() const { return playerCount_; }
  QLabel* starterCountLabel() const { return starterCount_; }

  // Shows the clubs or the national teams and selects the team.
  void SelectTeam(editor::TeamRef team);

  // The grid's actions, also reachable by keyboard.
  void AddTeam();
  void EditTeam();
  void DeleteTeam();
  void AddPlayer();
  void EditPlayer();
  void DeletePlayer();
  void TransferPlayer();
  void CallUpPlayer();
  void ToggleStarter(int row);
  void ChooseCrest();
  void RewriteClubFile();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolBar(class QHBoxLayout* bar);
  QWidget* BuildPanel();
  void ShowView(editor::TeamKind view);
  void SortClubs(int column);
  void FillLists();
  void FillPlayers();
  void ShowTeam();
  void UpdateButtons();
  void ShowGridMenu(const QPoint& at);
  int SelectedSlot() const;
  // Shows a refusal or failed write, then the lists and the team again.
  bool Report(const editor::EditResult& result);
  void Refresh();

  editor::EditorDatabase database_;
  editor::TeamKind view_ = editor::TeamKind::kClub;
  editor::TeamRef selected_;
  screens::ClubListSort clubSort_ = screens::ClubListSort::kName;
  bool clubSortReversed_ = false;

  QPushButton* clubsView_;
  TeamDropButton* nationalView_;
  QStackedWidget* lists_;
  QTableWidget* clubs_;
  QTableWidget* nationals_;
  EditorPlayerGrid* players_;
  QToolButton* addTeam_;
  QToolButton* editTeam_;
  QToolButton* deleteTeam_;
  QToolButton* addPlayer_;
  QToolButton* editPlayer_;
  QToolButton* deletePlayer_;
  QToolButton* back_;
  QToolButton* quit_;
  QWidget* panel_;
  QToolButton* crest_;
  QLabel* shirt_;
  QLabel* fullName_;
  QLabel* shortName_;
  QLabel* coach_;
  QLabel* stadium_;
  QLabel* countryFlag_;
  QLabel* country_;
  QLabel* state_;
  QLabel* level_;
  QLabel* reputation_;
  QLabel* playerCount_;
  QLabel* starterCount_;
};

}  // namespace tornelio::ui
