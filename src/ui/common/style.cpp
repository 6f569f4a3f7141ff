/*
 * Sets the application's whole look: a green palette, one font, and a style sheet for buttons,
 * group boxes, lists and tooltips, all on the Fusion style. PrepareHighDpi must run before the
 * QApplication is built, because the rounding policy is read then. ApplyGameStyle runs on the
 * built application before any widget exists.
 */
#include "ui/common/style.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QStyleFactory>

namespace tornelio::ui {
namespace {

// Pitch greens with white text; light panels for lists and boxes so long
// tables stay readable.
QPalette GamePalette() {
  // Starts from a default palette, so any role not set here keeps its default colour.
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x1f, 0x5e, 0x2e));
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, QColor(0xf7, 0xf9, 0xf4));
  p.setColor(QPalette::AlternateBase, QColor(0xe6, 0xef, 0xe0));
  p.setColor(QPalette::Text, QColor(0x10, 0x20, 0x10));
  p.setColor(QPalette::Button, QColor(0x2e, 0x7d, 0x32));
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(0xf9, 0xa8, 0x25));
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfd, 0xe7));
  p.setColor(QPalette::ToolTipText, Qt::black);
  p.setColor(QPalette::PlaceholderText, QColor(0x70, 0x80, 0x70));
  // setColor without a group sets every group, so these disabled colours must come after the
  // general ones or they would be overwritten.
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xb0, 0xc4, 0xb0));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xb0, 0xc4, 0xb0));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x90, 0x90, 0x90));
  return p;
}

// Rounded gradient buttons, like a scoreboard's, and bold group titles.
constexpr const char* kStyleSheet = R"(
QPushButton {
  color: white;
  font-weight: bold;
  border: 1px solid #0d3b16;
  border-radius: 5px;
  padding: 4px 14px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4caf50, stop:0.5 #2e7d32, stop:1 #1b5e20);
}
QPushButton:hover {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #66bb6a, stop:0.5 #388e3c, stop:1 #2e7d32);
  border-color: #f9a825;
}
QPushButton:pressed {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1b5e20, stop:1 #2e7d32);
}
QPushButton:disabled {
  color: #a5bfa7;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6d8a70, stop:1 #4e6b51);
  border-color: #3e5641;
}
QGroupBox {
  color: white;
  font-weight: bold;
  border: 1px solid rgba(255, 255, 255, 120);
  border-radius: 6px;
  margin-top: 10px;
  padding-top: 6px;
  background: rgba(0, 0, 0, 60);
}
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QListWidget, QTreeWidget, QTableWidget, QLineEdit, QComboBox {
  color: #102010;
}
QComboBox QAbstractItemView { color: #102010; background: #f7f9f4; }
QToolTip { color: black; }
)";

}  // namespace

void PrepareHighDpi() {
  // PassThrough keeps fractional factors such as 1.25 instead of rounding them to a whole number.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void ApplyGameStyle(QApplication& app) {
  // Fusion draws with the palette on every platform, so the colours below look the same
  // everywhere.
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  app.setPalette(GamePalette());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(9);
  app.setFont(font);
  // The style sheet goes on last, and for the widgets it names, its rules take the place of the
  // palette colours.
  app.setStyleSheet(QString::fromLatin1(kStyleSheet));
}

}  // namespace tornelio::ui
