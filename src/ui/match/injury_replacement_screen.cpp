/*
 * Builds the injury replacement dialog from the view the screens layer derives from the world and
 * the request: a title, a prompt, a table of candidate players and one button. Clicking the button
 * or double-clicking a row accepts the dialog, and the caller then reads selected() for the chosen
 * player.
 */
#include "ui/match/injury_replacement_screen.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "screens/penalties/taker_rows.h"
#include "ui/common/markup_label.h"
#include "ui/common/utf8_text.h"
#include "ui/match/penalty_taker_table.h"

namespace tornelio::ui {

InjuryReplacementScreen::InjuryReplacementScreen(const World& w,
                                                 const InjuryReplacementRequest& request,
                                                 QWidget* parent)
    : PenaltyDialog(parent), button_(new QPushButton(this)) {
  const screens::ReplacementView view = screens::BuildReplacementView(w, request);
  setWindowTitle(QStringLiteral("Contusão"));
  auto* title = new MarkupLabel(
      "<shad><FONT size=\"12\"><b>" + FromUtf8(view.title) + "</b></FONT></shad>", this);
  auto* prompt = new MarkupLabel("<shad>" + FromUtf8(view.prompt) + "</shad>", this);

  list_ = NewTakerTable(TakerColumns::kReplacement, FromUtf8(view.prompt), this);
  FillTakerTable(list_, TakerColumns::kReplacement, view.rows);
  // With no candidate rows the table is disabled, and the last line of the constructor puts focus
  // on the button instead, so Enter simply closes the dialog.
  list_->setEnabled(!view.rows.empty());

  button_->setText(FromUtf8(view.button));
  button_->setAccessibleName(FromUtf8(view.button));
  button_->setDefault(true);
  connect(button_, &QPushButton::clicked, this, &QDialog::accept);
  connect(list_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(prompt);
  layout->addWidget(list_, 1);
  layout->addWidget(button_, 0, Qt::AlignRight);
  resize(460, 360);
  (view.rows.empty() ? static_cast<QWidget*>(button_) : list_)->setFocus();
}

int InjuryReplacementScreen::selected() const {
  // The player is resolved by the shared taker-table helper from the table's current row.
  return SelectedPlayer(list_);
}

}  // namespace tornelio::ui
