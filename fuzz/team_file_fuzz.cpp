// Club and national-team files from arbitrary bytes. A file is refused
// exactly when it is shorter than its format, and a refused file leaves the
// world as it was. An accepted one becomes a club and its players as a new
// game makes them, whatever its bytes say.

#include "files/team_file.h"
#include "files/team_mapping.h"
#include "fuzz/fuzz_support.h"
#include "world/countries.h"

namespace tornelio::fuzz {
namespace {

// Not injured on any day of the game: the calendar's epoch.
constexpr Date kLongAgo = 0.0;

int NextClubIndex(const World& w) {
  return static_cast<int>(w.clubs.size());
}

void TakeClub(World& w, const ClubFile& file) {
  const int clubIndex = NextClubIndex(w);
  for (const bool custom : {false, true}) {
    Club club{};
    ApplyClubHeader(club, file.header, custom);
    w.clubs.push_back(club);
  }
  for (int slot = 0; slot < kClubSlots; ++slot) {
    if (IsEmptySlot(file.squad.nome[slot])) continue;
    w.players.push_back(PlayerFromClubSlot(file, slot, clubIndex, w.rng));
  }
}

void TakeNationalTeam(World& w, const NationalTeamFile& file) {
  const int clubIndex = NextClubIndex(w);
  w.nationalTeams.push_back(NationalTeamFromFile(file, ContinentOf(file.pais), clubIndex));
  Club club{};
  ApplyNationalTeamFile(club, file, CountryName(file.pais));
  w.clubs.push_back(club);
  for (int slot = 0; slot < kNationalTeamSlots; ++slot) {
    if (IsEmptySlot(file.nome[slot])) continue;
    w.players.push_back(PlayerFromNationalSlot(file, slot, clubIndex, kLongAgo));
  }
}

// Reads the bytes with `parse`; takes an accepted file into a copy of the
// known world, and checks that a refused one changed nothing.
template <class Parse, class Take>
void ReadInto(std::string_view bytes, std::size_t formatSize, Parse parse, Take take) {
  World w = KnownWorld();
  const WorldSnapshot before = Snapshot(w);
  const auto file = parse(bytes);
  Require(file.has_value() == (bytes.size() >= formatSize),
          "a team file was refused or accepted against its size");
  if (file) {
    take(w, *file);
    return;
  }
  Require(Snapshot(w) == before, "a refused team file changed the world");
}

}  // namespace

int TeamFileTarget(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsBytes(data, size);
  ReadInto(bytes, kClubFileSize, ParseClubFile, TakeClub);
  ReadInto(bytes, kNationalTeamFileSize, ParseNationalTeamFile, TakeNationalTeam);
  return 0;
}

}  // namespace tornelio::fuzz

TORNELIO_FUZZ_ENTRY(tornelio::fuzz::TeamFileTarget)
