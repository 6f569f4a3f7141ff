/*
 * Builds the round-results window around a RoundResultsModel. The selector tells the model which
 * country, zone or state to show, FillResults rebuilds the results table from it, and moving the
 * current row fills the match panel. Each score cell keeps its report number in its user data, and
 * group-heading rows keep -1 there instead. Both the panel and the double-click report read that
 * number. The window closes only through Continue, which calls the done callback once; the
 * standings button calls an opener that is shared by the whole process.
 */
#include "ui/day/round_results_screen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "screens/round_results/match_panel.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/markup_label.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/day/match_report_screen.h"
#include "ui/day/table_fit.h"

namespace tornelio::ui {
namespace {

using screens::ResultsSelector;

// The function-local static makes one opener that every screen shares. It starts empty, which
// leaves the standings button disabled.
StandingsOpener& Opener() {
  static StandingsOpener opener;
  return opener;
}

// Any selector that is neither country nor zone is labelled as a state.
QString SelectorLabel(ResultsSelector selector) {
  switch (selector) {
    case ResultsSelector::kCountry:
      return QStringLiteral("País:");
    case ResultsSelector::kZone:
      return QStringLiteral("Zona:");
    default:
      return QStringLiteral("Estado:");
  }
}

}  // namespace

// Screens that already exist keep their button state, because the constructor alone reads the
// opener to enable the button.
void SetStandingsOpener(StandingsOpener opener) {
  Opener() = std::move(opener);
}

RoundResultsScreen::RoundResultsScreen(const World& w, std::function<void()> done,
                                       std::filesystem::path dataDir, QWidget* parent)
    : QWidget(parent),
      w_(w),
      dataDir_(std::move(dataDir)),
      model_(w),
      done_(std::move(done)),
      heading_(new MarkupLabel(QString(), this)),
      selector_(new QComboBox(this)),
      results_(new QTableWidget(this)),
      score_(new QLabel(this)),
      attendance_(new QLabel(this)),
      stadium_(new QLabel(this)),
      lineups_{new QListWidget(this), new QListWidget(this)},
      stats_(new QTableWidget(this)),
      standings_(new QPushButton(QString::fromUtf8(screens::RoundResultsModel::kStandings), this)),
      continue_(new QPushButton(QString::fromUtf8(screens::RoundResultsModel::kContinue), this)) {
  setWindowTitle(QStringLiteral("Resultados da rodada"));
  ApplyBackground(this);

  auto* selectorLabel = new QLabel(SelectorLabel(model_.Selector()), this);
  selectorLabel->setBuddy(selector_);
  for (const screens::SelectorItem& item : model_.Items()) {
    // An item with a negative country code gets an empty icon.
    const QPixmap flag = item.country >= 0 ? FlagPixmap(item.country, dataDir_) : QPixmap();
    selector_->addItem(QIcon(flag), FromUtf8(item.name));
  }
  // The starting index is set before the connect below, so it does not refill the table. The
  // constructor calls FillResults itself at the end.
  selector_->setCurrentIndex(model_.Selected());
  selectorLabel->setVisible(model_.SelectorShown());
  selector_->setVisible(model_.SelectorShown());
  // The model is told about the new selection first, then the table is rebuilt from it.
  connect(selector_, &QComboBox::currentIndexChanged, this, [this](int i) {
    model_.Select(i);
    FillResults();
  });

  // Tab leaves the tables for the buttons; the arrows move in them.
  results_->setTabKeyNavigation(false);
  stats_->setTabKeyNavigation(false);
  // The five columns are home crest, home name, score, away name and away crest. The two names
  // stretch, and the other columns fit their contents.
  results_->setColumnCount(5);
  results_->horizontalHeader()->hide();
  results_->verticalHeader()->hide();
  results_->setSelectionBehavior(QAbstractItemView::SelectRows);
  results_->setSelectionMode(QAbstractItemView::SingleSelection);
  results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  results_->setAccessibleName(QStringLiteral("Resultados"));
  results_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  results_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  results_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  results_->verticalHeader()->setDefaultSectionSize(22);
  // Only the row is used. A group row holds -1 in column 2, so the panel keeps showing the last
  // match.
  connect(results_, &QTableWidget::currentCellChanged, this, [this](int row) {
    const QTableWidgetItem* item = results_->item(row, 2);
    if (item && item->data(Qt::UserRole).toInt() >= 0) ShowPanel(item->data(Qt::UserRole).toInt());
  });
  connect(results_, &QTableWidget::cellDoubleClicked, this, [this](int row) { OpenReport(row); });

  QFont big = score_->font();
  big.setPointSize(16);
  big.setBold(true);
  score_->setFont(big);
  score_->setAlignment(Qt::AlignCenter);
  score_->setWordWrap(true);
  stats_->setColumnCount(3);
  // The middle column holds the statistic's name, between the home and away percentages.
  stats_->setHorizontalHeaderLabels({QStringLiteral("Casa"), QString(), QStringLiteral("Fora")});
  stats_->verticalHeader()->hide();
  stats_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stats_->setAccessibleName(QStringLiteral("Estatísticas"));
  stats_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  lineups_[0]->setAccessibleName(QStringLiteral("Escalação do mandante"));
  lineups_[1]->setAccessibleName(QStringLiteral("Escalação do visitante"));
  // The lineups' white, yellow and red names need a dark panel.
  for (QListWidget* list : lineups_)
    list->setStyleSheet(QStringLiteral(
        "QListWidget { background: rgba(0, 30, 10, 170); border: 1px solid rgba(255, 255, 255, "
        "90); }"));

  auto* panel = new QVBoxLayout;
  panel->addWidget(score_);
  panel->addWidget(attendance_);
  panel->addWidget(stadium_);
  auto* lineups = new QHBoxLayout;
  lineups->addWidget(lineups_[0]);
  lineups->addWidget(lineups_[1]);
  panel->addLayout(lineups, 1);
  panel->addWidget(stats_);

  auto* top = new QHBoxLayout;
  top->addWidget(heading_, 1);
  top->addWidget(selectorLabel);
  top->addWidget(selector_);

  auto* body = new QHBoxLayout;
  // The results get 5 parts of the width and the panel gets 4.
  body->addWidget(results_, 5);
  body->addLayout(panel, 4);

  standings_->setVisible(model_.StandingsShown());
  // The button is enabled only if SetStandingsOpener was called before this screen was built.
  standings_->setEnabled(static_cast<bool>(Opener()));
  // The opener receives the world and this screen as the parent.
  connect(standings_, &QPushButton::clicked, this, [this] { Opener()(w_, this); });
  continue_->setDefault(true);
  connect(continue_, &QPushButton::clicked, this, &RoundResultsScreen::Continue);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(standings_);
  buttons->addStretch(1);
  buttons->addWidget(continue_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  resize(1100, 680);
  // Filling comes last because it can select a row, and selecting a row writes to every panel
  // widget, so those widgets must exist.
  FillResults();
}

void RoundResultsScreen::FillResults() {
  // The model's heading is wrapped in MarkupLabel markup as large, bold, shadowed text.
  heading_->setMarkup("<shad><FONT size=\"14\"><b>" + FromUtf8(model_.Heading()) +
                      "</b></FONT></shad>");
  // The rows are copied once, so the loop and OpeningRow work on the same list.
  const std::vector<screens::ResultRow> rows = model_.Rows();
  results_->clearContents();
  // Spans from an earlier fill are removed. Otherwise a group row's span could cover a match row
  // that lands on the same row after the selection changes.
  results_->clearSpans();
  results_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const screens::ResultRow& row = rows[r];
    if (row.groupRow) {
      auto* item = TextCell(FromUtf8(row.text), Qt::AlignLeft);
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
      item->setFlags(Qt::ItemIsEnabled);
      results_->setItem(r, 0, item);
      // A group heading spans all five columns. The hidden marker in column 2 holds -1 so that the
      // row handlers find no match on this row.
      results_->setSpan(r, 0, 1, 5);
      auto* marker = new QTableWidgetItem;
      marker->setData(Qt::UserRole, -1);
      results_->setItem(r, 2, marker);
      continue;
    }
    results_->setItem(r, 0, CrestCell(w_, row.home, dataDir_));
    results_->setItem(r, 1, TextCell(FromUtf8(row.homeName), Qt::AlignRight));
    auto* score = TextCell(FromUtf8(row.score), Qt::AlignCenter);
    // The report number is what selecting a row and double-clicking it use to find the match.
    score->setData(Qt::UserRole, row.report);
    results_->setItem(r, 2, score);
    results_->setItem(r, 3, TextCell(FromUtf8(row.awayName), Qt::AlignLeft));
    results_->setItem(r, 4, CrestCell(w_, row.away, dataDir_));
  }
  // A negative opening row selects no cell and leaves the panel as it was.
  const int opening = model_.OpeningRow(rows);
  if (opening >= 0) results_->setCurrentCell(opening, 2);
}

// Rebuilds the whole panel from one report. The lineups are cleared and the statistics rows are
// reset, so nothing from the previous match remains.
void RoundResultsScreen::ShowPanel(int report) {
  const screens::MatchPanel panel = screens::BuildMatchPanel(w_, report);
  score_->setText(FromUtf8(panel.homeName + "  " + panel.score + "  " + panel.awayName));
  attendance_->setText(FromUtf8(panel.attendance));
  stadium_->setText(FromUtf8(panel.stadium));
  for (int side = 0; side < 2; ++side) {
    lineups_[side]->clear();
    for (const screens::PanelPlayer& p : panel.lineups[side]) {
      auto* item = new QListWidgetItem(FromUtf8(p.text), lineups_[side]);
      // Each player's colour comes from the model, for example a yellow or red name.
      item->setForeground(QColor(p.colour.r, p.colour.g, p.colour.b));
    }
  }
  stats_->setRowCount(static_cast<int>(panel.stats.size()));
  for (int i = 0; i < static_cast<int>(panel.stats.size()); ++i) {
    const screens::PanelStat& s = panel.stats[i];
    stats_->setItem(i, 0, TextCell(QString::number(s.home) + "%", Qt::AlignCenter));
    stats_->setItem(i, 1, TextCell(FromUtf8(s.name), Qt::AlignCenter));
    stats_->setItem(i, 2, TextCell(QString::number(s.away) + "%", Qt::AlignCenter));
  }
  // The statistics table is resized to its rows, and the lineups take the space that is left.
  FitHeightToRows(stats_);
}

// Group rows and empty cells open no report.
void RoundResultsScreen::OpenReport(int row) {
  const QTableWidgetItem* item = results_->item(row, 2);
  if (!item || item->data(Qt::UserRole).toInt() < 0) return;
  auto* report = new MatchReportScreen(w_, item->data(Qt::UserRole).toInt(), dataDir_, this);
  // The report is a child of this screen but is shown as its own window, and it is deleted when it
  // closes.
  report->setWindowFlag(Qt::Window);
  report->setAttribute(Qt::WA_DeleteOnClose);
  report->show();
}

void RoundResultsScreen::keyPressEvent(QKeyEvent* event) {
  // Return or Enter that reaches the screen acts as "Continuar >>".
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Continue();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Alt+F4 and the window's close button do not leave the day.
void RoundResultsScreen::closeEvent(QCloseEvent* event) {
  // leaving_ is set only in Continue, so every other close request is refused.
  if (!leaving_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void RoundResultsScreen::Continue() {
  // The guard makes done_ run once, even if Enter and the button both fire. leaving_ is set before
  // close() so that closeEvent lets the close through.
  if (leaving_) return;
  leaving_ = true;
  // An empty done_ is skipped, and the screen still closes.
  if (done_) done_();
  close();
}

}  // namespace tornelio::ui
