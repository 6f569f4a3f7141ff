#pragma once
// A club's history: the "Retrospecto" page (its record season by season
// and its titles), the "Troféus" page (its trophy cabinet) and the
// "Gráficos" page (its league positions as charts); "X" (also Escape)
// closes.
#include <QDialog>

#include "screens/club_history/club_history_model.h"

class QLabel;
class QTableWidget;
class QTabWidget;

namespace tornelio::ui {

class ClubChartsPage;

class ClubHistoryScreen : public QDialog {
  Q_OBJECT
 public:
  enum class Page { kRecord, kTrophies, kCharts };

  ClubHistoryScreen(const World& w, int club, Page page = Page::kRecord, QWidget* parent = nullptr);

  QTabWidget* pages() const { return pages_; }
  QTableWidget* record() const { return record_; }
  QLabel* titles() const { return titles_; }
  QTableWidget* trophies() const { return trophies_; }
  QLabel* emptyCabinet() const { return empty_; }
  ClubChartsPage* charts() const { return charts_; }

 private:
  QWidget* BuildRecordPage();
  QWidget* BuildTrophiesPage();

  screens::ClubHistoryModel model_;
  QTabWidget* pages_;
  QTableWidget* record_ = nullptr;
  QLabel* titles_ = nullptr;
  QTableWidget* trophies_ = nullptr;
  QLabel* empty_ = nullptr;
  ClubChartsPage* charts_ = nullptr;
};

// Opens the club's history as a modal screen over `parent`.
void OpenClubHistory(const World& w, int club, ClubHistoryScreen::Page page, QWidget* parent);

}  // namespace tornelio::ui
