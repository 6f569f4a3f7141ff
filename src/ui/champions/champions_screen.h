#pragma once
// The champions ("Campeões"): the "Ver:" bar and one line per season with
// the champion, the runner-up and the top scorer; "X" (also Escape) closes.
#include <QDialog>
#include <filesystem>

#include "screens/champions/champions_model.h"

class QTableWidget;

namespace tornelio::ui {

class PickerBar;

class ChampionsScreen : public QDialog {
  Q_OBJECT
 public:
  ChampionsScreen(const World& w, const std::filesystem::path& dataDir = ".",
                  QWidget* parent = nullptr);

  PickerBar* pickerBar() const { return bar_; }
  QTableWidget* table() const { return table_; }

 private:
  void Fill();

  screens::ChampionsModel model_;
  PickerBar* bar_;
  QTableWidget* table_;
};

// Opens the champions as a modal screen over `parent`.
void OpenChampionsScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent);

}  // namespace tornelio::ui
