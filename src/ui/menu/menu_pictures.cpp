/*
 * Draws the menu's pictures with QPainter paths, polygons and gradients, loading no images.
 * DrawPitch, DrawBall and DrawMenuBadge each save the painter on entry and restore it on return,
 * so callers get the painter back as they passed it. DrawMenuBadge paints a shaded disc and then
 * the entry's icon inside a square of 0.58 of the disc's radius: the ball, the folder or the
 * shirt. The folder and shirt place every point as a fraction of their rectangle, so they scale
 * with the badge.
 */
#include "ui/menu/menu_pictures.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace tornelio::ui {
namespace {

const QColor kLightGrass(0x3f, 0x9b, 0x45);
const QColor kDarkGrass(0x34, 0x86, 0x3a);
const QColor kChalk(255, 255, 255, 170);
const QColor kGold(0xf9, 0xc8, 0x2b);

// Points are evenly spaced by 2π / sides from startAngle; with Qt's y axis pointing down, an angle
// of -π/2 puts the first point straight above the centre, and five sides give one point every 72
// degrees.
QPolygonF RegularPolygon(const QPointF& centre, double radius, int sides, double startAngle) {
  QPolygonF polygon;
  for (int i = 0; i < sides; ++i) {
    const double a = startAngle + 2 * std::numbers::pi * i / sides;
    polygon << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
  }
  return polygon;
}

void DrawFolder(QPainter& painter, const QRectF& r) {
  QPainterPath back;
  // The back panel's tab runs from the left edge to 38% at 15% height, then slopes down to 48% at
  // 28%, where the rest of the back starts.
  back.moveTo(r.left(), r.top() + r.height() * 0.15);
  back.lineTo(r.left() + r.width() * 0.38, r.top() + r.height() * 0.15);
  back.lineTo(r.left() + r.width() * 0.48, r.top() + r.height() * 0.28);
  back.lineTo(r.right(), r.top() + r.height() * 0.28);
  back.lineTo(r.right(), r.bottom());
  back.lineTo(r.left(), r.bottom());
  back.closeSubpath();
  painter.setPen(QPen(QColor(0x6d, 0x4c, 0x10), 1.5));
  painter.setBrush(QColor(0xe0, 0xa8, 0x2e));
  painter.drawPath(back);
  // A saved-game sheet sticking out of the folder.
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.2, r.width() * 0.64,
                          r.height() * 0.45));
  // The front flap is drawn after the sheet, so it covers the sheet's lower part; it narrows by 6%
  // of the width on each side at the bottom.
  painter.setBrush(QColor(0xf6, 0xc3, 0x4a));
  QPainterPath front;
  front.moveTo(r.left(), r.top() + r.height() * 0.42);
  front.lineTo(r.right(), r.top() + r.height() * 0.42);
  front.lineTo(r.right() - r.width() * 0.06, r.bottom());
  front.lineTo(r.left() + r.width() * 0.06, r.bottom());
  front.closeSubpath();
  painter.drawPath(front);
}

void DrawShirt(QPainter& painter, const QRectF& r) {
  const double w = r.width();
  const double h = r.height();
  QPainterPath shirt;
  shirt.moveTo(r.left() + w * 0.32, r.top());
  shirt.lineTo(r.left() + w * 0.68, r.top());
  // The outline runs clockwise from the left of the neck: right sleeve, right armpit, body, left
  // armpit, left sleeve.
  shirt.lineTo(r.right(), r.top() + h * 0.2);
  shirt.lineTo(r.right() - w * 0.1, r.top() + h * 0.42);
  shirt.lineTo(r.left() + w * 0.78, r.top() + h * 0.35);
  shirt.lineTo(r.left() + w * 0.78, r.bottom());
  shirt.lineTo(r.left() + w * 0.22, r.bottom());
  shirt.lineTo(r.left() + w * 0.22, r.top() + h * 0.35);
  shirt.lineTo(r.left() + w * 0.1, r.top() + h * 0.42);
  shirt.lineTo(r.left(), r.top() + h * 0.2);
  shirt.closeSubpath();
  painter.setPen(QPen(QColor(0x7f, 0x00, 0x00), 1.5));
  painter.setBrush(QColor(0xd3, 0x2f, 0x2f));
  painter.drawPath(shirt);
  // The central white stripe's pen is 8% of the shirt's width.
  painter.setPen(QPen(Qt::white, w * 0.08));
  painter.drawLine(QPointF(r.center().x(), r.top() + h * 0.05),
                   QPointF(r.center().x(), r.bottom()));
  // The editor's pencil across the shirt.
  painter.save();
  painter.translate(r.left() + w * 0.72, r.top() + h * 0.72);
  painter.rotate(-45);
  painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
  painter.setBrush(QColor(0xff, 0xd5, 0x4f));
  // In the rotated frame the body runs from -0.35 to 0.2 of the width and the tip from 0.2 to
  // 0.32, all centred on the pencil's axis.
  painter.drawRect(QRectF(-w * 0.35, -h * 0.07, w * 0.55, h * 0.14));
  painter.setBrush(QColor(0xf5, 0xde, 0xb3));
  painter.drawPolygon(
      QPolygonF{QPointF(w * 0.2, -h * 0.07), QPointF(w * 0.32, 0), QPointF(w * 0.2, h * 0.07)});
  painter.restore();
}

}  // namespace

