/*
 * Paints each known event icon with QPainter onto a transparent square pixmap and caches the
 * result by name and size. EventIconPixmap rejects unknown names first, then checks the cache, and
 * calls Draw only on a miss. Draw picks the shapes by name, using Ball and Card as shared pieces.
 * Every coordinate is a fraction of the side length s, so one drawing serves any size.
 */
#include "ui/common/event_icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace tornelio::ui {

namespace {

void Ball(QPainter& p, double s, QColor mark) {
  // The outline width scales as s/16: 1 pixel at 16, 2 at 32.
  p.setPen(QPen(Qt::black, s / 16));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
  p.setBrush(mark);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(s / 2, s / 2), s * 0.16, s * 0.16);
}

void Card(QPainter& p, QRectF r, QColor colour) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(colour);
  p.drawRoundedRect(r, 1.5, 1.5);
}

void Draw(QPainter& p, std::string_view icon, double s) {
  // A tall card centred horizontally, half the width and 80% of the height.
  const QRectF card(s * 0.25, s * 0.1, s * 0.5, s * 0.8);
  if (icon == "i_gol") {
    Ball(p, s, Qt::black);
  } else if (icon == "i_golv") {
    Ball(p, s, QColor(200, 40, 40));  // an own goal or a missed penalty
  } else if (icon == "i_ca") {
    Card(p, card, QColor(255, 220, 0));
  } else if (icon == "i_cv") {
    Card(p, card, QColor(220, 30, 30));
  } else if (icon == "i_cacv") {
    // The yellow card shifts left and the red card right and slightly down, each by 12% of the
    // side; red is drawn second, so it overlaps the yellow.
    Card(p, card.translated(-s * 0.12, 0), QColor(255, 220, 0));
    Card(p, card.translated(s * 0.12, s * 0.05), QColor(220, 30, 30));
  } else if (icon == "i_ct") {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
    p.setBrush(QColor(210, 30, 30));
    p.drawRect(QRectF(s * 0.4, s * 0.18, s * 0.2, s * 0.64));
    p.drawRect(QRectF(s * 0.18, s * 0.4, s * 0.64, s * 0.2));
  } else if (icon == "i_sub") {
    p.setPen(Qt::NoPen);
    // Each arrow is a triangle plus a shaft. The up arrow's tip is at 10% of the height and its
    // shaft runs from the base at 45% down to 85%. The down arrow's tip is at 90% and its shaft
    // runs from 15% down to its base at 55%.
    const auto arrow = [&](double x, bool up, QColor colour) {
      QPainterPath path;
      const double tip = up ? s * 0.1 : s * 0.9;
      const double base = up ? s * 0.45 : s * 0.55;
      path.moveTo(x, tip);
      path.lineTo(x - s * 0.22, base);
      path.lineTo(x + s * 0.22, base);
      path.closeSubpath();
      p.setBrush(colour);
      p.drawPath(path);
      p.drawRect(QRectF(x - s * 0.08, up ? base : s * 0.15, s * 0.16, s * 0.4));
    };
    arrow(s * 0.3, true, QColor(40, 190, 60));
    arrow(s * 0.7, false, QColor(220, 40, 40));
  }
}

// Must name the same icons that Draw handles; a name missing here gets a null pixmap even if Draw
// could paint it.
constexpr std::array<std::string_view, 7> kIcons = {"i_gol",  "i_golv", "i_ca", "i_cv",
                                                    "i_cacv", "i_ct",   "i_sub"};

}  // namespace

QPixmap EventIconPixmap(std::string_view icon, int size) {
  if (std::find(kIcons.begin(), kIcons.end(), icon) == kIcons.end()) return {};
  static QHash<QString, QPixmap> drawn;
  // The key is the name followed by the size, so "i_ca" at 16 becomes "i_ca16"; the same name at
  // another size is drawn and cached separately.
  const QString key =
      QString::fromLatin1(icon.data(), static_cast<int>(icon.size())) + QString::number(size);
  const auto found = drawn.constFind(key);
  if (found != drawn.constEnd()) return *found;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  Draw(painter, icon, size);
  // The painter must finish before the pixmap is copied into the cache and returned.
  painter.end();
  drawn.insert(key, pixmap);
  return pixmap;
}

}  // namespace tornelio::ui
