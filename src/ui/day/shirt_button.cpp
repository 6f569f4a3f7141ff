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

constexpr int kWidth = 96;
constexpr int kHeight = 78;
constexpr int kShirtSize = 34;

// A plain shirt outline for a club without a shirt picture.
void DrawPlainShirt(QPainter& p, const QRectF& r, bool empty) {
  QPainterPath path;
  const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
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
  p.setBrush(empty ? QColor(255, 255, 255, 60) : QColor(230, 230, 230));
  p.drawPath(path);
}

}  // namespace

int DraggedPlayer(const QMimeData* mime) {
  if (!mime || !mime->hasFormat(kPlayerMime)) return 0;
  return mime->data(kPlayerMime).toInt();
}

ShirtButton::ShirtButton(int index, QPixmap shirt, QWidget* parent)
    : QToolButton(parent), index_(index), picture_(std::move(shirt)) {
  setAcceptDrops(true);
  setFocusPolicy(Qt::StrongFocus);
  setAutoRaise(true);
  setFixedSize(sizeHint());
}

QSize ShirtButton::sizeHint() const {
  return {kWidth, kHeight};
}

void ShirtButton::setShirt(const screens::Shirt& shirt, const QString& accessibleLabel) {
  shirt_ = shirt;
  setAccessibleName(accessibleLabel);
  setToolTip(shirt.player > 0
                 ? FromUtf8(shirt.tooltip) +
                       (shirt.improvised.empty() ? QString() : "\n" + FromUtf8(shirt.improvised))
                 : accessibleLabel);
  update();
}

void ShirtButton::setInteractive(bool on) {
  interactive_ = on;
  setAcceptDrops(on);
}

void ShirtButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (hasFocus() || isDown()) {
    p.setPen(QPen(QColor(0xf9, 0xa8, 0x25), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
  }
  const QRectF shirtRect((width() - kShirtSize) / 2.0, 2, kShirtSize, kShirtSize);
  const bool empty = shirt_.player <= 0;
  if (!picture_.isNull() && !empty)
    p.drawPixmap(shirtRect.toRect(), picture_);
  else
    DrawPlainShirt(p, shirtRect, empty);
  QFont font = p.font();
  if (!empty) {
    font.setBold(true);
    font.setPointSizeF(9);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(shirtRect.adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
               QString::number(shirt_.number));
  }
  font.setBold(true);
  font.setPointSizeF(7.5);
  p.setFont(font);
  const QRectF nameRect(0, kShirtSize + 2, width(), 14);
  const QString name = empty ? QString() : FromUtf8(shirt_.name) + " " + FromUtf8(shirt_.energy);
  p.setPen(QColor(0, 0, 0, 160));
  p.drawText(nameRect.translated(1, 1), Qt::AlignHCenter,
             p.fontMetrics().elidedText(name, Qt::ElideRight, width()));
  p.setPen(Qt::white);
  p.drawText(nameRect, Qt::AlignHCenter, p.fontMetrics().elidedText(name, Qt::ElideRight, width()));
  if (!shirt_.improvised.empty()) {
    font.setBold(false);
    font.setPointSizeF(7);
    p.setFont(font);
    p.setPen(QColor(FromUtf8(kImprovisedColour)));
    const QString mark = FromUtf8(shirt_.improvised);
    p.drawText(QRectF(0, kShirtSize + 16, width(), 26), Qt::AlignHCenter | Qt::TextWordWrap, mark);
  }
}

void ShirtButton::mousePressEvent(QMouseEvent* event) {
  pressAt_ = event->position().toPoint();
  QToolButton::mousePressEvent(event);
}

void ShirtButton::mouseMoveEvent(QMouseEvent* event) {
  const bool dragging = (event->buttons() & Qt::LeftButton) &&
                        (event->position().toPoint() - pressAt_).manhattanLength() >=
                            QApplication::startDragDistance();
  if (!interactive_ || !dragging || shirt_.player <= 0) {
    QToolButton::mouseMoveEvent(event);
    return;
  }
  setDown(false);
  auto* mime = new QMimeData;
  mime->setData(kPlayerMime, QByteArray::number(shirt_.player));
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  drag->setPixmap(grab());
  drag->exec(Qt::MoveAction);
}

void ShirtButton::keyPressEvent(QKeyEvent* event) {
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
  if (player <= 0) return;
  event->acceptProposedAction();
  emit playerDropped(player, index_);
}

}  // namespace tornelio::ui
