/*
 * Standings dialog driven by TableModel. The country and state combos and the division and
 * competition buttons each push a selection into model_ and call Fill. Fill reads the model's
 * competition, shows or enables the selectors to match, and then refills either the single
 * national StandingsTable or a rebuilt scrolled grid of group tables. The selection lives only in
 * the model, and the widgets are redrawn from it on each Fill.
 */
#include "ui/tables/table_screen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/images.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"
#include "ui/tables/standings_table.h"

namespace tornelio::ui {
namespace {

// Groups side by side, two to a row.
constexpr int kGroupTableColumns = 2;
// Room for four groups of four, or two state levels of six, unscrolled.
constexpr int kGroupsAreaHeight = 480;

QLabel* GroupHeading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

TableScreen::TableScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent),
      w_(w),
      dataDir_(dataDir),
      model_(w),
      countries_(new QComboBox(this)),
      states_(new QComboBox(this)),
      heading_(new QLabel(this)),
      table_(new StandingsTable(w, dataDir, this)),
      groupsArea_(new QScrollArea(this)) {
  setWindowTitle(FromUtf8(screens::TableModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  countries_->setAccessibleName(QStringLiteral("País"));
  for (const screens::CountryItem& c : model_.Countries())
    countries_->addItem(FlagPixmap(w.countryLeagues[c.league].countryCode, dataDir_),
                        FromUtf8(c.name));
  countries_->setCurrentIndex(model_.SelectedCountry());
  // Connected after setCurrentIndex, so the initial selection does not call Fill before the
  // remaining widgets exist.
  connect(countries_, &QComboBox::currentIndexChanged, this, [this](int item) {
    model_.SelectCountry(item);
    Fill();
  });

  states_->setAccessibleName(QStringLiteral("Estado"));
  for (const screens::StateItem& s : model_.States())
    states_->addItem(FromUtf8(s.name));
  states_->setCurrentIndex(model_.SelectedState());
  connect(states_, &QComboBox::currentIndexChanged, this, [this](int item) {
    model_.SelectState(item);
    Fill();
  });

  auto* top = new QHBoxLayout;
  top->addWidget(countries_);
  top->addWidget(states_);
  // All kMaxDivisions buttons are always made, and divisions_[d - 1] is division d. Fill hides
  // those the current country lacks.
  for (int d = 1; d <= kMaxDivisions; ++d) {
    const QString text = FromUtf8(screens::TableModel::DivisionButtonText(d));
    auto* button = new QPushButton(text, this);
    button->setAccessibleName(text);
    connect(button, &QPushButton::clicked, this, [this, d] { ShowDivision(d); });
    divisions_.push_back(button);
    top->addWidget(button);
  }
  top->addStretch(1);
  auto* close = MakeCloseButton(this);
  top->addWidget(close);

  auto* competitionRow = new QHBoxLayout;
  const std::vector<screens::CompetitionButton> buttons = model_.CompetitionButtons();
  for (const screens::CompetitionButton& b : buttons) {
    QPushButton* button = NamedButton(FromUtf8(b.text), this);
    // With a single competition its button is hidden, which leaves the row empty.
    button->setVisible(buttons.size() > 1);
    connect(button, &QPushButton::clicked, this,
            [this, shown = b.shown] { ShowCompetition(shown); });
    competitions_.emplace_back(b.shown, button);
    competitionRow->addWidget(button);
  }
  competitionRow->addStretch(1);

  groupsArea_->setWidgetResizable(true);
  groupsArea_->setMinimumHeight(kGroupsAreaHeight);
  groupsArea_->setFrameShape(QFrame::NoFrame);
  groupsArea_->setAccessibleName(QStringLiteral("Grupos"));

  heading_->setAccessibleName(QStringLiteral("Competição"));
  heading_->setAlignment(Qt::AlignCenter);
  QFont font = heading_->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.4);
  heading_->setFont(font);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(competitionRow);
  layout->addWidget(heading_);
  layout->addWidget(table_);
  layout->addWidget(groupsArea_, 1);
  layout->addStretch(1);
  // Filled before resizing, so sizeHint measures the contents actually shown.
  Fill();
  resize(880, sizeHint().height());
}

// Finds a button by its visible text and returns the first match, or nullptr when none matches.
QPushButton* TableScreen::competitionButton(const QString& text) const {
  for (const auto& [shown, button] : competitions_)
    if (button->text() == text) return button;
  return nullptr;
}

void TableScreen::ShowCompetition(screens::ShownCompetition shown) {
  model_.SelectCompetition(shown);
  Fill();
}

void TableScreen::ShowDivision(int division) {
  model_.SelectDivision(division);
  Fill();
}

void TableScreen::Fill() {
  const bool national = model_.Competition() == screens::ShownCompetition::kNational;
  const bool state = model_.Competition() == screens::ShownCompetition::kState;
  countries_->setVisible(national);
  states_->setVisible(state);
  for (int d = 1; d <= kMaxDivisions; ++d) {
    // Shown only for a national competition with more than one division, up to DivisionCount. With
    // a count of 3, buttons 1–3 show; with a count of 1, all are hidden.
    divisions_[d - 1]->setVisible(national && model_.DivisionCount() > 1 &&
                                  d <= model_.DivisionCount());
    // The selected division's button is disabled and so marks the current choice; the current
    // competition's button is disabled the same way below.
    divisions_[d - 1]->setEnabled(d != model_.SelectedDivision());
  }
  for (const auto& [shown, button] : competitions_)
    button->setEnabled(shown != model_.Competition());
  heading_->setText(FromUtf8(model_.Heading()));
  table_->setVisible(national);
  groupsArea_->setVisible(!national);
  // Only the visible view is refilled, and the hidden one keeps its earlier contents.
  if (national)
    table_->Show(model_.Rows());
  else
    FillGroups();
}

// One titled table per state level or continental group, in a scrolled grid.
void TableScreen::FillGroups() {
  // A fresh grid with no parent is built each time; setWidget below takes ownership of it.
  auto* grid = new QWidget;
  auto* layout = new QGridLayout(grid);
  // Cleared before the new tables are added, so groupTables_ never mixes the old tables, which go
  // with the old grid, and the new ones.
  groupTables_.clear();
  const std::vector<screens::GroupTable> groups = model_.Groups();
  for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
    const QString heading = FromUtf8(groups[i].heading);
    auto* box = new QVBoxLayout;
    box->addWidget(GroupHeading(heading, grid));
    auto* table = new StandingsTable(w_, dataDir_, grid);
    table->setAccessibleName(heading);
    table->Show(groups[i].rows);
    box->addWidget(table);
    // Two tables to a row: index 3 goes to row 1, column 1, and index 4 to row 2, column 0.
    layout->addLayout(box, i / kGroupTableColumns, i % kGroupTableColumns);
    groupTables_.push_back(table);
  }
  // An empty stretching row after the last one keeps the tables packed at the top.
  layout->setRowStretch(layout->rowCount(), 1);
  groupsArea_->setWidget(grid);  // deletes the previous grid
}

void OpenTableScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent) {
  TableScreen screen(w, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
