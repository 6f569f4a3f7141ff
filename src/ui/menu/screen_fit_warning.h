#pragma once
// The warning shown when the game's largest screens cannot fit on the
// display. Our layouts scale with the display, so only a display too small
// for them gets it.

#include <QSize>

class QWidget;

namespace tornelio::ui {

// The size, in device-independent pixels, the largest screens need.
inline constexpr QSize kLargestScreenSize{800, 600};

// True when `available` (the screen's usable area) cannot hold the largest
// screens.
bool ScreenTooSmall(const QSize& available);

// Shows the warning window titled "Tornelio 2010" with its "OK" button; at
// most once per run.
void ShowScreenFitWarningOnce(QWidget* parent);

}  // namespace tornelio::ui
