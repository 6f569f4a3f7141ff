/*
 * Renders screen-model squad rows into a read-only table with single-row selection. Each row's
 * player index is stored in column 0, where PlayerAt and RowOfPlayer find it, so the selection can
 * follow a player across refills. Energy is a progress bar set as a cell widget, while condition
 * and morale are icons with tooltips and accessible text.
 */
#include "ui/game/squad_table.h"

#include <QHeaderView>
#include <QProgressBar>

#include "ui/common/player_icons.h"
#include "ui/common/qt_colour.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

using screens::Rgb;
using screens::SquadRow;

// Role under which the shirt cell holds the row's player index.
constexpr int kPlayerRole = Qt::UserRole;

QTableWidgetItem* Cell(const QString& text, const Rgb& colour, const QString& hint = QString()) {
  auto* item = new QTableWidgetItem(text);
  item->setForeground(ToQColor(colour));
  if (!hint.isEmpty()) item->setToolTip(hint);
  // No ItemIsEditable, so cells can be selected but not edited.
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

QProgressBar* EnergyBar(int energia, bool inText, const Rgb& textColour) {
  auto* bar = new QProgressBar;
  bar->setRange(0, 100);
  bar->setValue(energia);
  bar->setTextVisible(true);
  bar->setFormat(QStringLiteral("%v"));
  bar->setAccessibleName(QStringLiteral("Energia"));
  if (inText) {
    const QColor c = ToQColor(textColour);
    // When energyInText is set, the bar's chunk takes the text colour.
    bar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: %1; }").arg(c.name()));
  }
  return bar;
}

}  // namespace

SquadTable::SquadTable(QWidget* parent) : QTableWidget(parent) {
  QStringList headers;
  for (const char* caption : screens::kSquadColumns)
    headers << QString::fromUtf8(caption);
  setColumnCount(static_cast<int>(headers.size()));
  setHorizontalHeaderLabels(headers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setAccessibleName(QStringLiteral("Jogadores"));
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(20);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Column 3, the name, takes the spare width.
  horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  horizontalHeader()->setSectionsClickable(true);
  // Tab moves focus out of the grid instead of stepping through its cells.
  setTabKeyNavigation(false);
}

void SquadTable::Fill(const std::vector<SquadRow>& rows, int selected, bool energyInText,
                      const Rgb& textColour) {
  // Signals are blocked during the refill, so selection listeners never see the half-built rows or
  // the cleared selection.
  const QSignalBlocker block(this);
  clearContents();
  setRowCount(static_cast<int>(rows.size()));
  int row = 0;
  for (const SquadRow& r : rows) {
    const Rgb black = screens::kBlack;
    // A shirt number of 0 or less shows an empty cell.
    auto* shirt = Cell(r.shirt > 0 ? QString::number(r.shirt) : QString(), black);
    shirt->setData(kPlayerRole, r.player);
    setItem(row, 0, shirt);
    setItem(row, 1, Cell(FromUtf8(r.position), black));
    auto* condition = Cell(QString(), black, ConditionText(r.condition));
    condition->setIcon(ConditionIcon(r.condition));
    condition->setData(Qt::AccessibleTextRole, ConditionText(r.condition));
    setItem(row, 2, condition);
    setItem(row, 3, Cell(FromUtf8(r.name), r.nameColour));
    setItem(row, 4, Cell(FromUtf8(r.side), black));
    setItem(row, 5, Cell(QString::number(r.forca), black));
    // A cell widget, not an item, so column 6 has no item and the background loop below skips it.
    setCellWidget(row, 6, EnergyBar(r.energia, energyInText, textColour));
    setItem(row, 7, Cell(FromUtf8(r.wage), r.wageColour, FromUtf8(r.wageHint)));
    setItem(row, 8, Cell(FromUtf8(r.value), r.valueColour, FromUtf8(r.valueHint)));
    setItem(row, 9, Cell(QString::number(r.goals), black));
    setItem(row, 10, Cell(FromUtf8(r.characteristics), black, FromUtf8(r.characteristicsHint)));
    setItem(row, 11, Cell(QString::number(r.age), r.ageColour));
    auto* morale = Cell(QString(), black, MoraleText(r.morale));
    morale->setIcon(MoraleIcon(r.morale));
    morale->setData(Qt::AccessibleTextRole, MoraleText(r.morale));
    setItem(row, 12, morale);
    for (int column = 0; column < columnCount(); ++column) {
      if (QTableWidgetItem* cell = item(row, column)) cell->setBackground(ToQColor(r.background));
    }
    ++row;
  }
  // The previous player is reselected if still listed; if not, the refill leaves no row selected.
  const int keep = RowOfPlayer(selected);
  if (keep >= 0) selectRow(keep);
}

int SquadTable::PlayerAt(int row) const {
  const QTableWidgetItem* cell = item(row, 0);
  // A missing item gives 0, the "no player" value.
  return cell ? cell->data(kPlayerRole).toInt() : 0;
}

int SquadTable::RowOfPlayer(int player) const {
  // An index of 0 or less means no player and gives -1 without searching.
  if (player <= 0) return -1;
  for (int row = 0; row < rowCount(); ++row) {
    if (PlayerAt(row) == player) return row;
  }
  return -1;
}

}  // namespace tornelio::ui
