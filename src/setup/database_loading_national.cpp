// The national teams of the database, loaded when a national-team
// tournament is played.

#include "files/team_mapping.h"
#include "setup/database_loading.h"
#include "world/countries.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kMexicoContinent = 4;  // México plays in North and Central America

int NationalContinent(int country) {
  return country == kMexico ? kMexicoContinent : ContinentOf(country);
}

void AddNationalTeam(World& w, const NationalTeamFile& file) {
  const int clubIndex = static_cast<int>(w.clubs.size());
  const int teamIndex = static_cast<int>(w.nationalTeams.size());
  w.nationalTeams.push_back(NationalTeamFromFile(file, NationalContinent(file.pais), clubIndex));

  Club club{};
  ApplyNationalTeamFile(club, file, CountryName(file.pais));
  club.estado = teamIndex;
  club.humano = 0;
  club.inNtTournament = 1;
  w.clubs.push_back(club);

  // Players are not injured: their return date is the calendar's epoch,
  // before any day of the game.
  constexpr Date kLongAgo = 0.0;
  std::vector<int> squad;
  for (int slot = 0; slot < kNationalTeamSlots; ++slot) {
    if (IsEmptySlot(file.nome[slot])) continue;
    Player player = PlayerFromNationalSlot(file, slot, clubIndex, kLongAgo);
    player.forca = NationalTeamStrength(w, player, file.nivel);
    squad.push_back(static_cast<int>(w.players.size()));
    w.players.push_back(player);
  }
  ChooseCaptainAndTaker(w, clubIndex, squad);
  RecountSquad(w, clubIndex, squad);
}

}  // namespace

void LoadNationalTeams(World& w, const std::filesystem::path& dataDir) {
  for (const auto& path : ListDataFiles(dataDir / "teams" / "selecoes", ".s11")) {
    const std::optional<NationalTeamFile> file = ReadNationalTeamFile(path);
    if (file && UsableNationalTeam(*file)) AddNationalTeam(w, *file);
  }
}

}  // namespace tornelio
