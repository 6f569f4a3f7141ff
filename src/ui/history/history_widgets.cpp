/*
 * Builds the pieces the history screens share: read-only whole-row tables and the "Ver:" bar,
 * whose three lists drive a screens::CompetitionPicker. MakeHistoryTable sets up the table and
 * leaves the headers to SetColumnHeaders, which can also relabel a table later. PickerBar fills
 * its lists from the picker once, shows the picker's current choices, and from then on passes each
 * list change back to the picker and to the caller's callbacks. It hides the country and state
 * lists when the chosen entry does not use them. The bar keeps a reference to the picker, so the
 * picker must outlive it.
 */
#include "ui/history/history_widgets.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ui/common/images.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

QTableWidget* MakeHistoryTable(const QString& name, const std::vector<std::string>& headers,
                               QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setAccessibleName(name);
  table->setTabKeyNavigation(false);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  // Each column fits its contents and the last one takes the remaining width, so the table has no
  // empty area on its right.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  SetColumnHeaders(table, headers);
  return table;
}

void SetColumnHeaders(QTableWidget* table, const std::vector<std::string>& headers) {
  // Setting the count first drops any columns left over from a longer earlier header list; setting
  // the labels alone would not shrink the table.
  table->setColumnCount(static_cast<int>(headers.size()));
  QStringList labels;
  for (const std::string& h : headers)
    labels << FromUtf8(h);
  table->setHorizontalHeaderLabels(labels);
}

PickerBar::PickerBar(screens::CompetitionPicker& picker, const std::filesystem::path& dataDir,
                     std::function<void(int)> onEntry, std::function<void()> changed,
                     QWidget* parent)
    : QWidget(parent),
      picker_(picker),
      entries_(new QComboBox(this)),
      countries_(new QComboBox(this)),
      states_(new QComboBox(this)) {
  auto* label = new QLabel(QStringLiteral("Ver:"), this);
  label->setBuddy(entries_);
  entries_->setAccessibleName(QStringLiteral("Ver"));
  for (const screens::CompetitionChoice& c : picker_.Entries())
    entries_->addItem(FromUtf8(c.text));
  countries_->setAccessibleName(QStringLiteral("País"));
  for (const screens::PickerItem& c : picker_.Countries())
    countries_->addItem(FlagPixmap(c.value, dataDir), FromUtf8(c.name));
  states_->setAccessibleName(QStringLiteral("Estado"));
  for (const screens::PickerItem& s : picker_.States())
    states_->addItem(FromUtf8(s.name));
  // These indexes are set before the connects below, so the initial selection does not call back
  // into the picker or run `changed`.
  entries_->setCurrentIndex(picker_.SelectedEntry());
  countries_->setCurrentIndex(picker_.SelectedCountry());
  states_->setCurrentIndex(picker_.SelectedState());

  // An entry change goes through `onEntry` rather than straight to the picker. Visibility is then
  // worked out again before `changed`, because the new entry may use other lists.
  connect(entries_, &QComboBox::currentIndexChanged, this, [this, onEntry, changed](int item) {
    onEntry(item);
    ShowLists();
    changed();
  });
  // Country and state changes only reach the picker; which lists are visible changes only on an
  // entry change.
  connect(countries_, &QComboBox::currentIndexChanged, this, [this, changed](int item) {
    picker_.SelectCountry(item);
    changed();
  });
  connect(states_, &QComboBox::currentIndexChanged, this, [this, changed](int item) {
    picker_.SelectState(item);
    changed();
  });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(entries_);
  layout->addWidget(countries_);
  layout->addWidget(states_);
  // Sets the starting visibility for the entry selected above.
  ShowLists();
}

void PickerBar::ShowLists() {
  countries_->setVisible(picker_.CountriesShown());
  states_->setVisible(picker_.StatesShown());
}

}  // namespace tornelio::ui
