/*
 * Names, locates, lists and deletes the save files in the save folder. Every function here that
 * takes a name first passes it through IsPlainSaveFileName. A name must survive conversion to
 * Windows-1252 and back unchanged, fit the given length, and contain no separator, "..", or
 * control byte. SaveFilePath then joins the UTF-8 name to SaveFolder.
 */
#include "files/saved_game_files.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "files/saved_game.h"
#include "world/cp1252.h"

namespace tornelio {
namespace {

// C0 controls, DEL, and the five undefined bytes of code page 1252, which
// decode to C1 controls; its other bytes 0x80..0x9F are printable.
bool HasControlCharacter(std::string_view cp1252) {
  constexpr std::string_view kUndefined = "\x81\x8D\x8F\x90\x9D";
  return std::ranges::any_of(cp1252, [&](char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x20 || b == 0x7F || kUndefined.find(byte) != std::string_view::npos;
  });
}

bool HasExtension(const std::filesystem::path& file, std::string_view extension) {
  // The extension is lower-cased with tolower, so ".S11" matches as well as ".s11".
  std::string ext = file.extension().string();
  std::ranges::transform(ext, ext.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == extension;
}

}  // namespace

bool IsPlainSaveFileName(std::string_view name, std::size_t maxLength) {
  // The record holds Windows-1252, so the name must survive the round trip
  // to be found again under the same name.
  const std::string cp1252 = Utf8ToCp1252(name);
  // The length is counted in Windows-1252 bytes, one per character. Any character that does not
  // come back unchanged fails the comparison, and so does a name that converts to nothing.
  return !cp1252.empty() && cp1252.size() <= maxLength && Cp1252ToUtf8(cp1252) == name &&
         name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of("/\\") == std::string_view::npos && !HasControlCharacter(cp1252);
}

std::filesystem::path SaveFilePath(const std::filesystem::path& dataRoot,
                                   std::string_view fileName) {
  // The bytes are reinterpreted as char8_t so the path treats the name as UTF-8.
  const std::u8string utf8(reinterpret_cast<const char8_t*>(fileName.data()), fileName.size());
  return SaveFolder(dataRoot) / std::filesystem::path(utf8);
}

SaveAsCheck CheckSaveAsName(const std::filesystem::path& dataRoot, std::string_view typedName) {
  SaveAsCheck check;
  // The typed name is checked without the extension, against kMaxSaveNameLength; the extension is
  // appended only afterwards.
  check.valid = IsPlainSaveFileName(typedName, kMaxSaveNameLength);
  if (!check.valid) return check;
  check.fileName = std::string(typedName) + std::string(kSaveExtension);
  std::error_code ignored;
  // An existing file only asks for confirmation. If `exists` fails, the error is ignored and the
  // name counts as new.
  check.needsConfirmation =
      std::filesystem::exists(SaveFilePath(dataRoot, check.fileName), ignored);
  return check;
}

std::vector<std::string> ListSaves(const std::filesystem::path& dataRoot) {
  std::vector<std::string> names;
  std::error_code error;
  // A missing or unreadable folder ends the loop with whatever was gathered, possibly nothing,
  // instead of throwing.
  for (std::filesystem::directory_iterator it(SaveFolder(dataRoot), error), end;
       !error && it != end; it.increment(error)) {
    std::error_code typeError;
    // An entry whose type cannot be read is skipped, as are directories and files with other
    // extensions.
    if (!it->is_regular_file(typeError) || !HasExtension(it->path(), kSaveExtension)) continue;
    const std::u8string name = it->path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  return names;
}

bool DeleteSave(const std::filesystem::path& dataRoot, std::string_view fileName) {
  // The name is refused before any path is built. A directory or a missing file also returns
  // false.
  if (!IsPlainSaveFileName(fileName, std::string_view::npos)) return false;
  const std::filesystem::path file = SaveFilePath(dataRoot, fileName);
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) && std::filesystem::remove(file, error);
}

}  // namespace tornelio
