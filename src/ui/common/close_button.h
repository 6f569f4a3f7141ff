#pragma once
// The "X" button in the corner of the game's dialogs.
#include <QPushButton>

namespace tornelio::ui {

// "X", named "Fechar" for screen readers; it rejects `dialog` when that is a
// QDialog.
QPushButton* MakeCloseButton(QWidget* dialog);

}  // namespace tornelio::ui
