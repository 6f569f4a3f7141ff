/*
 * Shows one row per offered league: a check box, the flag, the country name and the club count.
 * marks_ is the grid's own record of which rows are ticked. Every change of a mark, whether from
 * the mouse, the space bar, activation or markAll, goes through the check box's state. The
 * itemChanged handler then updates marks_ and emits marksChanged only when a row's mark really
 * flips. markedCountries and rowOf read the stored leagues in row order.
 */
#include "ui/new_game/country_grid.h"

#include <QHeaderView>

#include "ui/common/images.h"
#include "ui/common/utf8_text.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

enum Column { kMark, kFlag, kName, kClubs, kColumnCount };

// Items are enabled and selectable but not editable; together with NoEditTriggers, no cell text
// can be changed by the user.
QTableWidgetItem* ReadOnlyItem(const QString& text = QString()) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

CountryGrid::CountryGrid(const std::vector<OfferedLeague>& countries,
                         const std::filesystem::path& dataDir, QWidget* parent)
    : QTableWidget(static_cast<int>(countries.size()), kColumnCount, parent),
      countries_(countries),
      marks_(countries.size(), false) {
  setHorizontalHeaderLabels(
      {QString(), QString(), QStringLiteral("País"), QStringLiteral("Times")});
  verticalHeader()->hide();
  setAccessibleName(QStringLiteral("Países"));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setAlternatingRowColors(true);
  setShowGrid(false);
  setIconSize(QSize(24, 16));
  for (int row = 0; row < rowCount(); ++row) {
    const OfferedLeague& league = countries_[static_cast<std::size_t>(row)];
    // A real check box: the mouse and the space bar tick it.
    QTableWidgetItem* mark = ReadOnlyItem();
    // Only the mark column is user-checkable. Its accessible text is the country name, so the
    // check box is announced together with its country.
    mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    mark->setCheckState(Qt::Unchecked);
    mark->setData(Qt::AccessibleTextRole, FromUtf8(CountryName(league.countryCode)));
    setItem(row, kMark, mark);
    QTableWidgetItem* flag = ReadOnlyItem();
    flag->setIcon(QIcon(FlagPixmap(league.countryCode, dataDir)));
    setItem(row, kFlag, flag);
    setItem(row, kName, ReadOnlyItem(FromUtf8(CountryName(league.countryCode))));
    QTableWidgetItem* clubs = ReadOnlyItem(QString::number(league.clubCount));
    clubs->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setItem(row, kClubs, clubs);
  }
  QHeaderView* header = horizontalHeader();
  header->setSectionResizeMode(kMark, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(kFlag, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(kName, QHeaderView::Stretch);
  header->setSectionResizeMode(kClubs, QHeaderView::ResizeToContents);
  verticalHeader()->setDefaultSectionSize(22);
  // Connected after the rows are filled, so the setItem calls above do not reach it. Other item
  // changes, such as changes in other columns or data changes that leave the check state alone,
  // are filtered out by the column test and the comparison with marks_.
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
    if (changed->column() != kMark) return;
    const auto row = static_cast<std::size_t>(changed->row());
    const bool marked = changed->checkState() == Qt::Checked;
    if (marks_[row] == marked) return;
    marks_[row] = marked;
    emit marksChanged();
  });
  // Enter or a double click on the country's name ticks it too.
  connect(this, &QTableWidget::itemActivated, this, [this](QTableWidgetItem* activated) {
    // Activation on the mark column itself is left to the check box; every other column toggles
    // the row's mark.
    if (activated->column() != kMark) toggleMark(activated->row());
  });
}

void CountryGrid::toggleMark(int row) {
  // The new state is the opposite of marks_, which the handler keeps in step with the check box.
  setMark(row, !marks_[static_cast<std::size_t>(row)]);
}

void CountryGrid::markAll() {
  // Rows that are already ticked keep their state and emit nothing. Each newly ticked row emits
  // marksChanged once through the handler.
  for (int row = 0; row < rowCount(); ++row)
    setMark(row, true);
}

std::vector<int> CountryGrid::markedCountries() const {
  std::vector<int> marked;
  for (std::size_t row = 0; row < countries_.size(); ++row)
    if (marks_[row]) marked.push_back(countries_[row].countryCode);
  return marked;
}

int CountryGrid::rowOf(int countryCode) const {
  for (std::size_t row = 0; row < countries_.size(); ++row)
    if (countries_[row].countryCode == countryCode) return static_cast<int>(row);
  // Returns -1 when the code belongs to none of the offered leagues.
  return -1;
}

void CountryGrid::setMark(int row, bool marked) {
  // Only the check state is set here; marks_ and the signal follow through the itemChanged
  // handler. The row must be in range, because item returns nullptr outside the table.
  item(row, kMark)->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace tornelio::ui
