/*
 * Converts between a fuzzer's run of bytes and a list of team files, and writes such a list to
 * disk. UnpackFolder walks the input entry by entry and stops at the end of the bytes or at
 * mostFiles. PackFolder writes the same layout, cutting names and contents to fit. WriteFolder
 * replaces the teams folder with the files and passes each name through SafeFileName.
 */
#include "fuzz/folder_bytes.h"

#include <algorithm>
#include <fstream>

namespace tornelio::fuzz {
namespace fs = std::filesystem;
namespace {

constexpr unsigned char kNationalTeamsBit = 0x80;
constexpr unsigned char kNameLengthMask = 0x3F;

std::string SafeFileName(std::string name) {
  std::replace(name.begin(), name.end(), '/', '_');
  std::replace(name.begin(), name.end(), '\0', '_');
  // A name of dots only, including the empty name, would point at the folder itself or its parent.
  // The '_' in front makes it a plain file, so "" becomes "_" and ".." becomes "_..".
  if (name.find_first_not_of('.') == std::string::npos) return "_" + name;
  return name;
}

}  // namespace

std::vector<FolderFile> UnpackFolder(std::string_view bytes, std::size_t mostFiles) {
  std::vector<FolderFile> files;
  std::size_t at = 0;
  while (at < bytes.size() && files.size() < mostFiles) {
    const auto head = static_cast<unsigned char>(bytes[at++]);
    FolderFile file;
    file.nationalTeams = (head & kNationalTeamsBit) != 0;
    // substr stops at the input's end, so a name cut short is shorter than the head says; at
    // advances only by the bytes actually taken.
    file.name = std::string(bytes.substr(at, head & kNameLengthMask));
    at += file.name.size();
    std::size_t size = 0;
    // The size is read low byte first: bytes 0x34 0x12 give 0x1234 = 4660. When the input ends
    // after one byte, that byte alone is the size.
    for (int shift = 0; shift < 16 && at < bytes.size(); shift += 8)
      size |= static_cast<std::size_t>(static_cast<unsigned char>(bytes[at++])) << shift;
    // min keeps substr's start in range; at the end of the input the content is empty.
    file.content = std::string(bytes.substr(std::min(at, bytes.size()), size));
    at += file.content.size();
    files.push_back(std::move(file));
  }
  return files;
}

std::string PackFolder(const std::vector<FolderFile>& files) {
  std::string bytes;
  for (const FolderFile& file : files) {
    const std::string name = file.name.substr(0, kLongestFolderFileName);
    const std::size_t size = std::min(file.content.size(), kLargestFolderFile);
    // name.size() is at most 63, so it fits bits 0..5 and never sets bit 7.
    bytes.push_back(static_cast<char>((file.nationalTeams ? kNationalTeamsBit : 0) | name.size()));
    bytes += name;
    bytes.push_back(static_cast<char>(size & 0xFF));
    bytes.push_back(static_cast<char>(size >> 8));
    bytes.append(file.content, 0, size);
  }
  return bytes;
}

bool WriteFolder(const fs::path& root, const std::vector<FolderFile>& files) {
  std::error_code error;
  fs::remove_all(root / "teams", error);
  // Succeeding clears error, so only a failure to create the folders returns false.
  fs::create_directories(root / "teams" / "selecoes", error);
  if (error) return false;
  for (const FolderFile& file : files) {
    const fs::path dir = file.nationalTeams ? root / "teams" / "selecoes" : root / "teams";
    std::ofstream out(dir / SafeFileName(file.name), std::ios::binary | std::ios::trunc);
    out.write(file.content.data(), static_cast<std::streamsize>(file.content.size()));
    // A name taken by the national teams' folder ("selecoes") cannot be
    // opened and is left out, as a user's disk would refuse it.
  }
  return true;
}

}  // namespace tornelio::fuzz
