#pragma once
// The top scorers ("Artilheiros"): the "Ver:" bar, the scorers' table, the
// note with "clique aqui" under a cut list of the best scorers, and "X"
// (also Escape). A double-click on a scorer opens his history.
#include <QDialog>
#include <filesystem>

#include "screens/scorers/scorers_model.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class PickerBar;

class ScorersScreen : public QDialog {
  Q_OBJECT
 public:
  ScorersScreen(const World& w, const std::filesystem::path& dataDir = ".",
                QWidget* parent = nullptr);

  PickerBar* pickerBar() const { return bar_; }
  QTableWidget* table() const { return table_; }
  QLabel* note() const { return note_; }
  QPushButton* showAllLink() const { return showAll_; }
  // The player of a table row, 0 when none.
  int playerAt(int row) const;

 private:
  void Fill();
  void OpenPlayer(int row);

  const World& w_;
  std::filesystem::path dataDir_;
  screens::ScorersModel model_;
  PickerBar* bar_;
  QTableWidget* table_;
  QLabel* note_;
  QPushButton* showAll_;
};

// Opens the top scorers as a modal screen over `parent`.
void OpenScorersScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent);

}  // namespace tornelio::ui
