/*
 * Writes a single-frame GIF89a. The picture is converted by Qt to 8-bit indexed colour, and the
 * header, a 256-entry global colour table and an optional transparency extension are emitted
 * through ByteWriter. The pixel indices are then LZW-compressed by CompressLzw via CodePacker, and
 * WriteSubBlocks splits the compressed bytes into length-prefixed blocks. Nothing depends on time
 * or addresses, so equal input gives equal bytes.
 */
#include "gif_writer.h"

#include <QImage>
#include <unordered_map>

namespace tornelio::gendb {
namespace {

constexpr int kColourBits = 8;  // the palette always has 256 entries
constexpr int kClearCode = 1 << kColourBits;
constexpr int kEndCode = kClearCode + 1;
constexpr int kFirstFreeCode = kClearCode + 2;
constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;
constexpr std::size_t kMaxSubBlock = 255;

class ByteWriter {
 public:
  void Byte(int value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
  // GIF stores 16-bit values little-endian, low byte first.
  void Word(int value) {
    Byte(value & 0xFF);
    Byte((value >> 8) & 0xFF);
  }
  void Text(const char* text) {
    while (*text)
      Byte(*text++);
  }
  void Bytes(const std::vector<std::uint8_t>& data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Packs variable-width codes, least significant bit first.
class CodePacker {
 public:
  void Put(int code, int bits) {
    // The buffer never holds more than 7 leftover bits plus one code of at most 12 bits, so 32
    // bits are enough.
    buffer_ |= static_cast<std::uint32_t>(code) << filled_;
    filled_ += bits;
    while (filled_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
      buffer_ >>= 8;
      filled_ -= 8;
    }
  }
  std::vector<std::uint8_t> Finish() {
    // The last partial byte is padded with zero high bits.
    if (filled_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
    return std::move(out_);
  }

 private:
  std::uint32_t buffer_ = 0;
  int filled_ = 0;
  std::vector<std::uint8_t> out_;
};

// The decoder adds each dictionary entry one code after the encoder does,
// so the code width grows once the next free code passes 2^width.
std::vector<std::uint8_t> CompressLzw(const std::vector<std::uint8_t>& pixels) {
  CodePacker packer;
  std::unordered_map<std::uint32_t, int> dictionary;
  int width = kColourBits + 1;
  int nextCode = kFirstFreeCode;
  packer.Put(kClearCode, width);
  // An empty picture still yields a clear code, one code of value 0, and the end code.
  int prefix = pixels.empty() ? 0 : pixels.front();
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    // The key is the prefix code, which is at most 12 bits, shifted past the 8-bit pixel index.
    // For example, prefix 300 followed by pixel 7 gives 300 * 256 + 7.
    const std::uint32_t key = static_cast<std::uint32_t>(prefix) << 8 | pixels[i];
    if (const auto found = dictionary.find(key); found != dictionary.end()) {
      prefix = found->second;
      continue;
    }
    packer.Put(prefix, width);
    // Once all 4096 codes are used, the clear code is sent and the dictionary restarts at 9-bit
    // codes. The string that did not match is not added.
    if (nextCode < kMaxCodes) {
      dictionary.emplace(key, nextCode++);
      if (nextCode > (1 << width) && width < kMaxCodeBits) ++width;
    } else {
      packer.Put(kClearCode, width);
      dictionary.clear();
      width = kColourBits + 1;
      nextCode = kFirstFreeCode;
    }
    prefix = pixels[i];
  }
  packer.Put(prefix, width);
  // After the last prefix the decoder may have advanced one more code, so the end code is written
  // one bit wider when the next free code has reached 2^width.
  if (nextCode == (1 << width) && width < kMaxCodeBits) ++width;
  packer.Put(kEndCode, width);
  return packer.Finish();
}

void WriteSubBlocks(ByteWriter& out, const std::vector<std::uint8_t>& data) {
  // Each block holds at most 255 bytes after its length byte. For example, 600 bytes become blocks
  // of 255, 255 and 90, followed by the zero terminator. Empty data gives just the terminator.
  for (std::size_t at = 0; at < data.size(); at += kMaxSubBlock) {
    const std::size_t size = std::min(kMaxSubBlock, data.size() - at);
    out.Byte(static_cast<int>(size));
    out.Bytes({data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + size)});
  }
  out.Byte(0);
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const QImage& image) {
  const QImage indexed = image.convertToFormat(
      QImage::Format_Indexed8, Qt::ThresholdDither | Qt::ThresholdAlphaDither | Qt::AvoidDither);
  const QList<QRgb> palette = indexed.colorTable();
  // Only the first palette entry with zero alpha becomes the transparent index. Without such an
  // entry, no graphic control extension is written.
  int transparent = -1;
  for (int i = 0; i < palette.size() && transparent < 0; ++i) {
    if (qAlpha(palette[i]) == 0) transparent = i;
  }

  ByteWriter out;
  out.Text("GIF89a");
  out.Word(indexed.width());
  out.Word(indexed.height());
  // The top bit marks a global table, and size field 7 means 2^(7+1) = 256 entries. Palettes
  // shorter than that are padded with black below.
  out.Byte(0x80 | ((kColourBits - 1) << 4) | (kColourBits - 1));  // global table of 256 colours
  out.Byte(0);                                                    // background colour
  out.Byte(0);                                                    // no aspect ratio
  for (int i = 0; i < (1 << kColourBits); ++i) {
    const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
    out.Byte(qRed(colour));
    out.Byte(qGreen(colour));
    out.Byte(qBlue(colour));
  }
  if (transparent >= 0) {
    out.Byte(0x21);  // graphic control extension
    out.Byte(0xF9);
    out.Byte(4);
    out.Byte(0x01);  // transparent colour given
    out.Word(0);     // no delay
    out.Byte(transparent);
    out.Byte(0);
  }
  out.Byte(0x2C);  // image descriptor
  out.Word(0);
  out.Word(0);
  out.Word(indexed.width());
  out.Word(indexed.height());
  out.Byte(0);  // no local table, not interlaced

  std::vector<std::uint8_t> pixels;
  // Qt pads each scan line to a multiple of 4 bytes, so copying only `width` bytes per row leaves
  // the padding out of the pixel stream.
  pixels.reserve(static_cast<std::size_t>(indexed.width()) * indexed.height());
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* line = indexed.constScanLine(y);
    pixels.insert(pixels.end(), line, line + indexed.width());
  }
  // This is the LZW minimum code size. It makes the clear code 256 and the first codes 9 bits
  // wide.
  out.Byte(kColourBits);
  WriteSubBlocks(out, CompressLzw(pixels));
  out.Byte(0x3B);  // trailer
  return out.Take();
}

}  // namespace tornelio::gendb
