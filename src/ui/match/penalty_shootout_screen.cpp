/*
 * Shows a penalty shootout by mirroring a ShootoutBoard built for the match slot. The grid puts
 * side 1 in column 0 and side 2 in column 2, the "x" between them, and the title and winner rows
 * across all three columns. AddKick records a kick on the board and redraws only the kicking
 * side's table and score. Finish stores the winner's text and shows it. Side numbers are 1 and 2
 * and index the two-element arrays as side - 1.
 */
#include "ui/match/penalty_shootout_screen.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "ui/common/markup_label.h"
#include "ui/common/utf8_text.h"
#include "ui/match/penalty_screen_parts.h"

namespace tornelio::ui {
namespace {

// The large score starts at 0, and Refresh replaces it with the board's goal count after each
// kick.
QLabel* NewScoreLabel(QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("0"), parent);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPointSize(font.pointSize() + 18);
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white;"));
  return label;
}

// A read-only, unselectable two-column table of taker names and results; the name column stretches
// and the result column fits its text.
QTableWidget* NewKickTable(const QString& club, QWidget* parent) {
  auto* table = new QTableWidget(0, 2, parent);
  table->setAccessibleName(QStringLiteral("Cobranças - ") + club);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  return table;
}

}  // namespace

PenaltyShootoutScreen::PenaltyShootoutScreen(const World& w, int match,
                                             const std::filesystem::path& dataDir, QWidget* parent)
    : PenaltyDialog(parent), board_(w, match) {
  setWindowTitle(FromUtf8(kShootoutLabel));
  auto* title = new MarkupLabel(
      "<shad><FONT size=\"16\"><b>" + FromUtf8(kShootoutLabel) + "</b></FONT></shad>", this);
  title->setAlignment(Qt::AlignCenter);
  winner_ = new MarkupLabel(QString(), this);
  winner_->setAlignment(Qt::AlignCenter);
  winner_->setMinimumHeight(40);

  auto* layout = new QGridLayout(this);
  layout->addWidget(title, 0, 0, 1, 3);
  for (int side = 1; side <= 2; ++side) {
    const int column = side == 1 ? 0 : 2;
    scores_[side - 1] = NewScoreLabel(this);
    kicks_[side - 1] = NewKickTable(FromUtf8(board_.Name(side)), this);
    layout->addWidget(NewClubHeader(w, board_.Club(side), dataDir, this), 1, column);
    layout->addWidget(scores_[side - 1], 2, column);
    layout->addWidget(kicks_[side - 1], 3, column);
  }
  auto* versus = new QLabel(QStringLiteral("x"), this);
  versus->setStyleSheet(QStringLiteral("color: white; font-size: 20pt; font-weight: bold;"));
  layout->addWidget(versus, 2, 1, Qt::AlignCenter);
  layout->addWidget(winner_, 4, 0, 1, 3);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(2, 1);
  layout->setRowStretch(3, 1);
  resize(720, 440);
}

void PenaltyShootoutScreen::AddKick(const World& w, const ShootoutKick& kick) {
  board_.AddKick(w, kick);
  Refresh(kick.side);
}

void PenaltyShootoutScreen::Finish(const std::string& winnerText) {
  board_.Finish(winnerText);
  winner_->setMarkup("<shad><FONT size=\"16\"><b>" + FromUtf8(winnerText) + "</b></FONT></shad>");
}

// Rebuilds every row of the side's table from the board's lines, so the table always matches the
// board; each new item replaces the one at the same cell.
void PenaltyShootoutScreen::Refresh(int side) {
  const std::vector<screens::ShootoutLine>& lines = board_.Lines(side);
  QTableWidget* table = kicks_[side - 1];
  table->setRowCount(static_cast<int>(lines.size()));
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    table->setItem(i, 0, new QTableWidgetItem(FromUtf8(lines[i].taker)));
    auto* result = new QTableWidgetItem(FromUtf8(lines[i].result));
    // Green for a scored kick, red for a miss.
    result->setForeground(lines[i].scored ? QColor(0, 130, 0) : QColor(200, 0, 0));
    table->setItem(i, 1, result);
  }
  // Keeps the latest kick visible once the list outgrows the table.
  table->scrollToBottom();
  scores_[side - 1]->setText(QString::number(board_.Goals(side)));
}

}  // namespace tornelio::ui
