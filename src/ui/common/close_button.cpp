/*
 * Makes the corner close button and the title row that puts it beside a large heading at the top
 * of a dialog.
 */
#include "ui/common/close_button.h"

#include <QDialog>
#include <QLabel>

namespace tornelio::ui {

QPushButton* MakeCloseButton(QWidget* dialog) {
  auto* close = new QPushButton(QStringLiteral("X"), dialog);
  close->setAccessibleName(QStringLiteral("Fechar"));
  close->setToolTip(QStringLiteral("Fechar"));
  // Not auto-default, so Enter triggers the dialog's default button instead of closing it.
  close->setAutoDefault(false);
  // For a widget that is not a QDialog, the button comes back unconnected.
  if (auto* d = qobject_cast<QDialog*>(dialog))
    QObject::connect(close, &QPushButton::clicked, d, &QDialog::reject);
  return close;
}

QHBoxLayout* MakeTitleRow(QWidget* dialog) {
  // Reads windowTitle() once, so the title must be set before this row is built; later title
  // changes do not show here.
  auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(dialog->windowTitle()), dialog);
  QFont big = heading->font();
  big.setPointSize(big.pointSize() + 4);
  heading->setFont(big);
  auto* row = new QHBoxLayout;
  // The heading's stretch pushes the X to the right edge.
  row->addWidget(heading, 1);
  row->addWidget(MakeCloseButton(dialog));
  return row;
}

}  // namespace tornelio::ui
