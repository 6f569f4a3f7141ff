/*
 * Holds one process-wide background pixmap: LoadBackground loads it, and ApplyBackground paints it
 * through a widget's palette.
 */
#include "ui/common/background.h"

#include <QDir>
#include <QPalette>

namespace tornelio::ui {
namespace {

// A function-local static, built on first call rather than at program start.
QPixmap& SharedBackground() {
  static QPixmap picture;
  return picture;
}

}  // namespace

void LoadBackground(const QString& dataDir) {
  // A missing or unreadable file gives a null pixmap.
  SharedBackground() = QPixmap(QDir(dataDir).filePath(QStringLiteral("img/f01.jpg")));
}

const QPixmap& BackgroundPixmap() {
  return SharedBackground();
}

void ApplyBackground(QWidget* widget) {
  // With no picture, the widget keeps its own palette untouched.
  if (BackgroundPixmap().isNull()) return;
  QPalette palette = widget->palette();
  // A pixmap brush tiles over the Window role, and autoFillBackground makes the widget paint it.
  palette.setBrush(QPalette::Window, QBrush(BackgroundPixmap()));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace tornelio::ui
