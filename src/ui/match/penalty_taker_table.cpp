/*
 * Builds and fills the penalty screens' player tables from TakerRow values. Each TakerColumns set
 * maps to a fixed list of columns, and each column names its header and the TakerRow field its
 * cells show. NewTakerTable and FillTakerTable must therefore get the same set for the headers to
 * match the cells. Every cell carries the row's player index, which SelectedPlayer reads back from
 * the selection.
 */
#include "ui/match/penalty_taker_table.h"

#include <QHeaderView>
#include <QPainter>
#include <span>

#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

using screens::TakerRow;

// Stored on every cell, not just one column, so whichever item of a selected row comes first still
// yields the player.
constexpr int kPlayerRole = Qt::UserRole;

enum class Field { kPosition, kPositionName, kName, kForca, kEnergia, kCharacteristics, kStar };

struct Column {
  const char* header;
  Field field;
};

// The array order is the column order; kPenalty, for example, shows the position at column 0 and
// the unlabelled star at column 5.
constexpr Column kReplacementColumns[] = {
    {"Jogador", Field::kName},
    {"P", Field::kPosition},
    {"F", Field::kForca},
    {"Energia", Field::kEnergia},
};
constexpr Column kPenaltyColumns[] = {
    {"P", Field::kPosition},      {"Jogador", Field::kName},         {"F", Field::kForca},
    {"Energia", Field::kEnergia}, {"Car.", Field::kCharacteristics}, {"", Field::kStar},
};
constexpr Column kOrderColumns[] = {
    {"Posição", Field::kPositionName},
    {"Jogador", Field::kName},
    {"", Field::kStar},
    {"F", Field::kForca},
    {"Energia", Field::kEnergia},
};

std::span<const Column> ColumnsOf(TakerColumns columns) {
  switch (columns) {
    case TakerColumns::kReplacement:
      return kReplacementColumns;
    case TakerColumns::kPenalty:
      return kPenaltyColumns;
    case TakerColumns::kOrder:
      return kOrderColumns;
  }
  // Reached only for a value outside the enum, which falls back to the order columns.
  return kOrderColumns;
}

QIcon StarIcon() {
  // Drawn once on first use and shared by every star cell.
  static const QIcon icon = [] {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Ten points alternate between outer tips and inner corners of a five-pointed star inside the
    // 14x14 pixmap.
    const QPolygonF star(
        {{7, 0}, {9, 5}, {14, 5}, {10, 8}, {12, 14}, {7, 10}, {2, 14}, {4, 8}, {0, 5}, {5, 5}});
    p.setBrush(QColor(230, 180, 0));
    p.setPen(QColor(150, 110, 0));
    p.drawPolygon(star);
    return QIcon(pixmap);
  }();
  return icon;
}

QTableWidgetItem* Cell(const TakerRow& r, Field field) {
  auto* item = new QTableWidgetItem;
  item->setData(kPlayerRole, r.player);
  switch (field) {
    case Field::kPosition:
      item->setText(FromUtf8(r.position));
      break;
    case Field::kPositionName:
      item->setText(FromUtf8(r.positionName));
      break;
    case Field::kName:
      item->setText(FromUtf8(r.name));
      break;
    case Field::kForca:
      item->setText(QString::number(r.forca));
      break;
    case Field::kEnergia:
      item->setText(FromUtf8(r.energia));
      break;
    case Field::kCharacteristics:
      item->setText(FromUtf8(r.characteristics));
      break;
    case Field::kStar:
      // A player without a star gets an empty cell that still carries the player index.
      if (r.star) {
        item->setIcon(StarIcon());
        item->setToolTip(QStringLiteral("Craque"));
      }
      break;
  }
  return item;
}

}  // namespace

QTableWidget* NewTakerTable(TakerColumns columns, const QString& accessibleName, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setAccessibleName(accessibleName);
  const std::span<const Column> list = ColumnsOf(columns);
  table->setColumnCount(static_cast<int>(list.size()));
  QStringList headers;
  for (const Column& c : list)
    headers << FromUtf8(c.header);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Only the name column stretches; the others fit their contents.
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (list[i].field == Field::kName)
      table->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
  return table;
}

void FillTakerTable(QTableWidget* table, TakerColumns columns, const std::vector<TakerRow>& rows,
                    int select) {
  const std::span<const Column> list = ColumnsOf(columns);
  // Clears the old items but keeps the header labels set by NewTakerTable.
  table->clearContents();
  table->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    for (int c = 0; c < static_cast<int>(list.size()); ++c)
      table->setItem(i, c, Cell(rows[i], list[c].field));
  // Out-of-range values, such as -1 or any index into an empty list, skip selectRow.
  if (select >= 0 && select < static_cast<int>(rows.size())) table->selectRow(select);
}

int SelectedRow(const QTableWidget* table) {
  // With single-row selection every selected item lies in the same row, so the first one decides;
  // no selection gives -1.
  const QList<QTableWidgetItem*> items = table->selectedItems();
  return items.isEmpty() ? -1 : items.front()->row();
}

int SelectedPlayer(const QTableWidget* table) {
  const QList<QTableWidgetItem*> items = table->selectedItems();
  return items.isEmpty() ? -1 : items.front()->data(kPlayerRole).toInt();
}

}  // namespace tornelio::ui
