#pragma once
// "Tabela de jogos": the league fixtures of the human club's country, one
// round at a time, picked with the selector or "<" and ">"; the
// competition buttons switch to the state championships or a continental
// cup's groups, whose knockout opens with "Tabela 2ª fase". A double click
// or Enter on a played game opens its match report.
#include <QDialog>
#include <filesystem>
#include <utility>
#include <vector>

#include "screens/rounds/round_model.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class MarkupLabel;

class RoundScreen : public QDialog {
  Q_OBJECT
 public:
  RoundScreen(const World& w, std::filesystem::path dataDir = ".", QWidget* parent = nullptr);

  QComboBox* selector() const { return selector_; }
  QPushButton* previousButton() const { return previous_; }
  QPushButton* nextButton() const { return next_; }
  QTableWidget* fixtures() const { return fixtures_; }
  // The competition button with this text, null when not offered.
  QPushButton* competitionButton(const QString& text) const;
  QPushButton* knockoutButton() const { return knockout_; }
  // The fixture of a table row, -1 for a division row.
  int fixtureAt(int row) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowCompetition(screens::ShownCompetition shown);
  void FillSelector();
  void ShowRound(int item);
  void FillRows();
  void OpenReport(int row);

  const World& w_;
  std::filesystem::path dataDir_;
  screens::RoundModel model_;
  MarkupLabel* heading_;
  QComboBox* selector_;
  QPushButton* previous_;
  QPushButton* next_;
  QTableWidget* fixtures_;
  std::vector<std::pair<screens::ShownCompetition, QPushButton*>> competitions_;
  QPushButton* knockout_;
};

}  // namespace tornelio::ui
