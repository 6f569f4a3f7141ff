// Damaged, truncated, enormous and mislabelled pictures: the place they
// fill stays empty, as for a missing one, and nothing crashes or hangs.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <filesystem>
#include <fstream>

#include "files/team_test_support.h"
#include "ui/common/images.h"

namespace tornelio::ui {
namespace {

constexpr int kCountry = 5;
constexpr int kHuge = 30000;

quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    crc ^= static_cast<quint8>(c);
    for (int k = 0; k < 8; ++k)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray BigEndian(quint32 value) {
  QByteArray bytes(4, '\0');
  qToBigEndian(value, bytes.data());
  return bytes;
}

QByteArray PngChunk(const QByteArray& type, const QByteArray& data) {
  return BigEndian(static_cast<quint32>(data.size())) + type + data + BigEndian(Crc32(type + data));
}

// A well-formed PNG header declaring a picture of `side` × `side` pixels,
// with no pixel data behind it.
QByteArray DeclaredPng(int side) {
  QByteArray header = BigEndian(side) + BigEndian(side);
  header += QByteArray::fromHex("0806000000");  // 8 bits, RGBA, no interlace
  return QByteArray::fromHex("89504E470D0A1A0A") + PngChunk("IHDR", header) + PngChunk("IEND", {});
}

QByteArray Encoded(const char* format) {
  QImage image(18, 18, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// A BMP header declaring `side` × `side` pixels at 32 bits, with no pixels.
QByteArray DeclaredBmp(int side) {
  QByteArray bytes = Encoded("BMP").left(54);
  qToLittleEndian<qint32>(side, bytes.data() + 18);
  qToLittleEndian<qint32>(side, bytes.data() + 22);
  return bytes;
}

TEST(HostilePictures, LeaveTheirPlaceEmpty) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool shown;
  };
  const QByteArray png = Encoded("PNG");
  const Case cases[] = {
      {"empty file", {}, false},
      {"garbage", QByteArray(4096, '\x5A'), false},
      {"truncated PNG", png.left(png.size() / 2), false},
      {"PNG declaring 30000 x 30000", DeclaredPng(kHuge), false},
      {"BMP declaring 30000 x 30000", DeclaredBmp(kHuge), false},
      {"truncated JPEG", Encoded("JPG").left(100), false},
      {"a good JPEG named .png", Encoded("JPG"), true},
      {"a good PNG", png, true},
  };
  testing::TempDir dir;
  const std::filesystem::path flags = dir.path() / "img" / "bandeiras";
  std::filesystem::create_directories(flags);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(flags / (std::to_string(kCountry) + ".png"), std::ios::binary | std::ios::trunc)
        .write(c.bytes.constData(), c.bytes.size());
    EXPECT_EQ(!FlagPixmap(kCountry, dir.path()).isNull(), c.shown);
  }
}

}  // namespace
}  // namespace tornelio::ui
