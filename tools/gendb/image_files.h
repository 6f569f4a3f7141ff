#pragma once
// Saving pictures in the four formats of the data folder. BMP and JPEG have
// no transparency, so transparent parts become white there.

#include <filesystem>

class QImage;

namespace tornelio::gendb {

enum class ImageFormat { kPng, kGif, kBmp, kJpeg };

// Throws std::runtime_error when the file cannot be written.
void SaveImage(const QImage& image, const std::filesystem::path& file, ImageFormat format);

}  // namespace tornelio::gendb
