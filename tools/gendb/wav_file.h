#pragma once
// Sounds as 16-bit mono PCM WAV files.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tornelio::gendb {

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;  // -1..1

// Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& file, const Samples& samples);

}  // namespace tornelio::gendb
