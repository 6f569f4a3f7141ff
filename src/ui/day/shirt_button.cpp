/*
 * Draws a lineup shirt button: the club's shirt picture or a plain outline, the shirt number, and
 * captions for the name, the energy and an off-pitch or improvised mark. Its state comes from a
 * screens::Shirt given by setShirt. When interactive, the button is both a drag source and a drop
 * target for player indices in the kPlayerMime format, which DraggedPlayer reads back. It also
 * emits removeRequested on Delete or Backspace. Both signals carry the button's own slot index.
 */
#include "ui/day/shirt_button.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "matchday/lineup_screen.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

constexpr int kWidth = 104;
constexpr int kHeight = 86;  // shirt, name, energy and two lines of the mark
constexpr int kShirtSize = 34;
constexpr int kLineHeight = 13;

// Centred bold text, white with a shadow: one line elided to the button's
// width, or word-wrapped over `lines` lines.
void DrawCaption(QPainter& p, const QString& text, double top, double size, const QColor& colour,
                 int lines = 1) {
  QFont font = p.font();
  font.setBold(true);
  font.setPointSizeF(size);
  p.setFont(font);
  // The width comes from the paint device, which is the button, so captions are fitted to the
  // button's width.
  const double width = p.device()->width();
  const QRectF rect(0, top, width, kLineHeight * lines);
  const int flags = Qt::AlignHCenter | (lines > 1 ? Qt::TextWordWrap : 0);
  // Single lines are elided with an ellipsis to fit the width. Multi-line text is word-wrapped
  // instead.
  const QString shown =
      lines > 1 ? text : p.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(width));
  // Only white text gets a shadow, drawn 1 pixel down and to the right in translucent black.
  if (colour == Qt::white) {
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(rect.translated(1, 1), flags, shown);
  }
  p.setPen(colour);
  p.drawText(rect, flags, shown);
}

// A plain shirt outline for a club without a shirt picture.
void DrawPlainShirt(QPainter& p, const QRectF& r, bool empty) {
  QPainterPath path;
  const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
  // The outline's corners are fractions of the rectangle: collar, sleeves, and a body running from
  // 22% to 78% of the width, down to the bottom edge.
  path.moveTo(x + w * 0.3, y);
  path.lineTo(x, y + h * 0.2);
  path.lineTo(x + w * 0.12, y + h * 0.42);
  path.lineTo(x + w * 0.22, y + h * 0.36);
  path.lineTo(x + w * 0.22, y + h);
  path.lineTo(x + w * 0.78, y + h);
  path.lineTo(x + w * 0.78, y + h * 0.36);
  path.lineTo(x + w * 0.88, y + h * 0.42);
  path.lineTo(x + w, y + h * 0.2);
  path.lineTo(x + w * 0.7, y);
  path.closeSubpath();
  p.setPen(QPen(QColor(20, 40, 20), 1));
  // An empty slot is drawn as a faint translucent shirt, and a filled slot without a picture as a
  // light grey one.
  p.setBrush(empty ? QColor(255, 255, 255, 60) : QColor(230, 230, 230));
  p.drawPath(path);
}

}  // namespace

int DraggedPlayer(const QMimeData* mime) {
  // Returns 0 when there is no data or the format differs, and toInt also gives 0 for non-numeric
  // text. Callers therefore treat only values above 0 as players.
  if (!mime || !mime->hasFormat(kPlayerMime)) return 0;
  return mime->data(kPlayerMime).toInt();
}

ShirtButton::ShirtButton(int index, QPixmap shirt, QWidget* parent)
    : QToolButton(parent), index_(index), picture_(std::move(shirt)) {
  setAcceptDrops(true);
  setFocusPolicy(Qt::StrongFocus);
  setAutoRaise(true);
  // The fixed 104 by 86 size is what the pitch uses to centre the button on its point.
  setFixedSize(sizeHint());
}

QSize ShirtButton::sizeHint() const {
  return {kWidth, kHeight};
}

void ShirtButton::setShirt(const screens::Shirt& shirt, const QString& accessibleLabel) {
  shirt_ = shirt;
  setAccessibleName(accessibleLabel);
  // A filled slot shows the model's tooltip, plus the improvised note on a second line when there
  // is one. An empty slot shows its accessible label.
  setToolTip(shirt.player > 0
                 ? FromUtf8(shirt.tooltip) +
                       (shirt.improvised.empty() ? QString() : "\n" + FromUtf8(shirt.improvised))
                 : accessibleLabel);
  update();
}

