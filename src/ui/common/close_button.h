#pragma once
// The "X" button in the corner of the game's dialogs, and the title row
// that holds it.
#include <QHBoxLayout>
#include <QPushButton>

namespace tornelio::ui {

// "X", named "Fechar" for screen readers; it rejects `dialog` when that is a
// QDialog.
QPushButton* MakeCloseButton(QWidget* dialog);

// The top row of a full screen: its window title as a large bold heading,
// and the "X" button.
QHBoxLayout* MakeTitleRow(QWidget* dialog);

}  // namespace tornelio::ui
