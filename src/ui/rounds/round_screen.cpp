/*
 * Shows one round of fixtures at a time in a table, driven by RoundModel. The constructor builds
 * the competition buttons once. Every change of round, arrow click or competition switch goes
 * through ShowRound, which lets the model settle the selection and then refreshes the selector,
 * buttons, heading and rows from it. Switching competitions also refills the selector, since each
 * competition has its own list of rounds. Each score cell carries its fixture index, which
 * fixtureAt reads back so that a double click or Enter on a played game can open its match report.
 */
#include "ui/rounds/round_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "screens/match_report/match_report_model.h"
#include "ui/brackets/continental_bracket_screen.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/markup_label.h"
#include "ui/common/named_button.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/day/match_report_screen.h"

namespace tornelio::ui {
namespace {

// The table's columns, scoped against the other screens' in a unity batch.
struct RoundColumn {
  // kCount is both the table's column count and the width of the span a division row takes.
  enum : int { kHomeCrest, kHome, kScore, kAway, kAwayCrest, kAttendance, kReceipts, kCount };
};

QPushButton* ArrowButton(const char* text, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setAccessibleName(name);
  button->setToolTip(name);
  // Keeps a focused arrow from becoming the dialog's default button for Enter.
  button->setAutoDefault(false);
  button->setFixedWidth(44);
  return button;
}

}  // namespace

RoundScreen::RoundScreen(const World& w, std::filesystem::path dataDir, QWidget* parent)
    : QDialog(parent),
      w_(w),
      dataDir_(std::move(dataDir)),
      model_(w),
      heading_(new MarkupLabel(QString(), this)),
      selector_(new QComboBox(this)),
      previous_(
          ArrowButton(screens::RoundModel::kPrevious, QStringLiteral("Rodada anterior"), this)),
      next_(ArrowButton(screens::RoundModel::kNext, QStringLiteral("Próxima rodada"), this)),
      fixtures_(new QTableWidget(this)),
      knockout_(NamedButton(FromUtf8(screens::RoundModel::kKnockout), this)) {
  setWindowTitle(QString::fromUtf8(screens::RoundModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  selector_->setAccessibleName(QStringLiteral("Rodada"));
  FillSelector();
  // The selector's index is passed to ShowRound as the round item.
  connect(selector_, &QComboBox::currentIndexChanged, this, &RoundScreen::ShowRound);
  // Steps one item from the model's current selection; ShowRound disables the arrow at either end
  // through PreviousEnabled and NextEnabled.
  connect(previous_, &QPushButton::clicked, this, [this] { ShowRound(model_.Selected() - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { ShowRound(model_.Selected() + 1); });

  // Tab leaves the table for the controls; the arrows move in it.
  fixtures_->setTabKeyNavigation(false);
  fixtures_->setColumnCount(RoundColumn::kCount);
  fixtures_->horizontalHeader()->hide();
  fixtures_->verticalHeader()->hide();
  fixtures_->setSelectionBehavior(QAbstractItemView::SelectRows);
  fixtures_->setSelectionMode(QAbstractItemView::SingleSelection);
  fixtures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fixtures_->setAccessibleName(QStringLiteral("Jogos da rodada"));
  fixtures_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  fixtures_->horizontalHeader()->setSectionResizeMode(RoundColumn::kHome, QHeaderView::Stretch);
  fixtures_->horizontalHeader()->setSectionResizeMode(RoundColumn::kAway, QHeaderView::Stretch);
  fixtures_->verticalHeader()->setDefaultSectionSize(22);
  // Only the row matters; the clicked column is ignored.
  connect(fixtures_, &QTableWidget::cellDoubleClicked, this, [this](int row) { OpenReport(row); });

  auto* top = new QHBoxLayout;
  top->addWidget(heading_, 1);
  top->addWidget(previous_);
  top->addWidget(selector_);
  top->addWidget(next_);

  auto* competitionRow = new QHBoxLayout;
  const std::vector<screens::CompetitionButton> buttons = model_.CompetitionButtons();
  for (const screens::CompetitionButton& b : buttons) {
    QPushButton* button = NamedButton(FromUtf8(b.text), this);
    button->setAutoDefault(false);
    // With a single competition there is nothing to switch to, so its button stays hidden.
    button->setVisible(buttons.size() > 1);
    connect(button, &QPushButton::clicked, this,
            [this, shown = b.shown] { ShowCompetition(shown); });
    competitions_.emplace_back(b.shown, button);
    competitionRow->addWidget(button);
  }
  competitionRow->addStretch(1);
  knockout_->setAutoDefault(false);
  connect(knockout_, &QPushButton::clicked, this,
          [this] { OpenContinentalBracket(w_, dataDir_, this); });
  competitionRow->addWidget(knockout_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(competitionRow);
  layout->addWidget(fixtures_, 1);
  resize(860, 620);
  // Shows the model's initial selection, which also fills the table for the first time.
  ShowRound(model_.Selected());
}

int RoundScreen::fixtureAt(int row) const {
  // Reads the fixture index stored under Qt::UserRole in the score cell; a row without that item,
  // such as row -1 when nothing is current, gives -1.
  const QTableWidgetItem* item = fixtures_->item(row, RoundColumn::kScore);
  return item ? item->data(Qt::UserRole).toInt() : -1;
}

QPushButton* RoundScreen::competitionButton(const QString& text) const {
  for (const auto& [shown, button] : competitions_)
    if (button->text() == text) return button;
  return nullptr;
}

void RoundScreen::ShowCompetition(screens::ShownCompetition shown) {
  // A new competition has different rounds, so the selector is rebuilt before the model's
  // selection for it is shown.
  model_.SelectCompetition(shown);
  FillSelector();
  ShowRound(model_.Selected());
}

void RoundScreen::FillSelector() {
  // Blocked so that clear and addItem, which move the current index, do not call ShowRound with
  // passing indexes.
  const QSignalBlocker quiet(selector_);
  selector_->clear();
  for (const std::string& item : model_.SelectorItems())
    selector_->addItem(FromUtf8(item));
}

void RoundScreen::ShowRound(int item) {
  // The model decides the selection; the selector is then set to what the model kept, under a
  // blocker so that this does not call ShowRound again.
  model_.Select(item);
  {
    const QSignalBlocker quiet(selector_);
    selector_->setCurrentIndex(model_.Selected());
  }
  for (const auto& [shown, button] : competitions_)
    button->setEnabled(shown != model_.Competition());
  knockout_->setVisible(model_.KnockoutButtonShown());
  previous_->setEnabled(model_.PreviousEnabled());
  next_->setEnabled(model_.NextEnabled());
  heading_->setMarkup("<shad><FONT size=\"14\"><b>" + FromUtf8(model_.Heading()) +
                      "</b></FONT></shad>");
  FillRows();
}

void RoundScreen::FillRows() {
  const std::vector<screens::RoundRow> rows = model_.Rows();
  // Spans from division rows of the previous round would survive clearContents, so they are
  // cleared separately.
  fixtures_->clearContents();
  fixtures_->clearSpans();
  fixtures_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const screens::RoundRow& row = rows[r];
    auto* score = TextCell(FromUtf8(row.score), Qt::AlignCenter);
    // Set on every row, division rows included; OpenReport reads it back through fixtureAt.
    score->setData(Qt::UserRole, row.fixture);
    fixtures_->setItem(r, RoundColumn::kScore, score);
    if (row.divisionRow) {
      auto* item = TextCell(FromUtf8(row.text), Qt::AlignLeft);
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
      // Enabled but not selectable, so the division heading cannot be picked as a game.
      item->setFlags(Qt::ItemIsEnabled);
      fixtures_->setItem(r, 0, item);
      fixtures_->setSpan(r, 0, 1, RoundColumn::kCount);
      continue;
    }
    fixtures_->setItem(r, RoundColumn::kHomeCrest, CrestCell(w_, row.home, dataDir_));
    fixtures_->setItem(r, RoundColumn::kHome, TextCell(FromUtf8(row.homeName), Qt::AlignRight));
    fixtures_->setItem(r, RoundColumn::kAway, TextCell(FromUtf8(row.awayName), Qt::AlignLeft));
    fixtures_->setItem(r, RoundColumn::kAwayCrest, CrestCell(w_, row.away, dataDir_));
    auto* attendance = TextCell(FromUtf8(row.attendance), Qt::AlignRight);
    attendance->setToolTip(QStringLiteral("Público"));
    fixtures_->setItem(r, RoundColumn::kAttendance, attendance);
    auto* receipts = TextCell(FromUtf8(row.receipts), Qt::AlignRight);
    receipts->setToolTip(QStringLiteral("Renda"));
    fixtures_->setItem(r, RoundColumn::kReceipts, receipts);
  }
}

void RoundScreen::OpenReport(int row) {
  const int fixture = fixtureAt(row);
  // A fixture that has not been played has no report to open.
  if (fixture < 0 || !w_.fixtures[fixture].played) return;
  const int report = screens::FindFixtureReport(w_, fixture);
  // A negative report index means none was found for the fixture.
  if (report < 0) return;
  MatchReportScreen screen(w_, report, dataDir_, this);
  screen.exec();
}

void RoundScreen::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the table opens the current row's report; with no current row, currentRow is -1,
  // fixtureAt gives -1 and nothing opens. Other keys, and Enter elsewhere, keep the dialog's usual
  // handling.
  if (enter && focusWidget() == fixtures_) {
    OpenReport(fixtures_->currentRow());
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tornelio::ui
