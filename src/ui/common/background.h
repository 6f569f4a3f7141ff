#pragma once
// The shared tiled background picture "img/f01.jpg" behind every screen.

#include <QPixmap>
#include <QWidget>

namespace tornelio::ui {

// Loads "img/f01.jpg" under `dataDir` once at start; a missing picture leaves
// the screens with their plain colour.
void LoadBackground(const QString& dataDir = QStringLiteral("."));

// The loaded picture (null when missing).
const QPixmap& BackgroundPixmap();

// Gives `widget` the tiled background through its palette.
void ApplyBackground(QWidget* widget);

}  // namespace tornelio::ui
