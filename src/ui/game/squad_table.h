#pragma once
// The squad grid of the main screen: draws the rows of the screen model.

#include <QTableWidget>
#include <vector>

#include "screens/main_screen/squad_grid.h"

namespace tornelio::ui {

class SquadTable : public QTableWidget {
  Q_OBJECT
 public:
  explicit SquadTable(QWidget* parent = nullptr);

  // Fills the grid, keeping `selected` (a player index) selected when shown.
  void Fill(const std::vector<screens::SquadRow>& rows, int selected, bool energyInText,
            const screens::Rgb& textColour);
  // The player of a row, 0 for none.
  int PlayerAt(int row) const;
  int RowOfPlayer(int player) const;

  // The column captions a header click sorts by.
  static constexpr int kPositionColumn = 1;
  static constexpr int kWageColumn = 7;
  static constexpr int kValueColumn = 8;
};

}  // namespace tornelio::ui
