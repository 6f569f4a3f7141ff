/*
 * Maps each generated item to its path under the data folder root and clears the files an earlier
 * run left. Prepare must run before files are written; every other method only builds a path and
 * touches nothing on disk.
 */
#include "data_folder.h"

#include <array>
#include <set>

namespace tornelio::gendb {
namespace fs = std::filesystem;
namespace {

// Each folder is created and cleaned on its own, since directory_iterator does not descend into
// subfolders; "sav" is left out so saved games survive.
constexpr std::array<std::string_view, 9> kGeneratedFolders = {
    "teams", "teams/selecoes", "teams/escudos", "teams/camisas", "teams/miniescudos",
    "img",   "img/bandeiras",  "img/estados",   "sons"};
constexpr std::string_view kSavedGames = "sav";

bool IsGeneratedFile(const fs::path& file) {
  static const std::set<std::string> kExtensions = {".t11", ".s11", ".png", ".gif",
                                                    ".bmp", ".jpg", ".wav", ".tmp"};
  // The extension must match exactly, so a file with an upper-case extension such as ".PNG" is
  // kept.
  return kExtensions.contains(file.extension().string());
}

}  // namespace

void DataFolder::Prepare() const {
  for (std::string_view folder : kGeneratedFolders) {
    const fs::path path = root_ / folder;
    // These std::filesystem overloads throw filesystem_error on failure, which stops Prepare
    // partway.
    fs::create_directories(path);
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
      if (entry.is_regular_file() && IsGeneratedFile(entry.path())) fs::remove(entry.path());
    }
  }
  fs::create_directories(root_ / kSavedGames);
}

fs::path DataFolder::ClubFile(const std::string& fileBase) const {
  return root_ / "teams" / (fileBase + ".t11");
}

fs::path DataFolder::NationalTeamFile(int country) const {
  return root_ / "teams" / "selecoes" / (std::to_string(country) + ".s11");
}

fs::path DataFolder::Crest(const std::string& fileBase, CrestFormat format) const {
  static constexpr std::array<std::string_view, 3> kExtensions = {".png", ".gif", ".bmp"};
  // The cast value of format indexes png, gif and bmp in that order, so CrestFormat must map to
  // 0..2 the same way.
  return root_ / "teams" / "escudos" /
         (fileBase + std::string(kExtensions[static_cast<int>(format)]));
}

fs::path DataFolder::Shirt(const std::string& fileBase) const {
  return root_ / "teams" / "camisas" / (fileBase + ".png");
}

fs::path DataFolder::MiniCrest(const std::string& fileBase) const {
  return root_ / "teams" / "miniescudos" / ("mini_" + fileBase + ".bmp");
}

fs::path DataFolder::NationalCrest(const std::string& imageName) const {
  return root_ / "teams" / "selecoes" / (imageName + ".png");
}

fs::path DataFolder::NationalShirt(const std::string& imageName) const {
  // The "c_" prefix keeps a national shirt apart from the national crest of the same image name,
  // since both are .png files in "teams/selecoes".
  return root_ / "teams" / "selecoes" / ("c_" + imageName + ".png");
}

fs::path DataFolder::CountryFlag(int country) const {
  return root_ / "img" / "bandeiras" / (std::to_string(country) + ".png");
}

fs::path DataFolder::StateFlag(int state) const {
  return root_ / "img" / "estados" / (std::to_string(state) + ".png");
}

fs::path DataFolder::Image(std::string_view fileName) const {
  // The file name is used as given, extension included.
  return root_ / "img" / fileName;
}

fs::path DataFolder::Sound(std::string_view fileName) const {
  return root_ / "sons" / fileName;
}

}  // namespace tornelio::gendb
