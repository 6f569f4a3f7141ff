#include "app/screenshot_world.h"

#include <algorithm>

#include "setup/game_mode.h"
#include "setup/new_game.h"

namespace tornelio {
namespace {

constexpr std::uint64_t kScreenshotSeed = 2011;

// The short name of the strongest club of `country` (the highest level
// plays in the first division) whose name no other club shares, so the new
// game can find it by name.
std::string UniqueClubName(const std::vector<TeamFileIndexEntry>& clubs, int country) {
  const ClubHeader* best = nullptr;
  for (const TeamFileIndexEntry& entry : clubs) {
    const ClubHeader& club = entry.header;
    if (club.pais != country || !club.valido) continue;
    const auto sameName = std::ranges::count_if(clubs, [&](const TeamFileIndexEntry& other) {
      return other.header.nome.view() == club.nome.view();
    });
    if (sameName == 1 && (!best || club.nivel > best->nivel)) best = &club;
  }
  return best ? best->nome.utf8() : std::string();
}

}  // namespace

NewGameResult BuildScreenshotWorld(const std::filesystem::path& dataDir) {
  const std::vector<OfferedLeague> offered = ListOfferedLeagues(dataDir);
  if (offered.empty()) return {nullptr, "Nenhuma liga jogável em " + dataDir.string(), {}};
  const int country = PreselectedMainCountry(offered);

  NewGameOptions options;
  options.dataDir = dataDir;
  options.settingsFile = dataDir / "screenshots-no-settings.ini";
  options.seed = kScreenshotSeed;
  options.countries = {country};
  options.mainCountry = country;
  options.format = 20;
  options.competitions.cup = true;
  options.competitions.copaAmerica =
      true;  // the first season holds it: its screens have a tournament
  options.coaches = {{"Técnico", UniqueClubName(ReadClubFolder(dataDir), country)}};
  return BuildNewGame(options);
}

}  // namespace tornelio
