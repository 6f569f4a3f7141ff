#pragma once
// Pieces the history screens share: their read-only tables, the "X" button
// and the "Ver:" bar with its country and state lists.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "screens/history/competition_picker.h"
#include "ui/common/close_button.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

// A table of whole rows, not editable, with the given column headers; Tab
// leaves it for the other controls.
QTableWidget* MakeHistoryTable(const QString& name, const std::vector<std::string>& headers,
                               QWidget* parent);
void SetColumnHeaders(QTableWidget* table, const std::vector<std::string>& headers);

// "Ver:" with the picker's entries, then the country list (with flags) and
// the state list, each shown when the chosen entry uses it. `onEntry` picks
// the entry in the model (some models reset more than the picker);
// `changed` runs after every choice.
class PickerBar : public QWidget {
  Q_OBJECT
 public:
  PickerBar(screens::CompetitionPicker& picker, const std::filesystem::path& dataDir,
            std::function<void(int)> onEntry, std::function<void()> changed,
            QWidget* parent = nullptr);

  QComboBox* entries() const { return entries_; }
  QComboBox* countries() const { return countries_; }
  QComboBox* states() const { return states_; }

 private:
  void ShowLists();

  screens::CompetitionPicker& picker_;
  QComboBox* entries_;
  QComboBox* countries_;
  QComboBox* states_;
};

}  // namespace tornelio::ui
