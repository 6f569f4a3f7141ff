/*
 * Shows one transfer-history model as a modal dialog with a bold heading, a sub-title, an optional
 * club selector and a read-only grid holding one row per model row. The constructor builds the
 * widgets and layout once, then calls Fill. After that, each change of the selector passes the new
 * index to the model and calls Fill again, which rebuilds the sub-title and every cell from the
 * model. OpenTransferHistory runs the dialog and returns only when it closes.
 */
#include "ui/transfer_history/transfer_history_screen.h"

#include <QComboBox>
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

namespace tornelio::ui {

TransferHistoryScreen::TransferHistoryScreen(const World& w, screens::TransferHistoryMode mode,
                                             int club, QWidget* parent)
    : QDialog(parent),
      model_(w, mode, club),
      subtitle_(new QLabel(this)),
      clubs_(new QComboBox(this)),
      table_(new QTableWidget(this)) {
  const QString title = FromUtf8(model_.Title());
  setWindowTitle(title);
  setModal(true);
  ApplyBackground(this);

  for (const screens::TransferHistoryChoice& c : model_.Choices())
    clubs_->addItem(FromUtf8(c.name));
  clubs_->setAccessibleName(QStringLiteral("Clube"));
  clubs_->setVisible(model_.SelectorShown());
  // The current index is set before the signal is connected, so the starting choice calls neither
  // Choose nor Fill; the single Fill at the end of the constructor draws it.
  clubs_->setCurrentIndex(model_.ChoiceIndex());
  connect(clubs_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.Choose(index);
    Fill();
  });

  // The title taken from the model above names the window, the grid and the heading, so all three
  // always agree.
  table_->setAccessibleName(title);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);
  table_->setAlternatingRowColors(true);

  QPushButton* close = MakeCloseButton(this);

  auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title), this);
  QFont big = heading->font();
  big.setPointSize(big.pointSize() + 4);
  heading->setFont(big);
  QFont bold = subtitle_->font();
  bold.setBold(true);
  subtitle_->setFont(bold);
  auto* top = new QHBoxLayout;
  top->addWidget(heading, 1);
  top->addWidget(close);
  auto* line = new QHBoxLayout;
  line->addWidget(subtitle_, 1);
  line->addWidget(clubs_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(line);
  layout->addWidget(table_, 1);
  resize(820, 560);
  Fill();
}

void TransferHistoryScreen::Fill() {
  subtitle_->setText(FromUtf8(model_.Subtitle()));
  const std::vector<std::string> headers = model_.Headers();
  const auto rows = model_.Rows();
  table_->clearContents();
  SetColumnHeaders(table_, headers);
  table_->setRowCount(static_cast<int>(rows.size()));
  // Column 4 holds the value and is right-aligned; every other column is left-aligned. A row with
  // fewer cells than headers leaves its last cells empty, since clearContents emptied them first.
  const int valueColumn = 4;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
      table_->setItem(
          r, c, TextCell(FromUtf8(rows[r][c]), c == valueColumn ? Qt::AlignRight : Qt::AlignLeft));
  QHeaderView* h = table_->horizontalHeader();
  h->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Columns 1 to 3 share the spare width and the rest fit their contents. With six headers,
  // columns 0, 4 and 5 fit and 1, 2 and 3 stretch; with two headers only column 1 stretches.
  for (int c = 1; c < static_cast<int>(headers.size()) && c < valueColumn; ++c)
    h->setSectionResizeMode(c, QHeaderView::Stretch);
}

void OpenTransferHistory(const World& w, screens::TransferHistoryMode mode, int club,
                         QWidget* parent) {
  // The dialog lives on the stack, so it is destroyed as soon as exec returns after the user
  // closes it.
  TransferHistoryScreen(w, mode, club, parent).exec();
}

}  // namespace tornelio::ui
