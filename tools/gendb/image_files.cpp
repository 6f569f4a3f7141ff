/*
 * Saves a QImage in one of four formats. PNG and BMP/JPEG go through Qt's writers, and GIF goes
 * through EncodeGif plus a raw binary write. BMP and JPEG are first composited onto white by
 * OnWhite. Every failure ends in the same runtime_error naming the file.
 */
#include "image_files.h"

#include <QImage>
#include <QPainter>
#include <fstream>
#include <stdexcept>

#include "gif_writer.h"

namespace tornelio::gendb {
namespace {

QImage OnWhite(const QImage& image) {
  // RGB32 has no alpha, so drawing the picture over a white fill turns transparent and
  // half-transparent pixels into their blend with white.
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  return flat;
}

[[noreturn]] void CannotWrite(const std::filesystem::path& file) {
  throw std::runtime_error("não foi possível gravar " + file.string());
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened also leaves the stream failed, so this single check covers
  // both opening and writing.
  if (!out) CannotWrite(file);
}

}  // namespace

void SaveImage(const QImage& image, const std::filesystem::path& file, ImageFormat format) {
  const QString name = QString::fromStdString(file.string());
  bool saved = true;
  switch (format) {
    case ImageFormat::kPng:
      saved = image.save(name, "PNG");
      break;
    case ImageFormat::kGif:
      // This branch leaves `saved` true because WriteBytes throws by itself.
      WriteBytes(file, EncodeGif(image));
      break;
    case ImageFormat::kBmp:
      saved = OnWhite(image).save(name, "BMP");
      break;
    case ImageFormat::kJpeg:
      // 85 is the JPEG quality passed to Qt.
      saved = OnWhite(image).save(name, "JPEG", 85);
      break;
  }
  if (!saved) CannotWrite(file);
}

}  // namespace tornelio::gendb
