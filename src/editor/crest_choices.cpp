/*
 * Lists the crest pictures offered by the chooser for clubs or national teams, and turns a chosen
 * picture name into a crest name.
 */
#include "editor/crest_choices.h"

#include <algorithm>
#include <array>

#include "setup/game_mode.h"

namespace tornelio::editor {
namespace {

constexpr std::array<std::string_view, 3> kPictureExtensions = {".gif", ".bmp", ".png"};

}  // namespace

std::filesystem::path CrestFolder(const std::filesystem::path& dataRoot, TeamKind kind) {
  return kind == TeamKind::kClub ? ClubFolder(dataRoot) / "escudos" : NationalTeamFolder(dataRoot);
}

std::vector<std::string> ListCrestPictures(const std::filesystem::path& dataRoot, TeamKind kind) {
  std::vector<std::string> names;
  for (std::string_view extension : kPictureExtensions) {
    for (const auto& file : ListDataFiles(CrestFolder(dataRoot, kind), extension)) {
      const std::u8string name = file.filename().u8string();
      names.emplace_back(name.begin(), name.end());
    }
  }
  // Each extension is listed separately, so sorting the combined list gives a single byte-wise
  // name order.
  std::ranges::sort(names);
  return names;
}

std::string CrestNameOf(std::string_view pictureName) {
  std::string name(pictureName);
  for (std::string_view extension : kPictureExtensions) {
    // Every occurrence is removed, not just a trailing one, and the search restarts after each
    // erase. Example: "club.png" becomes "club".
    for (auto at = name.find(extension); at != std::string::npos; at = name.find(extension))
      name.erase(at, extension.size());
  }
  return name;
}

}  // namespace tornelio::editor
