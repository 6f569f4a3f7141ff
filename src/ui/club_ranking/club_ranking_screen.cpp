/*
 * Builds the modal club ranking: a country combo box, two mutually exclusive mode buttons, the
 * ranked table and a legend. ClubRankingModel keeps the chosen country and mode; each change tells
 * the model and then calls Fill, which rebuilds the table's headings and rows from scratch because
 * the set of competition columns comes from the model and can change with the selection. Every row
 * starts with position, crest and club name, followed by one cell per competition column.
 */
#include "ui/club_ranking/club_ranking_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/images.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

using screens::ClubRankingMode;
using screens::ClubRankingModel;

// Position, crest and name come before the competition columns.
constexpr int kClubNameColumn = 2;
// Competition cell c of a line goes to column 3 + c, under the heading added for column c.
constexpr int kFirstCompetitionColumn = 3;

QPushButton* ModeButton(const char* text, QWidget* parent) {
  auto* button = new QPushButton(FromUtf8(text), parent);
  button->setAccessibleName(FromUtf8(text));
  button->setCheckable(true);
  // Auto-exclusive checkable buttons with the same parent act as a radio pair: checking one
  // unchecks the other.
  button->setAutoExclusive(true);
  return button;
}

}  // namespace

ClubRankingScreen::ClubRankingScreen(const World& w, const std::filesystem::path& dataDir,
                                     QWidget* parent)
    : QDialog(parent),
      w_(w),
      dataDir_(dataDir),
      model_(w),
      countries_(new QComboBox(this)),
      placement_(ModeButton(ClubRankingModel::kPlacementButton, this)),
      points_(ModeButton(ClubRankingModel::kPointsButton, this)),
      table_(new QTableWidget(this)),
      legend_(new QLabel(FromUtf8(ClubRankingModel::kLegend), this)) {
  setWindowTitle(FromUtf8(ClubRankingModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  countries_->setAccessibleName(QStringLiteral("País"));
  for (const screens::RankingCountry& c : model_.Countries())
    countries_->addItem(FlagPixmap(c.country, dataDir_), FromUtf8(c.name));
  // Set before the signal is connected, so choosing the starting country does not run Fill on an
  // unconfigured table.
  countries_->setCurrentIndex(model_.SelectedCountry());
  countries_->setVisible(model_.CountrySelectorShown());
  connect(countries_, &QComboBox::currentIndexChanged, this, [this](int item) {
    model_.SelectCountry(item);
    Fill();
  });
  // Only the look of the button is set here; the model is not told, so this matches the model's
  // own starting mode.
  placement_->setChecked(true);
  // clicked fires on user clicks and on click(), not on setChecked, so only those change the mode.
  connect(placement_, &QPushButton::clicked, this,
          [this] { ShowMode(ClubRankingMode::kPlacement); });
  connect(points_, &QPushButton::clicked, this, [this] { ShowMode(ClubRankingMode::kPoints); });
  auto* close = MakeCloseButton(this);
  auto* top = new QHBoxLayout;
  top->addWidget(countries_);
  top->addWidget(placement_);
  top->addWidget(points_);
  top->addStretch(1);
  top->addWidget(close);

  table_->setAccessibleName(FromUtf8(ClubRankingModel::kTitle));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setTabKeyNavigation(false);
  table_->setIconSize(QSize(18, 18));
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(20);
  legend_->setAccessibleName(QStringLiteral("Legenda"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);
  layout->addWidget(legend_);
  Fill();
  resize(900, 600);
}

void ClubRankingScreen::ShowMode(ClubRankingMode mode) {
  model_.SelectMode(mode);
  Fill();
}

void ClubRankingScreen::Fill() {
  const std::vector<screens::ClubRankingColumn> columns = model_.Columns();
  // The first two headings stay blank for the position and crest columns.
  QStringList headings{QString(), QString(), FromUtf8(ClubRankingModel::kClubHeading)};
  for (const screens::ClubRankingColumn& c : columns)
    headings << FromUtf8(c.heading);
  // clear drops both the items and the header labels, so the headings are set again below for the
  // new column count.
  table_->clear();
  table_->setColumnCount(static_cast<int>(headings.size()));
  table_->setHorizontalHeaderLabels(headings);
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Every column sizes to its contents except the club name, which takes the remaining width.
  header->setSectionResizeMode(kClubNameColumn, QHeaderView::Stretch);

  const std::vector<screens::ClubRankingLine> lines = model_.Lines();
  table_->setRowCount(static_cast<int>(lines.size()));
  for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
    const screens::ClubRankingLine& line = lines[row];
    table_->setItem(row, 0, TextCell(FromUtf8(line.position), Qt::AlignRight));
    table_->setItem(row, 1, CrestCell(w_, line.club, dataDir_));
    table_->setItem(row, kClubNameColumn, TextCell(FromUtf8(line.name), Qt::AlignLeft));
    for (int c = 0; c < static_cast<int>(line.cells.size()); ++c)
      table_->setItem(row, kFirstCompetitionColumn + c,
                      TextCell(FromUtf8(line.cells[c]), Qt::AlignRight));
  }
  // The legend's visibility is decided by the model after each rebuild, so it follows mode
  // changes.
  legend_->setVisible(model_.LegendShown());
}

void OpenClubRanking(const World& w, const std::filesystem::path& dataDir, QWidget* parent) {
  ClubRankingScreen screen(w, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
