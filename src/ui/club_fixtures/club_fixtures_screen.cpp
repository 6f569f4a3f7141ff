/*
 * Builds the modal list of one club's fixtures for the season: a filter combo box above a history
 * table and a note line. The combo box is filled from the model's filters, and picking one tells
 * the model to select that filter before Fill rewrites the table from the model's rows, so the
 * model holds the filter state and the table only mirrors it. A double-click passes the row index
 * to the model, which maps it to a match report number; only a non-negative number opens a nested
 * modal match report.
 */
#include "ui/club_fixtures/club_fixtures_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/day/match_report_screen.h"
#include "ui/history/history_widgets.h"

namespace tornelio::ui {
namespace {

// Column indices in the order of ClubFixturesModel::Headers(); Fill places each field by these
// numbers and the constructor stretches kHome and kAway, so a reordered header list needs the same
// change here.
struct FixtureColumn {
  enum : int { kDate, kSide, kHome, kScore, kAway, kCompetition, kAttendance, kReceipts };
};

}  // namespace

ClubFixturesScreen::ClubFixturesScreen(const World& w, int club,
                                       const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent),
      w_(w),
      dataDir_(dataDir),
      model_(w, club),
      filter_(new QComboBox(this)),
      table_(MakeHistoryTable(QStringLiteral("Jogos do seu time"),
                              screens::ClubFixturesModel::Headers(), this)) {
  setWindowTitle(FromUtf8(model_.Title()));
  setModal(true);
  ApplyBackground(this);

  auto* label = new QLabel(FromUtf8(screens::ClubFixturesModel::kFiltersLabel), this);
  label->setBuddy(filter_);
  filter_->setAccessibleName(QStringLiteral("Mostrar"));
  // Items are added in the model's filter order, so the item index that currentIndexChanged
  // reports is the index SelectFilter expects.
  for (const screens::FixtureFilter& f : model_.Filters())
    filter_->addItem(FromUtf8(f.text));
  // Connected only after the items exist, so the index change caused by the first addItem does not
  // run Fill before the table is set up.
  connect(filter_, &QComboBox::currentIndexChanged, this, [this](int item) {
    model_.SelectFilter(item);
    Fill();
  });

  QHeaderView* header = table_->horizontalHeader();
  header->setSectionResizeMode(FixtureColumn::kHome, QHeaderView::Stretch);
  header->setSectionResizeMode(FixtureColumn::kAway, QHeaderView::Stretch);
  // With the last section not stretched, only the two club-name columns share the spare width.
  header->setStretchLastSection(false);
  // The column is ignored, so a double-click anywhere on a row asks for that row's report.
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row) { OpenReport(row); });

  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addWidget(filter_);
  top->addStretch(1);
  top->addWidget(MakeCloseButton(this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);
  layout->addWidget(new QLabel(FromUtf8(screens::ClubFixturesModel::kNote), this));
  Fill();
  resize(1000, 560);
}

void ClubFixturesScreen::Fill() {
  const std::vector<ClubFixtureRow>& rows = model_.Rows();
  // setRowCount also drops rows left over from a longer list under the previous filter; every
  // remaining cell is then replaced by setItem.
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ClubFixtureRow& row = rows[r];
    table_->setItem(r, FixtureColumn::kDate, TextCell(FromUtf8(row.date), Qt::AlignLeft));
    table_->setItem(r, FixtureColumn::kSide, TextCell(FromUtf8(row.side), Qt::AlignCenter));
    table_->setItem(r, FixtureColumn::kHome, TextCell(FromUtf8(row.home), Qt::AlignRight));
    table_->setItem(r, FixtureColumn::kScore, TextCell(FromUtf8(row.score), Qt::AlignCenter));
    table_->setItem(r, FixtureColumn::kAway, TextCell(FromUtf8(row.away), Qt::AlignLeft));
    table_->setItem(r, FixtureColumn::kCompetition,
                    TextCell(FromUtf8(row.competition), Qt::AlignLeft));
    table_->setItem(r, FixtureColumn::kAttendance,
                    TextCell(FromUtf8(row.attendance), Qt::AlignRight));
    table_->setItem(r, FixtureColumn::kReceipts, TextCell(FromUtf8(row.receipts), Qt::AlignRight));
  }
}

void ClubFixturesScreen::OpenReport(int row) {
  const int report = model_.ReportOf(row);
  // A negative number means the row has no report, and the double-click does nothing.
  if (report < 0) return;
  // Uses the world and data directory kept in members; exec blocks until the report closes.
  MatchReportScreen screen(w_, report, dataDir_, this);
  screen.exec();
}

void OpenClubFixtures(const World& w, int club, const std::filesystem::path& dataDir,
                      QWidget* parent) {
  ClubFixturesScreen screen(w, club, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
