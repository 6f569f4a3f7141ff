/*
 * Turns a seed into a full data folder. It builds the clubs, moves some players abroad, and picks
 * national squads from the resulting clubs. It then prepares the folder and writes the team files,
 * the pictures and the sounds. The world draws from one Rng in a fixed order, while pictures and
 * sounds each get an Rng seeded from the seed XOR a fixed constant, so their draws are independent
 * of how many numbers the world used. The returned summary only counts what was built.
 */
#include "generator.h"

#include <stdexcept>

#include "abroad.h"
#include "clubs.h"
#include "data_folder.h"
#include "name_library.h"
#include "national_teams.h"
#include "pictures.h"
#include "sounds.h"
#include "team_records.h"

namespace tornelio::gendb {
namespace {

// Pictures and sounds draw from their own generators, so changing one part
// of the world leaves the others as they were.
constexpr std::uint64_t kPictureStream = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kSoundStream = 0xC2B2AE3D27D4EB4FULL;

GenWorld BuildWorld(std::uint64_t seed) {
  // The name library is parsed and checked again on every call, so a malformed name file stops
  // generation before anything is written.
  const NameLibrary library = NameLibrary::FromEmbedded();
  Rng rng(seed);
  NameMaker names(library, rng);
  GenWorld world;
  world.clubs = BuildClubs(names, rng);
  // This must come after BuildClubs and before BuildNationalTeams, because national squads are
  // chosen by nationality from the players of every club, including those placed abroad.
  PlacePlayersAbroad(world.clubs, names);
  world.nationalTeams = BuildNationalTeams(world.clubs, names, rng);
  return world;
}

void WriteTeamFiles(const GenWorld& world, const DataFolder& folder) {
  for (const GenClub& club : world.clubs) {
    const auto file = folder.ClubFile(club.fileBase);
    if (!WriteClubFile(file, ToClubFile(club)))
      throw std::runtime_error("não foi possível gravar " + file.string());
  }
  for (const GenNationalTeam& team : world.nationalTeams) {
    const auto file = folder.NationalTeamFile(team.country);
    if (!WriteNationalTeamFile(file, ToNationalTeamFile(team))) {
      throw std::runtime_error("não foi possível gravar " + file.string());
    }
  }
}

}  // namespace

GenerationSummary GenerateDatabase(const std::filesystem::path& dataFolder, std::uint64_t seed) {
  const GenWorld world = BuildWorld(seed);
  const DataFolder folder(dataFolder);
  // The folder is prepared only after the world is built, so a failure while building leaves the
  // folder untouched.
  folder.Prepare();
  WriteTeamFiles(world, folder);
  Rng pictureRng(seed ^ kPictureStream);
  WritePictures(world, folder, pictureRng);
  Rng soundRng(seed ^ kSoundStream);
  WriteSounds(folder, soundRng);

  GenerationSummary summary;
  for (const GenClub& club : world.clubs)
    ++summary.clubsPerCountry[club.country];
  summary.nationalTeams = static_cast<int>(world.nationalTeams.size());
  return summary;
}

}  // namespace tornelio::gendb
