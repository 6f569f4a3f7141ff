#pragma once
// The full head-to-head list of two clubs: the two club lists, "Mostrar
// confrontos", the matches and a summary line per club; "X" (also Escape)
// closes.
#include <QDialog>
#include <filesystem>

#include "screens/head_to_head/head_to_head_model.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class HeadToHeadScreen : public QDialog {
  Q_OBJECT
 public:
  HeadToHeadScreen(const World& w, int first, int second, QWidget* parent = nullptr);

  QComboBox* firstClub() const { return first_; }
  QComboBox* secondClub() const { return second_; }
  QPushButton* showButton() const { return show_; }
  QTableWidget* table() const { return table_; }
  QLabel* summary() const { return summary_; }

 private:
  void Fill();

  screens::HeadToHeadModel model_;
  QComboBox* first_;
  QComboBox* second_;
  QPushButton* show_;
  QTableWidget* table_;
  QLabel* summary_;
};

// Opens the head-to-head of the two clubs as a modal screen over `parent`.
void OpenHeadToHead(const World& w, int first, int second, QWidget* parent);

}  // namespace tornelio::ui
