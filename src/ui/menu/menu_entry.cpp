/*
 * A button drawn by hand: a badge from DrawMenuBadge centred at the top and its text, shadowed, in
 * a band below. One flag, on while the entry is under the mouse, focused or pressed, switches both
 * the badge's variant and the text colour.
 */
#include "ui/menu/menu_entry.h"

#include <QKeyEvent>
#include <QPainter>

namespace tornelio::ui {
namespace {

constexpr int kBadgeSize = 78;
constexpr int kLabelHeight = 26;

}  // namespace

MenuEntry::MenuEntry(MenuPicture picture, const QString& label, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
  setText(label);
  setCursor(Qt::PointingHandCursor);
  // Without hover events the widget is not repainted as the mouse enters and leaves, so the
  // highlight would lag.
  setAttribute(Qt::WA_Hover);
  QFont font = this->font();
  font.setBold(true);
  font.setPointSize(11);
  setFont(font);
}

QSize MenuEntry::sizeHint() const {
  // The width is the badge plus 8 (86) or the text plus 16, whichever is wider; the height is 78 +
  // 26 + 6 = 110.
  const int labelWidth = fontMetrics().horizontalAdvance(text()) + 16;
  return {std::max(kBadgeSize + 8, labelWidth), kBadgeSize + kLabelHeight + 6};
}

void MenuEntry::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool highlighted = underMouse() || hasFocus() || isDown();
  const QRectF badge((width() - kBadgeSize) / 2.0, 0, kBadgeSize, kBadgeSize);
  DrawMenuBadge(painter, badge, picture_, highlighted);

  const QRectF label(0, kBadgeSize + 4, width(), kLabelHeight);
  painter.setFont(font());
  painter.setPen(QColor(0, 0, 0, 170));
  painter.drawText(label.translated(1.5, 1.5), Qt::AlignCenter, text());
  painter.setPen(highlighted ? QColor(0xff, 0xe0, 0x82) : Qt::white);
  painter.drawText(label, Qt::AlignCenter, text());
}

void MenuEntry::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // animateClick shows the press and then emits clicked, as a mouse click would.
    animateClick();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace tornelio::ui
