#pragma once
// "Escalar Time": the squad grid, the pitch with eleven shirts, the seven
// bench shirts and the tactics boxes. Players move by drag and drop between
// grid, pitch and bench, or by keyboard: pick a row of the grid, then press
// a shirt (Space); Delete on a shirt sends its player back to the grid.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

#include "screens/lineup/lineup_model.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class ShirtButton;

class LineupScreen : public QWidget {
  Q_OBJECT
 public:
  LineupScreen(const World& w, int club, screens::CommandRunner run, std::function<void()> played,
               std::filesystem::path dataDir = ".", QWidget* parent = nullptr);

  screens::LineupModel& model() { return model_; }
  QTableWidget* grid() const { return grid_; }
  QComboBox* formationBox() const { return formation_; }
  QPushButton* playButton() const { return play_; }
  ShirtButton* shirt(int index) const { return shirts_[index]; }

 private:
  QWidget* BuildTactics();
  void Refresh();
  void FillGrid();
  int SelectedPlayer() const;
  void ShirtPressed(int shirt);
  void Play();

  screens::LineupModel model_;
  std::function<void()> played_;
  QTableWidget* grid_;
  std::vector<ShirtButton*> shirts_;
  QComboBox* formation_;
  QComboBox* role_;
  QComboBox* taker_;
  QComboBox* captain_;
  QCheckBox* save_;
  QPushButton* play_;
};

}  // namespace tornelio::ui
