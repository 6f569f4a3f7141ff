#pragma once
// The management screen of a human-coached national team on a tournament
// day: the tournament, the team and its coach, the next game, the squad, and
// "Escalar Time", "Tabela jogos", "Opções", "Salvar jogo", "Sair do jogo".
#include <QWidget>
#include <filesystem>

#include "files/settings.h"
#include "screens/common/command_runner.h"
#include "screens/national_team/nt_screen_model.h"

class QLabel;
class QPushButton;

namespace tornelio::ui {

class SquadTable;

class NtScreen : public QWidget {
  Q_OBJECT
 public:
  NtScreen(World& w, int team, screens::CommandRunner run, std::filesystem::path dataDir,
           SettingsLocation settings, QWidget* parent = nullptr);

  QLabel* nextGameLabel() const { return nextGame_; }
  SquadTable* squadTable() const { return table_; }
  QPushButton* lineupButton() const { return lineup_; }
  QPushButton* tableButton() const { return tournament_; }
  // Closes and deletes the screen; the frame's close is refused otherwise.
  void CloseForGood();

 signals:
  void playRequested();
  void quitRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Fill();

  World& w_;
  screens::CommandRunner run_;
  std::filesystem::path dataDir_;
  SettingsLocation settings_;
  screens::NtScreenModel model_;
  QLabel* coach_;
  QLabel* nextGame_;
  SquadTable* table_;
  QPushButton* lineup_;
  QPushButton* tournament_;
  bool closing_ = false;
};

}  // namespace tornelio::ui