void DrawPitch(QPainter& painter, const QRectF& area) {
  painter.save();
  // Stripes alternate starting with light grass; each is filled one pixel wider than its share so
  // rounding leaves no gaps between them.
  const int stripes = 9;
  const double stripe = area.width() / stripes;
  for (int i = 0; i < stripes; ++i) {
    painter.fillRect(QRectF(area.left() + i * stripe, area.top(), stripe + 1, area.height()),
                     i % 2 ? kDarkGrass : kLightGrass);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kChalk, 2));
  painter.setBrush(Qt::NoBrush);
  // The markings sit 10 pixels inside the area on every side.
  const QRectF field = area.adjusted(10, 10, -10, -10);
  painter.drawRect(field);
  painter.drawLine(QPointF(field.center().x(), field.top()),
                   QPointF(field.center().x(), field.bottom()));
  // The centre circle's radius is 18% of the field's height; the boxes are 55% of its height and
  // 13% of its width, centred vertically.
  painter.drawEllipse(field.center(), field.height() * 0.18, field.height() * 0.18);
  const double boxHeight = field.height() * 0.55;
  const double boxWidth = field.width() * 0.13;
  const double boxTop = field.center().y() - boxHeight / 2;
  painter.drawRect(QRectF(field.left(), boxTop, boxWidth, boxHeight));
  painter.drawRect(QRectF(field.right() - boxWidth, boxTop, boxWidth, boxHeight));
  painter.restore();
}

void DrawBall(QPainter& painter, const QPointF& centre, double radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Moving the gradient's centre up and left by 0.35 of the radius lights the ball from that side.
  QRadialGradient shade(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
  shade.setColorAt(0, Qt::white);
  shade.setColorAt(1, QColor(0xb8, 0xb8, 0xb8));
  // The outline is 5% of the radius but never thinner than one pixel.
  painter.setPen(QPen(QColor(0x22, 0x22, 0x22), std::max(1.0, radius * 0.05)));
  painter.setBrush(shade);
  painter.drawEllipse(centre, radius, radius);
  // A central pentagon and the seams to five cut-off patches at the rim.
  const double up = -std::numbers::pi / 2;
  const QPolygonF pentagon = RegularPolygon(centre, radius * 0.36, 5, up);
  const QPolygonF rim = RegularPolygon(centre, radius * 0.82, 5, up);
  // The seams are drawn before the pentagon is filled, so the pentagon covers their inner ends.
  for (int i = 0; i < 5; ++i)
    painter.drawLine(pentagon[i], rim[i]);
  painter.setBrush(QColor(0x1a, 0x1a, 0x1a));
  painter.drawPolygon(pentagon);
  QPainterPath clip;
  clip.addEllipse(centre, radius, radius);
  // Clipping to the ball cuts the outer patches off at the rim.
  painter.setClipPath(clip);
  for (int i = 0; i < 5; ++i) {
    // Each patch centre is 1.22 times as far out as its rim point, so the patch straddles the
    // ball's edge and the clip leaves only part of it.
    const QPointF outer = centre + (rim[i] - centre) * 1.22;
    painter.drawPolygon(
        RegularPolygon(outer, radius * 0.3, 5, up + std::numbers::pi / 5 * (2 * i)));
  }
  painter.restore();
}

void DrawMenuBadge(QPainter& painter, const QRectF& area, MenuPicture picture, bool highlighted) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre = area.center();
  // Half the shorter side minus 2 keeps the outline inside the area: a 78-pixel square gives a
  // radius of 37.
  const double radius = std::min(area.width(), area.height()) / 2 - 2;
  QRadialGradient disc(centre - QPointF(0, radius * 0.4), radius * 1.3);
  // The highlighted variant turns the disc gold and draws a thicker white outline.
  disc.setColorAt(0, highlighted ? QColor(0xff, 0xf3, 0xc4) : QColor(0xf1, 0xf8, 0xe9));
  disc.setColorAt(1, highlighted ? kGold : QColor(0xa5, 0xd6, 0xa7));
  painter.setPen(QPen(highlighted ? Qt::white : QColor(0x1b, 0x5e, 0x20), highlighted ? 3 : 2));
  painter.setBrush(disc);
  painter.drawEllipse(centre, radius, radius);
  // For a radius of 37, inner is about 21.5, so the icon square is about 43 pixels across.
  const double inner = radius * 0.58;
  const QRectF icon(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
  switch (picture) {
    case MenuPicture::kNewGame:
      DrawBall(painter, centre, inner);
      break;
    case MenuPicture::kLoadGame:
      DrawFolder(painter, icon);
      break;
    case MenuPicture::kEditor:
      DrawShirt(painter, icon);
      break;
  }
  painter.restore();
}

}  // namespace tornelio::ui
