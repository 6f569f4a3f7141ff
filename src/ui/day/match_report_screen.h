#pragma once
// The match report of a filed match: clubs, score, crowd, receipts, the
// statistics, the events and both starting elevens on their pitches.
#include <QDialog>
#include <filesystem>

#include "world/world.h"

class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class MatchReportScreen : public QDialog {
  Q_OBJECT
 public:
  MatchReportScreen(const World& w, int report, const std::filesystem::path& dataDir = ".",
                    QWidget* parent = nullptr);

  int report() const { return report_; }
  QTableWidget* statistics() const { return stats_; }

 private:
  QWidget* BuildSide(const World& w, int side);

  int report_;
  QTableWidget* stats_;
};

}  // namespace tornelio::ui
