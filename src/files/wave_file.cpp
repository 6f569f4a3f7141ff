/*
 * Checks that a RIFF/WAVE byte string can be played whole by walking its chunks from offset 12,
 * checking each declared size against the bytes left. A "fmt " chunk must come before "data" and
 * describe PCM, float or extensible samples of 8 to 32 bits with channels and rate in range. The
 * data chunk ends the walk and must hold a whole number of frames. IsPlayableWaveFile checks the
 * file size before reading the file.
 */
#include "files/wave_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "files/whole_file.h"

namespace tornelio {
namespace {

constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFormatChunkSize = 16;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::uint16_t kMostChannels = 8;
constexpr std::uint32_t kHighestRate = 384000;

// Reads `width` bytes at `at` as little-endian, starting from the last byte: the bytes 34 12 give
// 0x1234.
std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct WaveFormat {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
};

bool Sensible(const WaveFormat& f) {
  const bool tag = f.tag == kPcm || f.tag == kFloat || f.tag == kExtensible;
  const bool bits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
  // blockAlign must equal one frame; for example, 2 channels of 16 bits give 4.
  return tag && bits && f.channels >= 1 && f.channels <= kMostChannels && f.rate >= 1 &&
         f.rate <= kHighestRate && f.blockAlign == f.channels * (f.bits / 8);
}

}  // namespace

bool IsPlayableWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return false;
  std::optional<WaveFormat> format;
  std::size_t at = 12;
  // `at` never exceeds the size, which the check after each step keeps, so this subtraction cannot
  // wrap.
  while (bytes.size() - at >= kChunkHeader) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = Little(bytes, at + 4, 4);
    const std::size_t body = at + kChunkHeader;
    if (size > bytes.size() - body) return false;  // a chunk cut short
    if (id == "fmt ") {
      if (size < kFormatChunkSize) return false;
      // The fields sit at body offsets 0, 2, 4, 12 and 14.
      format = WaveFormat{static_cast<std::uint16_t>(Little(bytes, body, 2)),
                          static_cast<std::uint16_t>(Little(bytes, body + 2, 2)),
                          Little(bytes, body + 4, 4),
                          static_cast<std::uint16_t>(Little(bytes, body + 12, 2)),
                          static_cast<std::uint16_t>(Little(bytes, body + 14, 2))};
      if (!Sensible(*format)) return false;
    } else if (id == "data") {
      // Data before any format chunk, empty data, or a size that is not a whole number of frames
      // is refused.
      return format.has_value() && size > 0 && size % format->blockAlign == 0;
    }
    at = body + size + size % 2;  // chunks are padded to an even size
    // Only a padding byte missing at the end gets here.
    if (at > bytes.size()) return false;
  }
  // Running out of chunks without a data chunk leaves nothing to play.
  return false;
}

bool IsPlayableWaveFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // The size is checked before reading, so an oversized file is never loaded; a size error also
  // refuses it.
  if (error || size > kLargestWaveFile) return false;
  const std::optional<std::string> bytes = ReadWholeFile(file);
  return bytes && IsPlayableWave(*bytes);
}

}  // namespace tornelio
