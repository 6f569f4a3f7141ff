#pragma once
// A whole team folder as one run of bytes, so that a fuzzer can mutate the
// files, their names and their number at once. Each file is an entry:
//
//   head (1 byte): bit 7 set puts the file in "teams/selecoes", else in
//                  "teams"; bits 0..5 are the name's length
//   name (that many bytes, any values)
//   size (2 bytes, little-endian) and the content (that many bytes; fewer
//        when the input ends first)

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tornelio::fuzz {

struct FolderFile {
  bool nationalTeams = false;  // in "teams/selecoes"
  std::string name;
  std::string content;
};

inline constexpr std::size_t kLongestFolderFileName = 63;
inline constexpr std::size_t kLargestFolderFile = 65535;

// The entries of `bytes`, at most `mostFiles` of them.
std::vector<FolderFile> UnpackFolder(std::string_view bytes, std::size_t mostFiles);

// The bytes UnpackFolder reads back as `files` (names and contents cut to
// the entry's limits).
std::string PackFolder(const std::vector<FolderFile>& files);

// Empties `root`/teams and writes the files there. A name byte that no
// file name may hold ('/' and NUL) becomes '_', and a name of dots only
// gets a '_' in front, so every file stays in its folder. False when a
// file cannot be written.
bool WriteFolder(const std::filesystem::path& root, const std::vector<FolderFile>& files);

}  // namespace tornelio::fuzz
