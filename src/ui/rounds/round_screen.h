#pragma once
// "Tabela de jogos": the league fixtures of the human club's country, one
// round at a time, picked with the selector or "<" and ">". A double click
// or Enter on a played game opens its match report.
#include <QDialog>
#include <filesystem>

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
  // The fixture of a table row, -1 for a division row.
  int fixtureAt(int row) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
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
};

}  // namespace tornelio::ui
