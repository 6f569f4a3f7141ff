#pragma once
// The load screen ("Carregar jogo"): the saves of the save folder, a summary
// of the selected one, and loading or deleting it.

#include <QDialog>
#include <filesystem>
#include <memory>

#include "world/world.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tornelio::ui {

class LoadScreen : public QDialog {
  Q_OBJECT
 public:
  LoadScreen(std::filesystem::path dataDir, QWidget* parent = nullptr);

  // The game read by "Carregar"; the screen is accepted once it is there.
  std::unique_ptr<World> takeLoadedWorld() { return std::move(loaded_); }

  QListWidget* fileList() const { return files_; }
  QLabel* coachLabel() const { return coach_; }
  QLabel* clubLabel() const { return club_; }
  QLabel* yearLabel() const { return year_; }
  QLabel* nextGameLabel() const { return nextGame_; }
  QLabel* invalidLabel() const { return invalid_; }
  QPushButton* loadButton() const { return load_; }
  QPushButton* deleteButton() const { return delete_; }

 private:
  void FillList();
  void ShowSummary();
  void ClearSummary();
  void LoadSelected();
  void DeleteSelected();

  std::filesystem::path dataDir_;
  std::unique_ptr<World> loaded_;
  QListWidget* files_;
  QLabel* coach_;
  QLabel* club_;
  QLabel* year_;
  QLabel* nextGame_;
  QLabel* invalid_;
  QPushButton* load_;
  QPushButton* cancel_;
  QPushButton* delete_;
};

}  // namespace tornelio::ui
