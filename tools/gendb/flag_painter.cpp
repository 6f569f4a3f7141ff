/*
 * Builds each flag as a 24×16 RGB32 image filled with the primary colour, then paints the
 * secondary and third colours in one of five layouts and adds a one-pixel grey border. Flag
 * colours come either from the caller or, for states, from StateColours, which reads a fixed
 * seven-colour palette by index so the same state always gets the same flag.
 */
#include "flag_painter.h"

#include <QPainter>
#include <iterator>

namespace tornelio::gendb {
namespace {

QColor ToQColor(Rgb colour) {
  return QColor(colour.r, colour.g, colour.b);
}

constexpr Rgb kStatePalette[] = {
    {0, 120, 60},  {250, 205, 20}, {0, 56, 168},    {255, 255, 255},
    {200, 16, 46}, {0, 0, 0},      {108, 172, 228},
};

}  // namespace

CountryColours StateColours(int state) {
  constexpr int n = std::size(kStatePalette);
  const Rgb primary = kStatePalette[state % n];
  // The offset `state / n` shifts the secondary colour once every seven states. States 35 to 41
  // are where it lands on the primary colour. For example, state 35 gives primary index 0 and
  // secondary index (5 + 35 + 2) % 7 = 0, so ContrastOn takes over.
  Rgb secondary = kStatePalette[(state / n + state + 2) % n];
  if (secondary == primary) secondary = ContrastOn(primary);
  return {primary, secondary, kStatePalette[(state * 3 + 5) % n]};
}

QImage DrawFlag(const CountryColours& colours, int layout) {
  QImage image(kFlagWidth, kFlagHeight, QImage::Format_RGB32);
  const QColor a = ToQColor(colours.primary);
  const QColor b = ToQColor(colours.secondary);
  const QColor c = ToQColor(colours.third);
  constexpr int w = kFlagWidth;
  constexpr int h = kFlagHeight;
  image.fill(a);
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  // A negative layout leaves a negative remainder and falls through to the disc.
  switch (layout % kFlagLayouts) {
    case 0:
      // With h = 16 the three bands are rows 0–4 (primary), rows 5–10 (h / 3 = 5, height 6), and
      // rows 11–15 (from 2 * 16 / 3 + 1 = 11, height 5). This covers every row with no gap.
      painter.fillRect(0, h / 3, w, h / 3 + 1, b);
      painter.fillRect(0, 2 * h / 3 + 1, w, h - 2 * h / 3 - 1, c);
      break;
    case 1:
      painter.fillRect(w / 3, 0, w / 3, h, b);
      painter.fillRect(2 * w / 3, 0, w - 2 * w / 3, h, c);
      break;
    case 2:
      painter.fillRect(0, h / 2, w, h - h / 2, b);
      break;
    case 3:
      painter.fillRect(0, h / 2 - 2, w, 4, b);
      painter.fillRect(w / 3 - 2, 0, 4, h, b);
      break;
    default:
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setBrush(b);
      painter.drawEllipse(QPointF(w / 2.0, h / 2.0), h / 3.5, h / 3.5);
      break;
  }
  // The border is drawn with antialiasing off and no brush, so only the outermost ring of pixels
  // is outlined. Drawing the rectangle to w - 1 and h - 1 keeps it inside the image.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QColor(60, 60, 60));
  painter.drawRect(0, 0, w - 1, h - 1);
  return image;
}

}  // namespace tornelio::gendb
