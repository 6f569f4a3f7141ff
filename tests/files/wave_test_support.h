#pragma once
// Wave files for the sound tests: a good short cue and the ways a file
// under a ".wav" name can be damaged.

#include <cstdint>
#include <string>
#include <vector>

namespace tornelio::testing {

inline void PutLittle(std::string& out, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i)
    out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

struct WaveShape {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  std::uint32_t samples = 400;
};

// A RIFF/WAVE file of silence with the given format.
inline std::string Wave(const WaveShape& shape = {}) {
  const std::uint16_t blockAlign = static_cast<std::uint16_t>(shape.channels * (shape.bits / 8));
  const std::uint32_t data = shape.samples * blockAlign;
  std::string out = "RIFF";
  PutLittle(out, 4 + 24 + 8 + data, 4);
  out += "WAVEfmt ";
  PutLittle(out, 16, 4);
  PutLittle(out, shape.tag, 2);
  PutLittle(out, shape.channels, 2);
  PutLittle(out, shape.rate, 4);
  PutLittle(out, shape.rate * blockAlign, 4);
  PutLittle(out, blockAlign, 2);
  PutLittle(out, shape.bits, 2);
  out += "data";
  PutLittle(out, data, 4);
  out.append(data, '\0');
  return out;
}

struct WaveCase {
  const char* name;
  std::string bytes;
  bool playable;
};

// A good cue, the same behind an extra chunk, and damaged ones: empty,
// garbage, cut in its header or its samples, another format under the
// name, a data size past the end, and formats no device plays.
inline std::vector<WaveCase> WaveCases() {
  const std::string good = Wave();
  std::string listed = good;
  listed.insert(12, std::string("LIST\x03\x00\x00\x00"
                                "abc\x00",
                                12));
  std::string hugeData = good.substr(0, 44);
  hugeData.replace(40, 4, std::string("\xF0\xFF\xFF\x7F", 4));
  std::string noData = good.substr(0, 36);
  std::string dataBeforeFormat = "RIFF" + good.substr(4, 8) + good.substr(36) + good.substr(12, 24);
  return {
      {"a good cue", good, true},
      {"a good cue behind a LIST chunk of odd size", listed, true},
      {"an empty file", "", false},
      {"garbage", std::string(4096, '\x5A'), false},
      {"cut inside the header", good.substr(0, 30), false},
      {"cut inside the samples", good.substr(0, good.size() - 100), false},
      {"a PNG named .wav", std::string("\x89PNG\r\n\x1A\n", 8) + std::string(64, '\0'), false},
      {"a data size past the end", hugeData, false},
      {"no data chunk", noData, false},
      {"data before its format", dataBeforeFormat, false},
      {"no channels", Wave({.channels = 0}), false},
      {"a rate of zero", Wave({.rate = 0}), false},
      {"12 bits per sample", Wave({.bits = 12}), false},
      {"a compressed format", Wave({.tag = 2}), false},
  };
}

}  // namespace tornelio::testing
