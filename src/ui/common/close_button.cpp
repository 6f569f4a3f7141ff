#include "ui/common/close_button.h"

#include <QDialog>

namespace tornelio::ui {

QPushButton* MakeCloseButton(QWidget* dialog) {
  auto* close = new QPushButton(QStringLiteral("X"), dialog);
  close->setAccessibleName(QStringLiteral("Fechar"));
  close->setToolTip(QStringLiteral("Fechar"));
  close->setAutoDefault(false);
  if (auto* d = qobject_cast<QDialog*>(dialog))
    QObject::connect(close, &QPushButton::clicked, d, &QDialog::reject);
  return close;
}

}  // namespace tornelio::ui
