/*
 * Gives each penalty screen application-wide modality and the shared background, and shows it
 * raised and active unless it is already visible.
 */
#include "ui/match/penalty_dialog.h"

#include "ui/common/background.h"

namespace tornelio::ui {

PenaltyDialog::PenaltyDialog(QWidget* parent) : QDialog(parent) {
  setWindowModality(Qt::ApplicationModal);
  ApplyBackground(this);
}

void PenaltyDialog::ShowModal() {
  if (isVisible()) return;
  show();
  raise();
  activateWindow();
}

}  // namespace tornelio::ui
