/*
 * Writes samples as a 16-bit mono PCM WAV file: a RIFF header with a fmt chunk and a data chunk,
 * then each sample as a little-endian integer.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace tornelio::gendb {
namespace {

constexpr int kBitsPerSample = 16;
constexpr int kChannels = 1;
constexpr int kBytesPerSample = kBitsPerSample / 8;

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::ofstream& out) : out_(out) {}
  // Takes a four-letter literal with its terminator and writes only the letters.
  void Tag(const char (&tag)[5]) { out_.write(tag, 4); }
  void U32(std::uint32_t value) { Put(value, 4); }
  void U16(std::uint16_t value) { Put(value, 2); }

 private:
  // Lowest byte first, whatever the host's byte order.
  void Put(std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      out_.put(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
  std::ofstream& out_;
};

}  // namespace

void WriteWav(const std::filesystem::path& file, const Samples& samples) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  LittleEndianWriter writer(out);
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  writer.Tag("RIFF");
  // 36 covers "WAVE", the 24-byte fmt chunk and the 8-byte data header.
  writer.U32(36 + dataSize);
  writer.Tag("WAVE");
  writer.Tag("fmt ");
  writer.U32(16);
  writer.U16(1);  // PCM
  writer.U16(kChannels);
  writer.U32(kSampleRate);
  writer.U32(kSampleRate * kChannels * kBytesPerSample);
  writer.U16(kChannels * kBytesPerSample);
  writer.U16(kBitsPerSample);
  writer.Tag("data");
  writer.U32(dataSize);
  for (float sample : samples) {
    const auto value =
        static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    writer.U16(static_cast<std::uint16_t>(value));
  }
  // A failed open or write leaves the stream failed, so this one check covers them all.
  if (!out) throw std::runtime_error("não foi possível gravar " + file.string());
}

}  // namespace tornelio::gendb
