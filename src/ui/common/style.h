#pragma once
// The game's one look: fonts, colours and buttons, scaled on high-DPI screens.

class QApplication;

namespace tornelio::ui {

// Call before the QApplication exists: lets Qt scale every screen by the
// display's exact factor, so fixed layouts keep their proportions.
void PrepareHighDpi();

// Call before any widget exists: sets the style, palette, font and the
// button and list looks shared by every screen.
void ApplyGameStyle(QApplication& app);

}  // namespace tornelio::ui
