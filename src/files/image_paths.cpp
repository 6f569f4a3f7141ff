/*
 * Builds the paths of a team's crest, shirt and mini crest from its Windows-1252 image name, under
 * the "teams" folder of the data root. TeamPicturePaths refuses names that are not plain base
 * names, converts the name to UTF-8, and passes it to the club builder or the national-team
 * builder. Each picture goes through IfExists, so a missing file becomes an empty path.
 * ClubImagePaths only supplies the club's name and treats a club outside the league and extra
 * ranges as a national team.
 */
#include "files/image_paths.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "world/cp1252.h"

namespace tornelio {
namespace {

constexpr std::array<std::string_view, 3> kCrestExtensions = {".png", ".gif", ".bmp"};

// Building from char8_t makes the bytes read as UTF-8 on every platform, instead of in the local
// narrow encoding that a plain std::string path would use.
std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// An image name is a plain base name; one that names another folder is
// ignored rather than followed out of the picture folders.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." &&
         name != "..";
}

std::filesystem::path IfExists(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload keeps a failed check, such as a missing folder or a denied access,
  // from throwing; it just counts as absent.
  return std::filesystem::is_regular_file(file, error) ? file : std::filesystem::path();
}

std::filesystem::path FirstExisting(const std::filesystem::path& folder, const std::string& base,
                                    std::span<const std::string_view> extensions) {
  // Extensions are tried in array order, so a ".png" crest is chosen over a ".gif" or ".bmp" with
  // the same name.
  for (std::string_view extension : extensions) {
    auto found = IfExists(folder / PathFromUtf8(base + std::string(extension)));
    if (!found.empty()) return found;
  }
  return {};
}

TeamImagePaths ClubPictures(const std::filesystem::path& teams, const std::string& name) {
  return {
      .crest = FirstExisting(teams / "escudos", name, kCrestExtensions),
      .shirt = IfExists(teams / "camisas" / PathFromUtf8(name + ".png")),
      .miniCrest = IfExists(teams / "miniescudos" / PathFromUtf8("mini_" + name + ".bmp")),
  };
}

TeamImagePaths NationalTeamPictures(const std::filesystem::path& teams, const std::string& name) {
  const std::filesystem::path folder = teams / "selecoes";
  return {
      .crest = FirstExisting(folder, name, kCrestExtensions),
      .shirt = IfExists(folder / PathFromUtf8("c_" + name + ".png")),
      .miniCrest = {},
  };
}

}  // namespace

TeamImagePaths TeamPicturePaths(const std::filesystem::path& dataRoot, std::string_view escudo,
                                bool nationalTeam) {
  // The check runs on the raw Windows-1252 bytes, before conversion. An empty or refused name
  // yields three empty paths.
  if (!IsPlainName(escudo)) return {};
  const std::filesystem::path teams = dataRoot / "teams";
  const std::string name = Cp1252ToUtf8(escudo);
  return nationalTeam ? NationalTeamPictures(teams, name) : ClubPictures(teams, name);
}

TeamImagePaths ClubImagePaths(const World& world, int club, const std::filesystem::path& dataRoot) {
  return TeamPicturePaths(dataRoot, world.clubs[club].escudo.view(),
                          !IsLeagueOrExtraClub(world, club));
}

}  // namespace tornelio
