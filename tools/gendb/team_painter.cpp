/*
 * Paints team images with Qt from a Look: a 64-pixel crest with initials, a shirt and an 18-pixel
 * mini crest. Each starts from a transparent premultiplied ARGB image, fills a shape in the
 * primary colour, paints the pattern in the secondary colour clipped to that shape, and finishes
 * with outlines. CrestOutline and PaintPattern serve all three, so a new shape or pattern number
 * appears in every image.
 */
#include "team_painter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace tornelio::gendb {
namespace {

QColor ToQColor(Rgb colour) {
  return QColor(colour.r, colour.g, colour.b);
}

QImage Transparent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Outlines within a square of side `size`: shield, round badge, cut badge.
QPainterPath CrestOutline(int shape, qreal size) {
  // Coordinates are given on a 64-unit square and scaled, so the mini crest keeps the crest's
  // outline.
  const qreal s = size / 64.0;
  QPainterPath path;
  switch (shape) {
    case 0:
      path.moveTo(6 * s, 4 * s);
      path.lineTo(58 * s, 4 * s);
      path.lineTo(58 * s, 30 * s);
      path.quadTo(58 * s, 50 * s, 32 * s, 61 * s);
      path.quadTo(6 * s, 50 * s, 6 * s, 30 * s);
      path.closeSubpath();
      break;
    case 1:
      path.addEllipse(QRectF(4 * s, 4 * s, 56 * s, 56 * s));
      break;
    // Any shape number other than 0 and 1 gets the cut badge.
    default:
      path.moveTo(16 * s, 4 * s);
      path.lineTo(48 * s, 4 * s);
      path.lineTo(60 * s, 16 * s);
      path.lineTo(60 * s, 44 * s);
      path.lineTo(32 * s, 61 * s);
      path.lineTo(4 * s, 44 * s);
      path.lineTo(4 * s, 16 * s);
      path.closeSubpath();
      break;
  }
  return path;
}

// Plain, vertical stripes, a horizontal band, a sash, halves.
void PaintPattern(QPainter& painter, int pattern, const QRectF& area, const QColor& colour) {
  const qreal w = area.width();
  const qreal h = area.height();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  switch (pattern) {
    case 1:
      // Columns 1, 3 and 5 of seven, giving three stripes with the primary colour at both edges.
      for (int i = 1; i < 7; i += 2)
        painter.drawRect(QRectF(area.left() + i * w / 7, area.top(), w / 7, h));
      break;
    case 2:
      // A band from 38% to 62% of the height.
      painter.drawRect(QRectF(area.left(), area.top() + h * 0.38, w, h * 0.24));
      break;
    case 3: {
      QPainterPath sash;
      // A strip from the top-left corner to the bottom-right one, cut 15% in along each edge.
      sash.moveTo(area.left(), area.top() + h * 0.15);
      sash.lineTo(area.left() + w * 0.15, area.top());
      sash.lineTo(area.right(), area.bottom() - h * 0.15);
      sash.lineTo(area.right() - w * 0.15, area.bottom());
      sash.closeSubpath();
      painter.drawPath(sash);
      break;
    }
    case 4:
      painter.drawRect(QRectF(area.left(), area.top(), w / 2, h));
      break;
    // Pattern 0 and any unknown number paint nothing, leaving the primary fill.
    default:
      break;
  }
}

void PaintInitials(QPainter& painter, const Look& look, const QRectF& plate) {
  const QColor primary = ToQColor(look.primary);
  const QColor secondary = ToQColor(look.secondary);
  // Plain crests show the letters straight on the primary fill.
  if (look.pattern != 0) {
    // A plate in the main colour keeps the letters readable on a pattern.
    painter.setPen(QPen(secondary, 1.5));
    painter.setBrush(primary);
    painter.drawRoundedRect(plate, 4, 4);
  }
  QFont font("DejaVu Sans");
  font.setBold(true);
  // Three letters get 15 pixels, one or two get 19.
  font.setPixelSize(look.initials.size() > 2 ? 15 : 19);
  painter.setFont(font);
  painter.setPen(secondary);
  painter.drawText(plate, Qt::AlignCenter, QString::fromStdString(look.initials));
}

}  // namespace

QImage DrawCrest(const Look& look) {
  QImage image = Transparent(kCrestSize, kCrestSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QPainterPath outline = CrestOutline(look.shape, kCrestSize);
  painter.fillPath(outline, ToQColor(look.primary));
  // Saving and restoring confines the clip to the pattern, so the plate and the outline strokes
  // below are drawn in full.
  painter.save();
  painter.setClipPath(outline);
  PaintPattern(painter, look.pattern, outline.boundingRect(), ToQColor(look.secondary));
  painter.restore();
  // Fixed pixels for the 64-pixel crest, 11 in from each side so the plate is centred.
  PaintInitials(painter, look, QRectF(11, 22, 42, 20));
  painter.setBrush(Qt::NoBrush);
  // A 3-pixel rim in the second colour, then a 1-pixel dark line over its middle.
  painter.setPen(QPen(ToQColor(look.secondary), 3));
  painter.drawPath(outline);
  painter.setPen(QPen(QColor(30, 30, 30), 1));
  painter.drawPath(outline);
  return image;
}

QImage DrawShirt(const Look& look) {
  QImage image = Transparent(kShirtWidth, kShirtHeight);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shirt;
  // Fixed pixels for the 48 by 56 image: collar notch on top, sleeves reaching x 2 and 46, body
  // from x 11 to 37.
  shirt.moveTo(16, 4);
  shirt.lineTo(20, 8);
  shirt.lineTo(28, 8);
  shirt.lineTo(32, 4);
  shirt.lineTo(46, 12);
  shirt.lineTo(42, 23);
  shirt.lineTo(37, 20);
  shirt.lineTo(37, 52);
  shirt.lineTo(11, 52);
  shirt.lineTo(11, 20);
  shirt.lineTo(6, 23);
  shirt.lineTo(2, 12);
  shirt.closeSubpath();
  painter.fillPath(shirt, ToQColor(look.primary));
  painter.save();
  painter.setClipPath(shirt);
  // The pattern is laid out over the body only, so stripes and bands fit the torso and leave the
  // sleeves plain.
  PaintPattern(painter, look.pattern, QRectF(11, 4, 26, 48), ToQColor(look.secondary));
  painter.restore();
  // Collar in the second colour.
  painter.setPen(QPen(ToQColor(look.secondary), 3));
  painter.drawLine(QPointF(17, 5), QPointF(24, 10));
  painter.drawLine(QPointF(24, 10), QPointF(31, 5));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(30, 30, 30), 1));
  painter.drawPath(shirt);
  return image;
}

QImage DrawMiniCrest(const Look& look) {
  QImage image = Transparent(kMiniCrestSize, kMiniCrestSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath outline = CrestOutline(look.shape, kMiniCrestSize);
  painter.fillPath(outline, ToQColor(look.primary));
  painter.save();
  painter.setClipPath(outline);
  // Too small for letters: the pattern alone, or a band when plain.
  PaintPattern(painter, look.pattern == 0 ? 2 : look.pattern, outline.boundingRect(),
               ToQColor(look.secondary));
  painter.restore();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(30, 30, 30), 1));
  painter.drawPath(outline);
  return image;
}

}  // namespace tornelio::gendb
