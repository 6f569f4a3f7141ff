#pragma once
// The league tables ("Classificação"): the country selector, a button per
// division, the chosen division's table in colours and "X" (also Escape).
#include <QDialog>
#include <filesystem>
#include <vector>

#include "screens/tables/table_model.h"
#include "ui/tables/standings_table.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tornelio::ui {

class TableScreen : public QDialog {
  Q_OBJECT
 public:
  TableScreen(const World& w, const std::filesystem::path& dataDir = ".",
              QWidget* parent = nullptr);

  QComboBox* countrySelector() const { return countries_; }
  // The button of division 1..4.
  QPushButton* divisionButton(int division) const { return divisions_[division - 1]; }
  StandingsTable* table() const { return table_; }
  QLabel* heading() const { return heading_; }

 private:
  void ShowDivision(int division);
  void Fill();

  const World& w_;
  std::filesystem::path dataDir_;
  screens::TableModel model_;
  QComboBox* countries_;
  std::vector<QPushButton*> divisions_;
  QLabel* heading_;
  StandingsTable* table_;
};

// Opens the tables as a modal screen over `parent`.
void OpenTableScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent);

}  // namespace tornelio::ui
