/*
 * Read-only table for one standings list. The constructor fixes the columns: position at 0, club
 * with crest at kClubColumn, then one column per entry of TableColumns() from column 2. Show
 * replaces all rows, colours every cell of a row by its kind, places the values in order and fits
 * the height so every row shows without scrolling.
 */
#include "ui/tables/standings_table.h"

#include <QHeaderView>

#include "ui/common/images.h"
#include "ui/common/qt_colour.h"
#include "ui/common/utf8_text.h"
#include "ui/day/table_fit.h"

namespace tornelio::ui {
namespace {

constexpr int kPositionColumn = 0;
// Value columns start after position and club, so kClubColumn (1) must lie between this and
// kPositionColumn.
constexpr int kFirstValueColumn = 2;
constexpr int kCrestSize = 18;

QTableWidgetItem* Cell(const QString& text, const QColor& background, Qt::Alignment align) {
  auto* item = new QTableWidgetItem(text);
  item->setBackground(background);
  // Text is forced to black for every row colour, whatever the palette. Vertical centring is added
  // to each alignment given.
  item->setForeground(Qt::black);
  item->setTextAlignment(align | Qt::AlignVCenter);
  return item;
}

}  // namespace

StandingsTable::StandingsTable(const World& w, std::filesystem::path dataDir, QWidget* parent)
    : QTableWidget(parent), w_(w), dataDir_(std::move(dataDir)) {
  setAccessibleName(FromUtf8(screens::TableModel::kTitle));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setTabKeyNavigation(false);
  setIconSize(QSize(kCrestSize, kCrestSize));
  const auto& columns = screens::TableColumns();
  setColumnCount(kFirstValueColumn + static_cast<int>(columns.size()));
  setHorizontalHeaderItem(kPositionColumn, new QTableWidgetItem(QString()));
  setHorizontalHeaderItem(kClubColumn, new QTableWidgetItem(QStringLiteral("Clube")));
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    auto* header = new QTableWidgetItem(FromUtf8(columns[i].header));
    header->setToolTip(FromUtf8(columns[i].hint));
    setHorizontalHeaderItem(kFirstValueColumn + i, header);
  }
  QHeaderView* h = horizontalHeader();
  h->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The club column takes the spare width; every other column fits its content.
  h->setSectionResizeMode(kClubColumn, QHeaderView::Stretch);
  verticalHeader()->hide();
}

void StandingsTable::Show(const std::vector<screens::TableRow>& rows) {
  // setItem deletes any item already at a cell, so calling Show again replaces the earlier
  // contents.
  setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const screens::TableRow& row = rows[i];
    const QColor colour = ToQColor(screens::ColourOf(row.kind));
    setItem(i, kPositionColumn, Cell(FromUtf8(row.position), colour, Qt::AlignRight));
    QTableWidgetItem* club = Cell(FromUtf8(row.name), colour, Qt::AlignLeft);
    club->setIcon(QIcon(MiniCrestPixmap(w_, row.club, dataDir_)));
    setItem(i, kClubColumn, club);
    for (int v = 0; v < static_cast<int>(row.values.size()); ++v)
      setItem(i, kFirstValueColumn + v,
              Cell(QString::number(row.values[v]), colour, Qt::AlignRight));
  }
  // Runs after every cell is set, so the fit counts the final rows.
  FitHeightToRows(this);
}

}  // namespace tornelio::ui
