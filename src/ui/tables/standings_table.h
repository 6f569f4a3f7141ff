#pragma once
// A division's standings as a table: position, crest and club, then the
// number columns, each row in the colour of what its place brings.
#include <QTableWidget>
#include <filesystem>
#include <vector>

#include "screens/tables/table_model.h"

namespace tornelio::ui {

class StandingsTable : public QTableWidget {
  Q_OBJECT
 public:
  StandingsTable(const World& w, std::filesystem::path dataDir, QWidget* parent = nullptr);

  // Shows the rows, each club in sight without a scroll bar.
  void Show(const std::vector<screens::TableRow>& rows);

  static constexpr int kClubColumn = 1;

 private:
  const World& w_;
  std::filesystem::path dataDir_;
};

}  // namespace tornelio::ui
