#pragma once
// The player lists of the penalty screens as tables: the injured player's
// replacements, the penalty taker's list and the two lists of the takers'
// order screen. Each row keeps its
// player index.
#include <QTableWidget>
#include <vector>

#include "screens/penalties/taker_rows.h"

namespace tornelio::ui {

enum class TakerColumns {
  kReplacement,  // name, position, strength, energy
  kPenalty,      // position, name, strength, energy, characteristics, star
  kOrder,        // position name, name, star, strength, energy
};

QTableWidget* NewTakerTable(TakerColumns columns, const QString& accessibleName, QWidget* parent);

// Replaces the table's rows; the selection moves to `select` when in range.
void FillTakerTable(QTableWidget* table, TakerColumns columns,
                    const std::vector<screens::TakerRow>& rows, int select = 0);

// The selected row, or -1; and its player, or -1.
int SelectedRow(const QTableWidget* table);
int SelectedPlayer(const QTableWidget* table);

}  // namespace tornelio::ui
