/*
 * Paints one square grass tile pixel by pixel from a base green, alternating brighter and darker
 * vertical stripes and adding random noise to each pixel.
 */
#include "background_painter.h"

#include <algorithm>
#include <array>

namespace tornelio::gendb {
namespace {

struct Green {
  int r, g, b;
};

constexpr std::array<Green, 3> kShades = {{{70, 140, 60}, {45, 110, 45}, {25, 70, 35}}};
constexpr int kStripes = 8;  // per tile, so the tiles join without a seam
constexpr int kStripeContrast = 12;
constexpr int kNoise = 10;

int Clamp(int value) {
  return std::clamp(value, 0, 255);
}

}  // namespace

QImage DrawGrass(int size, int shade, Rng& rng) {
  // Shades outside 0..2 are clamped to the nearest end.
  const Green base = kShades[std::clamp(shade, 0, 2)];
  QImage image(size, size, QImage::Format_RGB32);
  const int stripeWidth = std::max(1, size / kStripes);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size; ++x) {
      const int stripe = (x / stripeWidth) % 2 == 0 ? kStripeContrast : -kStripeContrast;
      const int noise = rng.Random(2 * kNoise + 1) - kNoise;
      // Green takes the full stripe and noise, red and blue take half: shade 1, an even stripe and
      // noise 4 give (53, 126, 47).
      line[x] = qRgb(Clamp(base.r + stripe / 2 + noise / 2), Clamp(base.g + stripe + noise),
                     Clamp(base.b + noise / 2));
    }
  }
  return image;
}

}  // namespace tornelio::gendb
