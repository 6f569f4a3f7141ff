// The generator's own GIF encoder, read back by Qt's GIF reader. The crests
// are too simple to fill the LZW dictionary; a noisy picture does.

#include "gif_writer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "world/random.h"

namespace tornelio::gendb {
namespace {

QImage Decode(const std::vector<std::uint8_t>& bytes) {
  QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "gif");
  return reader.read();
}

// Colours from a 6 x 6 x 6 cube, so the palette stays exact; every seventh
// pixel is transparent.
QImage NoisyPicture(int width, int height) {
  Rng rng(3);
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int alpha = (x + y) % 7 == 0 ? 0 : 255;
      image.setPixel(x, y,
                     qRgba(rng.Random(6) * 51, rng.Random(6) * 51, rng.Random(6) * 51, alpha));
    }
  }
  return image;
}

TEST(GifWriter, PicturesComeBackPixelForPixel) {
  struct Case {
    int width, height;
  };
  // One pixel, a small odd size, and one large enough to restart the
  // dictionary many times.
  for (const Case& c : {Case{1, 1}, Case{37, 23}, Case{300, 200}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const QImage original = NoisyPicture(c.width, c.height);
    const QImage decoded = Decode(EncodeGif(original)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(decoded.size(), original.size());
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const QRgb want = original.pixel(x, y);
        const QRgb got = decoded.pixel(x, y);
        if (qAlpha(want) == 0 ? qAlpha(got) != 0 : got != want) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(GifWriter, TheSamePictureGivesTheSameBytes) {
  const QImage picture = NoisyPicture(64, 64);
  EXPECT_EQ(EncodeGif(picture), EncodeGif(picture));
}

}  // namespace
}  // namespace tornelio::gendb
