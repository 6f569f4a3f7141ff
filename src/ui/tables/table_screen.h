#pragma once
// The league tables ("Classificação"): the country selector, a button per
// division, the chosen division's table in colours and "X" (also Escape);
// the competition buttons switch to a state championship's levels (with a
// state selector) or a continental cup's eight groups.
#include <QDialog>
#include <filesystem>
#include <vector>

#include "screens/tables/table_model.h"
#include "ui/tables/standings_table.h"

class QComboBox;
class QLabel;
class QPushButton;
class QGridLayout;
class QScrollArea;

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
  QComboBox* stateSelector() const { return states_; }
  // The competition button with this text, null when not offered.
  QPushButton* competitionButton(const QString& text) const;
  // The tables of a state's levels or a cup's groups, in order.
  const std::vector<StandingsTable*>& groupTables() const { return groupTables_; }

 private:
  void ShowDivision(int division);
  void ShowCompetition(screens::ShownCompetition shown);
  void Fill();
  void FillGroups();

  const World& w_;
  std::filesystem::path dataDir_;
  screens::TableModel model_;
  QComboBox* countries_;
  std::vector<QPushButton*> divisions_;
  QComboBox* states_;
  std::vector<std::pair<screens::ShownCompetition, QPushButton*>> competitions_;
  QLabel* heading_;
  StandingsTable* table_;
  QScrollArea* groupsArea_;
  std::vector<StandingsTable*> groupTables_;
};

// Opens the tables as a modal screen over `parent`.
void OpenTableScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent);

}  // namespace tornelio::ui
