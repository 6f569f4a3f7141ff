#pragma once
// The club ranking ("Ranking de clubes"): the country selector, the two
// mode buttons, the ranked clubs and the legend of the points mode; "X"
// (also Escape) closes.
#include <QDialog>
#include <filesystem>

#include "screens/club_ranking/club_ranking_model.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class ClubRankingScreen : public QDialog {
  Q_OBJECT
 public:
  ClubRankingScreen(const World& w, const std::filesystem::path& dataDir = ".",
                    QWidget* parent = nullptr);

  QComboBox* countrySelector() const { return countries_; }
  QPushButton* placementButton() const { return placement_; }
  QPushButton* pointsButton() const { return points_; }
  QTableWidget* table() const { return table_; }
  QLabel* legend() const { return legend_; }

 private:
  void ShowMode(screens::ClubRankingMode mode);
  void Fill();

  const World& w_;
  std::filesystem::path dataDir_;
  screens::ClubRankingModel model_;
  QComboBox* countries_;
  QPushButton* placement_;
  QPushButton* points_;
  QTableWidget* table_;
  QLabel* legend_;
};

void OpenClubRanking(const World& w, const std::filesystem::path& dataDir, QWidget* parent);

}  // namespace tornelio::ui
