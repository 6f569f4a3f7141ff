#pragma once
// The one way the game writes and reads a whole file.
//
// A write goes to a temporary file beside the target, which is renamed over
// the target only when every byte was written and flushed: a write that
// fails at any point (a full disk, a short write, a failed rename) leaves
// the old file as it was and no temporary file behind. A read is refused
// when the file holds more or fewer bytes at the end than at the start.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

namespace tornelio {

// Writes `bytes` as the whole content of `file`; false when anything failed.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes);

// The same for content handed over in pieces: `write` passes each piece, in
// file order, to the sink it is given. Pieces after a failed one are
// dropped; the result is false when any piece failed.
using FilePieceSink = std::function<void(std::string_view piece)>;
using FileContentWriter = std::function<void(const FilePieceSink& put)>;
bool ReplaceFileContents(const std::filesystem::path& file, const FileContentWriter& write);

// The whole content of `file`; nullopt when it cannot be read or changes
// size while it is read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Exactly `size` bytes from `in`; nullopt when it holds fewer or more.
std::optional<std::string> ReadExactly(std::streambuf& in, std::size_t size);

// A disk that fills up, for tests: while one is alive, the files written on
// this thread take `capacity` bytes in all and then refuse every byte.
class DiskFullAfter {
 public:
  explicit DiskFullAfter(std::size_t capacity);
  ~DiskFullAfter();
  DiskFullAfter(const DiskFullAfter&) = delete;
  DiskFullAfter& operator=(const DiskFullAfter&) = delete;

  // The bytes the disk still takes; every write uses them up.
  std::size_t& left() { return left_; }

 private:
  std::size_t left_;
  DiskFullAfter* outer_;
};

}  // namespace tornelio