void ShirtButton::setPicture(QPixmap picture) {
  picture_ = std::move(picture);
  update();
}

void ShirtButton::setInteractive(bool on) {
  interactive_ = on;
  setAcceptDrops(on);
}

void ShirtButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // An orange rounded frame marks keyboard focus or a pressed button.
  if (hasFocus() || isDown()) {
    p.setPen(QPen(QColor(0xf9, 0xa8, 0x25), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
  }
  const QRectF shirtRect((width() - kShirtSize) / 2.0, 2, kShirtSize, kShirtSize);
  const bool empty = shirt_.player <= 0;
  // An off-pitch player is drawn at 40% opacity. Opacity is restored before the captions are
  // drawn, so they stay solid.
  if (shirt_.offPitch) p.setOpacity(0.4);
  // An empty slot always gets the drawn outline, even when a picture is set.
  if (!picture_.isNull() && !empty)
    p.drawPixmap(shirtRect.toRect(), picture_);
  else
    DrawPlainShirt(p, shirtRect, empty);
  p.setOpacity(1);
  if (shirt_.number > 0)  // 0: the player wears no number
    DrawCaption(p, QString::number(shirt_.number), shirtRect.top() + 8, 9, Qt::black);
  if (empty) return;
  double top = kShirtSize + 2;
  // An empty name or energy line is skipped without leaving a gap, so the mark moves up.
  for (const std::string& line : {shirt_.name, shirt_.energy}) {
    if (line.empty()) continue;
    DrawCaption(p, FromUtf8(line), top, 7.5, Qt::white);
    top += kLineHeight;
  }
  // The off-pitch mark takes precedence, so an improvised note is drawn only for a player on the
  // pitch.
  if (shirt_.offPitch)
    DrawCaption(p, QString::fromUtf8(screens::kOffPitchMark), top, 6.5, QColor(0xff, 0x50, 0x50));
  else if (!shirt_.improvised.empty())
    DrawCaption(p, FromUtf8(shirt_.improvised), top, 6.5, QColor(FromUtf8(kImprovisedColour)), 2);
}

void ShirtButton::mousePressEvent(QMouseEvent* event) {
  // The press point is kept to measure how far the mouse has moved before a drag starts.
  pressAt_ = event->position().toPoint();
  QToolButton::mousePressEvent(event);
}

void ShirtButton::mouseMoveEvent(QMouseEvent* event) {
  // A drag starts only while the left button is held and the Manhattan distance moved reaches the
  // platform's drag distance. For example, a move from (10,10) to (14,13) counts as 7.
  const bool dragging = (event->buttons() & Qt::LeftButton) &&
                        (event->position().toPoint() - pressAt_).manhattanLength() >=
                            QApplication::startDragDistance();
  if (!interactive_ || !dragging || shirt_.player <= 0) {
    QToolButton::mouseMoveEvent(event);
    return;
  }
  // The button's pressed look is cleared so it does not stay down after the drag.
  setDown(false);
  auto* mime = new QMimeData;
  mime->setData(kPlayerMime, QByteArray::number(shirt_.player));
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  // The drag image is a snapshot of the button as currently drawn.
  drag->setPixmap(grab());
  // exec runs until the drop ends. What happens to the player is decided by the target's signal,
  // not by this button.
  drag->exec(Qt::MoveAction);
}

void ShirtButton::keyPressEvent(QKeyEvent* event) {
  // Delete and Backspace clear the slot only when the button is interactive. Otherwise the keys
  // get the normal button handling.
  if (interactive_ && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
    emit removeRequested(index_);
    return;
  }
  QToolButton::keyPressEvent(event);
}

void ShirtButton::dragEnterEvent(QDragEnterEvent* event) {
  if (interactive_ && DraggedPlayer(event->mimeData()) > 0) event->acceptProposedAction();
}

void ShirtButton::dropEvent(QDropEvent* event) {
  const int player = DraggedPlayer(event->mimeData());
  // A drop reaches this handler only after dragEnterEvent accepted it, which requires the button
  // to be interactive and the player to be positive.
  if (player <= 0) return;
  event->acceptProposedAction();
  emit playerDropped(player, index_);
}

}  // namespace tornelio::ui
