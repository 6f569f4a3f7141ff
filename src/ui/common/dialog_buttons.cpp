/*
 * Builds the right-aligned row of a confirm button and a "Cancelar" button that dialogs place at
 * their bottom.
 */
#include "ui/common/dialog_buttons.h"

#include <QDialog>

#include "ui/common/named_button.h"

namespace tornelio::ui {

QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton* ok, const std::function<void()>& confirm) {
  auto* cancel = NamedButton(QStringLiteral("Cancelar"), dialog);
  // Copies `ok`'s current text, so the caller must set that text first.
  ok->setAccessibleName(ok->text());
  ok->setDefault(true);
  // The button does not close the dialog by itself; `confirm` decides whether to accept.
  QObject::connect(ok, &QPushButton::clicked, dialog, confirm);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  return buttons;
}

}  // namespace tornelio::ui
