/*
 * Builds a list of every club, sorted by name, and keeps "Transferir" enabled only while
 * editor::CanTransferTo accepts the selected club for the player's current club. Each item stores
 * its club index under Qt::UserRole, and chosenClub reads it back once the dialog is accepted. The
 * database is held by reference, so it must outlive the dialog.
 */
#include "ui/editor/transfer_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/player_edits.h"
#include "screens/editor/editor_choices.h"
#include "screens/editor/editor_model.h"
#include "ui/common/utf8_text.h"
#include "ui/editor/editor_widgets.h"

namespace tornelio::ui {

TransferDialog::TransferDialog(const editor::EditorDatabase& database, int fromClub,
                               const std::string& player, QWidget* parent)
    : QDialog(parent),
      database_(database),
      fromClub_(fromClub),
      clubs_(new QListWidget(this)),
      transfer_(new QPushButton(QStringLiteral("Transferir"), this)) {
  setWindowTitle(QStringLiteral("Transferir jogador"));
  StyleEditorDialog(this);
  auto* title = new QLabel(FromUtf8(screens::TransferTitle(player)), this);
  title->setStyleSheet(QStringLiteral("font-weight: bold;"));
  clubs_->setAccessibleName(FromUtf8(screens::TransferTitle(player)));
  for (const screens::EditorTeamRow& row :
       screens::ClubRows(database, screens::ClubListSort::kName)) {
    auto* item = new QListWidgetItem(FromUtf8(row.name + " (" + row.countryName + ")"), clubs_);
    // The row order follows the names, not the database, so the club is known by this stored team
    // index rather than by its row.
    item->setData(Qt::UserRole, row.team.index);
  }
  transfer_->setAccessibleName(QStringLiteral("Transferir"));
  transfer_->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
  cancel->setAccessibleName(QStringLiteral("Cancelar"));
  connect(clubs_, &QListWidget::currentRowChanged, this, &TransferDialog::UpdateButton);
  connect(transfer_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Runs once before anything is selected, so the button starts in whatever state CanTransferTo
  // gives for no choice (-1).
  UpdateButton();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(transfer_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(clubs_, 1);
  layout->addLayout(buttons);
  resize(360, 420);
}

int TransferDialog::chosenClub() const {
  const QListWidgetItem* item = clubs_->currentItem();
  // With no current item the result is -1, which is also what UpdateButton passes to
  // CanTransferTo.
  return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TransferDialog::UpdateButton() {
  transfer_->setEnabled(editor::CanTransferTo(database_, fromClub_, chosenClub()));
}

}  // namespace tornelio::ui
