#pragma once
// Short tables sized to their rows, so no scroll bar hides the last one.
#include <QTableWidget>

namespace tornelio::ui {

// Rows of 20 pixels and a fixed height that shows the header and every row.
void FitHeightToRows(QTableWidget* table);

}  // namespace tornelio::ui
