#pragma once
// The sound cues' files: uncompressed RIFF/WAVE. A file the game cannot
// play whole (damaged, cut short, of another format under a ".wav" name,
// or absurdly large) is left out, so its cue stays silent.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace tornelio {

// The largest cue file read: the cues last a few seconds.
inline constexpr std::size_t kLargestWaveFile = 16 * 1024 * 1024;

// True for a PCM wave with a sound format in range and every chunk it
// declares inside the bytes.
bool IsPlayableWave(std::string_view bytes);

// The same for a file of at most kLargestWaveFile bytes.
bool IsPlayableWaveFile(const std::filesystem::path& file);

}  // namespace tornelio
