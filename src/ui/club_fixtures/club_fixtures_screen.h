#pragma once
// The club's fixtures of the season ("Jogos do seu time"): "Mostrar:", the
// fixtures by date, the note, and "X" (also Escape); a double-click on a
// played match opens its report.
#include <QDialog>
#include <filesystem>

#include "screens/club_fixtures/club_fixtures_model.h"

class QComboBox;
class QTableWidget;

namespace tornelio::ui {

class ClubFixturesScreen : public QDialog {
  Q_OBJECT
 public:
  ClubFixturesScreen(const World& w, int club, const std::filesystem::path& dataDir = ".",
                     QWidget* parent = nullptr);

  QComboBox* filter() const { return filter_; }
  QTableWidget* table() const { return table_; }

 private:
  void Fill();
  void OpenReport(int row);

  const World& w_;
  std::filesystem::path dataDir_;
  screens::ClubFixturesModel model_;
  QComboBox* filter_;
  QTableWidget* table_;
};

// Opens the club's fixtures as a modal screen over `parent`.
void OpenClubFixtures(const World& w, int club, const std::filesystem::path& dataDir,
                      QWidget* parent);

}  // namespace tornelio::ui
