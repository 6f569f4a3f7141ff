/*
 * Builds the modal history of a club with three tabs: its record season by season with its titles,
 * its trophy cabinet, and the position charts. Everything is read from ClubHistoryModel once in
 * the constructor, so the pages do not refresh while open. The Page enum is cast straight to a tab
 * index, so the tabs must be added in the enum's order: record, trophies, charts.
 */
#include "ui/club_history/club_history_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "career/history_queries.h"
#include "screens/club_history/club_charts_model.h"
#include "ui/club_history/club_charts.h"
#include "ui/common/background.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/history/history_widgets.h"

namespace tornelio::ui {
namespace {

struct RecordColumn {
  // Fixed leading columns; the per-season results start at kFirstResult and the coaches go in the
  // column after the last result.
  enum : int { kYear, kCompetition, kPlacing, kFirstResult };
};

}  // namespace

ClubHistoryScreen::ClubHistoryScreen(const World& w, int club, Page page, QWidget* parent)
    : QDialog(parent),
      model_(w, club),
      pages_(new QTabWidget(this)),
      charts_(new ClubChartsPage(w, club, pages_)) {
  setWindowTitle(FromUtf8(model_.ClubName()));
  setModal(true);
  ApplyBackground(this);

  auto* name = new QLabel(FromUtf8(model_.ClubName()), this);
  name->setAccessibleName(QStringLiteral("Clube"));
  QFont big = name->font();
  big.setBold(true);
  // The club name is drawn bold at 1.4 times the default point size.
  big.setPointSizeF(big.pointSizeF() * 1.4);
  name->setFont(big);

  pages_->setAccessibleName(QStringLiteral("Histórico do clube"));
  pages_->addTab(BuildRecordPage(), FromUtf8(screens::ClubHistoryModel::kRecordTab));
  pages_->addTab(BuildTrophiesPage(), FromUtf8(screens::ClubHistoryModel::kTrophiesTab));
  pages_->addTab(charts_, FromUtf8(screens::kChartsTab));
  // Valid only because the three addTab calls above follow the order of Page.
  pages_->setCurrentIndex(static_cast<int>(page));

  auto* top = new QHBoxLayout;
  top->addWidget(name, 1);
  top->addWidget(MakeCloseButton(this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(pages_, 1);
  resize(980, 560);
}

QWidget* ClubHistoryScreen::BuildRecordPage() {
  auto* page = new QWidget(pages_);
  record_ = MakeHistoryTable(FromUtf8(screens::ClubHistoryModel::kRecordTab),
                             screens::ClubHistoryModel::RecordHeaders(), page);
  const auto& lines = model_.Record();
  record_->setRowCount(static_cast<int>(lines.size()));
  for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
    const screens::ClubRecordLine& line = lines[r];
    record_->setItem(r, RecordColumn::kYear, TextCell(FromUtf8(line.year), Qt::AlignLeft));
    record_->setItem(r, RecordColumn::kCompetition,
                     TextCell(FromUtf8(line.competition), Qt::AlignLeft));
    record_->setItem(r, RecordColumn::kPlacing, TextCell(FromUtf8(line.placing), Qt::AlignLeft));
    // Results fill consecutive columns from 3: a line with four results uses columns 3 to 6 and
    // puts the coaches in column 7.
    int column = RecordColumn::kFirstResult;
    for (int value : line.results)
      record_->setItem(r, column++, TextCell(QString::number(value), Qt::AlignRight));
    record_->setItem(r, column, TextCell(FromUtf8(line.coaches), Qt::AlignLeft));
  }

  // The first line is the label; each title line follows indented by four spaces, all joined by
  // newlines into one label.
  QStringList titleLines{FromUtf8(screens::ClubHistoryModel::kTitlesLabel)};
  for (const std::string& line : model_.TitleLines())
    titleLines << QStringLiteral("    ") + FromUtf8(line);
  titles_ = new QLabel(titleLines.join(QLatin1Char('\n')), page);
  titles_->setAccessibleName(FromUtf8(screens::ClubHistoryModel::kTitlesLabel));
  // Selectable by keyboard so a keyboard user can move through the titles text.
  titles_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(record_, 1);
  layout->addWidget(titles_);
  return page;
}

QWidget* ClubHistoryScreen::BuildTrophiesPage() {
  auto* page = new QWidget(pages_);
  // Three fixed columns: competition, title count and years, filled by index 0 to 2 below.
  trophies_ = MakeHistoryTable(FromUtf8(screens::ClubHistoryModel::kTrophiesTab),
                               {"Competição", "Títulos", "Anos"}, page);
  const auto& shelves = model_.Trophies();
  trophies_->setRowCount(static_cast<int>(shelves.size()));
  for (int r = 0; r < static_cast<int>(shelves.size()); ++r) {
    trophies_->setItem(r, 0, TextCell(FromUtf8(shelves[r].competition), Qt::AlignLeft));
    trophies_->setItem(r, 1, TextCell(QString::number(shelves[r].count), Qt::AlignRight));
    trophies_->setItem(r, 2, TextCell(FromUtf8(shelves[r].years), Qt::AlignLeft));
  }
  empty_ = new QLabel(FromUtf8(kEmptyTrophyCabinet), page);
  empty_->setAlignment(Qt::AlignCenter);
  // Exactly one of the table and the empty-cabinet text is shown, chosen by whether the model has
  // any shelf.
  empty_->setVisible(shelves.empty());
  trophies_->setVisible(!shelves.empty());

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(trophies_, 1);
  layout->addWidget(empty_, 1);
  return page;
}

void OpenClubHistory(const World& w, int club, ClubHistoryScreen::Page page, QWidget* parent) {
  ClubHistoryScreen screen(w, club, page, parent);
  screen.exec();
}

}  // namespace tornelio::ui
