/*
 * Reads, parses, builds and writes the club and national-team files by copying the in-memory
 * records byte for byte at fixed offsets between int32 markers. Reading takes exactly the format's
 * byte count through ReadPrefix, then the Parse functions check the size and copy each record out.
 * Writing lays the markers and records into a buffer of the format's size and hands it to
 * ReplaceFileContents. New files start zeroed with every slot the placeholder, and validity is
 * recomputed by counting goalkeepers and other players in the filled slots.
 */
#include "files/team_file.h"

#include <array>
#include <cstring>
#include <fstream>

#include "files/whole_file.h"

namespace tornelio {
namespace {

// Both formats put an int32 marker, always 1, in front of each record.
constexpr int32 kMarker = 1;
constexpr std::size_t kMarkerSize = sizeof(int32);
// The squad starts after the leading marker, the header and the second marker: 4 + 184 + 4 = 192.
constexpr std::size_t kClubSquadOffset = kMarkerSize + sizeof(ClubHeader) + kMarkerSize;

// The file sizes are tied to the record sizes, 192 + 1125 = 1317 and 4 + 1748 = 1752, so a change
// in either fails to compile.
static_assert(kClubFileSize == kClubSquadOffset + sizeof(ClubSquad));
static_assert(kNationalTeamFileSize == kMarkerSize + sizeof(NationalTeamFile));

// Players a squad needs besides at least one goalkeeper to count as valid.
constexpr int kClubOtherPlayersNeeded = 11;
constexpr int kNationalOtherPlayersNeeded = 15;

template <std::size_t N>
using FileBytes = std::array<char, N>;

// The first N bytes of the file; nullopt when it cannot be opened or holds
// fewer bytes.
template <std::size_t N>
std::optional<FileBytes<N>> ReadPrefix(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  FileBytes<N> bytes;
  in.read(bytes.data(), N);
  // Only the first N bytes are read, so a longer file is accepted and a shorter one fails here.
  if (in.gcount() != static_cast<std::streamsize>(N)) return std::nullopt;
  return bytes;
}

template <typename T>
void CopyOut(const char* source, T& record) {
  // Raw copies, so the record layout must match the file byte for byte.
  std::memcpy(&record, source, sizeof(T));
}

template <typename T>
void CopyIn(char* target, const T& record) {
  std::memcpy(target, &record, sizeof(T));
}

struct SquadCounts {
  int goalkeepers = 0;
  int others = 0;
};

template <typename Position, std::size_t N>
SquadCounts CountSquad(const SlotName (&names)[N], const Position (&positions)[N]) {
  SquadCounts counts;
  for (std::size_t s = 0; s < N; ++s) {
    // Empty slots count toward neither total; position 0 is a goalkeeper and every other position
    // an outfield player.
    if (IsEmptySlot(names[s])) continue;
    ++(positions[s] == 0 ? counts.goalkeepers : counts.others);
  }
  return counts;
}

// Example: a club squad with 1 goalkeeper and 10 others gives 0; with 11 others it gives 1.
byte Validity(SquadCounts counts, int othersNeeded) {
  return counts.goalkeepers >= 1 && counts.others >= othersNeeded ? 1 : 0;
}

template <std::size_t N>
void FillWithPlaceholders(SlotName (&names)[N]) {
  for (SlotName& name : names)
    name.assign(kEmptySlotName);
}

}  // namespace

bool IsEmptySlot(const SlotName& name) {
  // A slot counts as empty both when zeroed and when it holds the placeholder.
  return name.empty() || name == kEmptySlotName;
}

ClubFile NewClubFile() {
  // Value-initialised, so every field not set below is zero.
  ClubFile club{};
  club.header.versao = kTeamFileVersion;
  FillWithPlaceholders(club.squad.nome);
  return club;
}

NationalTeamFile NewNationalTeamFile() {
  NationalTeamFile team{};
  team.versao = kTeamFileVersion;
  FillWithPlaceholders(team.nome);
  return team;
}

byte ClubSquadValidity(const ClubSquad& squad) {
  return Validity(CountSquad(squad.nome, squad.posicao), kClubOtherPlayersNeeded);
}

byte NationalTeamValidity(const NationalTeamFile& team) {
  return Validity(CountSquad(team.nome, team.posicao), kNationalOtherPlayersNeeded);
}

bool UsableForLeague(const ClubHeader& header) {
  return UsableAsExtraClub(header) && !header.nome.empty();
}

bool UsableAsExtraClub(const ClubHeader& header) {
  return header.valido != 0 && header.versao == kTeamFileVersion;
}

bool UsableNationalTeam(const NationalTeamFile& team) {
  return team.versao == kTeamFileVersion;
}

// A header is only worth having when the squad behind it can be read too, so
// a truncated club file is refused here as well.
std::optional<ClubHeader> ReadClubHeader(const std::filesystem::path& file) {
  const auto club = ReadClubFile(file);
  if (!club) return std::nullopt;
  return club->header;
}

std::optional<ClubFile> ParseClubFile(std::string_view bytes) {
  // Checking the size first keeps both copies inside the bytes.
  if (bytes.size() < kClubFileSize) return std::nullopt;
  ClubFile club;
  // The header is copied from offset 4 and the squad from 192, skipping both markers.
  CopyOut(bytes.data() + kMarkerSize, club.header);
  CopyOut(bytes.data() + kClubSquadOffset, club.squad);
  return club;
}

std::optional<NationalTeamFile> ParseNationalTeamFile(std::string_view bytes) {
  if (bytes.size() < kNationalTeamFileSize) return std::nullopt;
  NationalTeamFile team;
  CopyOut(bytes.data() + kMarkerSize, team);
  return team;
}

std::optional<ClubFile> ReadClubFile(const std::filesystem::path& file) {
  const auto bytes = ReadPrefix<kClubFileSize>(file);
  if (!bytes) return std::nullopt;
  // The prefix holds exactly the format's size, so the parse cannot fail here.
  return ParseClubFile(std::string_view(bytes->data(), bytes->size()));
}

std::optional<NationalTeamFile> ReadNationalTeamFile(const std::filesystem::path& file) {
  const auto bytes = ReadPrefix<kNationalTeamFileSize>(file);
  if (!bytes) return std::nullopt;
  return ParseNationalTeamFile(std::string_view(bytes->data(), bytes->size()));
}

bool WriteClubFile(const std::filesystem::path& file, const ClubFile& club) {
  FileBytes<kClubFileSize> bytes;
  // The buffer is filled in file order, marker, header at 4, marker at 188, squad at 192, which
  // sets all 1317 bytes.
  CopyIn(bytes.data(), kMarker);
  CopyIn(bytes.data() + kMarkerSize, club.header);
  CopyIn(bytes.data() + kMarkerSize + sizeof(ClubHeader), kMarker);
  CopyIn(bytes.data() + kClubSquadOffset, club.squad);
  // ReplaceFileContents writes a temporary file and renames it over the target, so a failed write
  // leaves the old file in place.
  return ReplaceFileContents(file, std::string_view(bytes.data(), bytes.size()));
}

bool WriteNationalTeamFile(const std::filesystem::path& file, const NationalTeamFile& team) {
  FileBytes<kNationalTeamFileSize> bytes;
  CopyIn(bytes.data(), kMarker);
  // The national-team record follows a single marker and fills the remaining 1748 bytes.
  CopyIn(bytes.data() + kMarkerSize, team);
  return ReplaceFileContents(file, std::string_view(bytes.data(), bytes.size()));
}

}  // namespace tornelio
