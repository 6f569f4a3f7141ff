/*
 * Fixes a table's height so its header and every row show at once, with no scrolling.
 */
#include "ui/day/table_fit.h"

#include <QHeaderView>

namespace tornelio::ui {

void FitHeightToRows(QTableWidget* table) {
  constexpr int kRowHeight = 20;
  table->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // The height is the header, plus 20 pixels per row, plus the frame above and below. For example,
  // 5 rows, a 22-pixel header and a 1-pixel frame give 22 + 100 + 2 = 124.
  table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                        table->rowCount() * kRowHeight + 2 * table->frameWidth());
}

}  // namespace tornelio::ui
