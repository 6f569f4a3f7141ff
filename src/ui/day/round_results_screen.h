#pragma once
// The round-results screen: the day's matches of the chosen country, zone
// or state, the panel of the picked match, "Classificação" and
// "Continuar >>" (also Enter). A double click on a match opens its report.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "screens/round_results/round_results_model.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class MarkupLabel;

// Opens the league tables for "Classificação"; the game window sets it.
using StandingsOpener = std::function<void(const World&, QWidget* parent)>;
void SetStandingsOpener(StandingsOpener opener);

class RoundResultsScreen : public QWidget {
  Q_OBJECT
 public:
  RoundResultsScreen(const World& w, std::function<void()> done,
                     std::filesystem::path dataDir = ".", QWidget* parent = nullptr);

  QTableWidget* results() const { return results_; }
  QComboBox* selector() const { return selector_; }
  QLabel* panelScore() const { return score_; }
  QLabel* panelAttendance() const { return attendance_; }
  QListWidget* lineup(int side) const { return lineups_[side]; }
  QTableWidget* statistics() const { return stats_; }
  QPushButton* continueButton() const { return continue_; }
  QPushButton* standingsButton() const { return standings_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillResults();
  void ShowPanel(int report);
  void OpenReport(int row);
  void Continue();

  const World& w_;
  std::filesystem::path dataDir_;
  screens::RoundResultsModel model_;
  std::function<void()> done_;
  bool leaving_ = false;
  MarkupLabel* heading_;
  QComboBox* selector_;
  QTableWidget* results_;
  QLabel* score_;
  QLabel* attendance_;
  QLabel* stadium_;
  QListWidget* lineups_[2];
  QTableWidget* stats_;
  QPushButton* standings_;
  QPushButton* continue_;
};

}  // namespace tornelio::ui
