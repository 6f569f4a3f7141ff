#pragma once
// A player's history: his name, the career table with "<<" and ">>" and the
// "Total na carreira:" line, and the matches of the season with his grade;
// a double-click on a match opens its report. "X" (also Escape) closes.
#include <QDialog>
#include <filesystem>

#include "screens/player_history/player_history_model.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class PlayerHistoryScreen : public QDialog {
  Q_OBJECT
 public:
  PlayerHistoryScreen(const World& w, int player, const std::filesystem::path& dataDir = ".",
                      QWidget* parent = nullptr);

  QLabel* name() const { return name_; }
  QTableWidget* career() const { return career_; }
  QTableWidget* games() const { return games_; }
  QPushButton* previousPage() const { return previous_; }
  QPushButton* nextPage() const { return next_; }

 private:
  void FillCareer();
  void FillGames();
  void OpenReport(int row);

  const World& w_;
  std::filesystem::path dataDir_;
  screens::PlayerHistoryModel model_;
  QLabel* name_;
  QTableWidget* career_;
  QPushButton* previous_;
  QPushButton* next_;
  QTableWidget* games_;
};

// Opens the player's history as a modal screen over `parent`.
void OpenPlayerHistory(const World& w, int player, const std::filesystem::path& dataDir,
                       QWidget* parent);

}  // namespace tornelio::ui
