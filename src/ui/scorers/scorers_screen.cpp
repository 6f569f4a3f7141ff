/*
 * Shows the top scorers in a modal table driven by a ScorersModel. Choosing an entry in the picker
 * bar updates the model and then calls Fill, which rebuilds every row from the model's Rows. Fill
 * also shows or hides the note and its link, following NoteShown. Each name cell stores the player
 * number under Qt::UserRole, so playerAt can read it back and a double-click can open that
 * player's history. OpenScorersScreen builds the screen on the stack and blocks in exec until it
 * closes.
 */
#include "ui/scorers/scorers_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/history/history_widgets.h"
#include "ui/player_history/player_history_screen.h"

namespace tornelio::ui {
namespace {

// Column indices used when Fill places cells; the header texts come from model_.Headers() by
// position, so both orders must agree.
struct ScorerColumn {
  enum : int { kPosition, kName, kClub, kGoals, kGames };
};

}  // namespace

// w_ is kept by reference, so the World must outlive the screen.
ScorersScreen::ScorersScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent), w_(w), dataDir_(dataDir), model_(w) {
  setWindowTitle(FromUtf8(screens::ScorersModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  // The first callback hands the picked item to the model and the second refills the table from
  // it.
  bar_ = new PickerBar(
      model_.Picker(), dataDir_, [this](int item) { model_.SelectEntry(item); }, [this] { Fill(); },
      this);
  table_ = MakeHistoryTable(FromUtf8(screens::ScorersModel::kTitle), model_.Headers(), this);
  // Name and club share the spare width; with last-section stretching off, the games column keeps
  // its own size.
  table_->horizontalHeader()->setSectionResizeMode(ScorerColumn::kName, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(ScorerColumn::kClub, QHeaderView::Stretch);
  table_->horizontalHeader()->setStretchLastSection(false);
  // The column is dropped, so a double-click anywhere on a line opens that line's player.
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row) { OpenPlayer(row); });

  note_ = new QLabel(FromUtf8(screens::ScorersModel::kNote), this);
  showAll_ = new QPushButton(FromUtf8(screens::ScorersModel::kShowAll), this);
  showAll_->setAccessibleName(FromUtf8(screens::ScorersModel::kShowAll));
  showAll_->setFlat(true);
  showAll_->setCursor(Qt::PointingHandCursor);
  showAll_->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  // Kept from becoming the default button, so Enter does not trigger the show-all link.
  showAll_->setAutoDefault(false);
  connect(showAll_, &QPushButton::clicked, this, [this] {
    model_.ShowAll();
    Fill();
  });

  auto* top = new QHBoxLayout;
  top->addWidget(bar_);
  top->addStretch(1);
  top->addWidget(MakeCloseButton(this));
  auto* noteLine = new QHBoxLayout;
  noteLine->addWidget(note_);
  noteLine->addWidget(showAll_);
  noteLine->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);
  layout->addLayout(noteLine);
  // Filled once here so the screen opens with rows; later fills come from the bar and the link.
  Fill();
  resize(640, 560);
}

int ScorersScreen::playerAt(int row) const {
  const QTableWidgetItem* item = table_->item(row, ScorerColumn::kName);
  // A missing item, for example a row past the end, gives 0, the same value as "no player".
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

void ScorersScreen::Fill() {
  // Headers are reapplied on each fill, so any change in model_.Headers() after a new selection
  // shows.
  SetColumnHeaders(table_, model_.Headers());
  const std::vector<screens::ScorerLine> rows = model_.Rows();
  // setRowCount drops rows past the new count and setItem replaces old cells, so a shorter list
  // leaves no stale lines.
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const screens::ScorerLine& line = rows[r];
    table_->setItem(r, ScorerColumn::kPosition, TextCell(FromUtf8(line.position), Qt::AlignRight));
    QTableWidgetItem* name = TextCell(FromUtf8(line.name), Qt::AlignLeft);
    // Read back by playerAt when a row is double-clicked.
    name->setData(Qt::UserRole, line.player);
    table_->setItem(r, ScorerColumn::kName, name);
    table_->setItem(r, ScorerColumn::kClub, TextCell(FromUtf8(line.club), Qt::AlignLeft));
    table_->setItem(r, ScorerColumn::kGoals, TextCell(QString::number(line.goals), Qt::AlignRight));
    table_->setItem(r, ScorerColumn::kGames, TextCell(QString::number(line.games), Qt::AlignRight));
  }
  // The note and its link always share one visibility.
  const bool note = model_.NoteShown();
  note_->setVisible(note);
  showAll_->setVisible(note);
}

void ScorersScreen::OpenPlayer(int row) {
  const int player = playerAt(row);
  // Rows without a player number (0) do nothing.
  if (player > 0) OpenPlayerHistory(w_, player, dataDir_, this);
}

void OpenScorersScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent) {
  ScorersScreen screen(w, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
