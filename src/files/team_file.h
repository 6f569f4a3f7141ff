#pragma once
// The two team-file formats of the database: club files (".t11", 1317 bytes)
// and national-team files (".s11" in "teams/selecoes", 1752 bytes). Both are
// read and written byte for byte; a file that is missing, unreadable or
// shorter than its format is refused, never read past its end.

#include <filesystem>
#include <optional>
#include <string_view>

#include "world/fixed_string.h"
#include "world/layout.h"

namespace tornelio {

inline constexpr int kTeamFileVersion = 11;
inline constexpr int kClubSlots = 25;
inline constexpr int kNationalTeamSlots = 28;
inline constexpr std::size_t kClubFileSize = 1317;
inline constexpr std::size_t kNationalTeamFileSize = 1752;

using SlotName = FixedString<35>;

struct ClubHeader {
  byte pais;
  byte valido;  // at least one goalkeeper and eleven other players
  byte versao;  // always 11
  byte nivel;   // "Nível inicial" 0..25
  FixedString<25> nome;
  FixedString<25> nomecompleto;
  FixedString<30> estadio;
  FixedString<25> arquivo;  // base name of the file without extension
  FixedString<25> escudo;   // image name; empty = none
  FixedString<25> tecnico;
  byte pad165[3];
  int32 corfundo;
  int32 cortexto;
  int32 estado;  // the game reads the low byte
  int32 reputacao;
};

TORNELIO_RECORD_SIZE(ClubHeader, 184);
TORNELIO_OFFSET(ClubHeader, nome, 4);
TORNELIO_OFFSET(ClubHeader, nomecompleto, 30);
TORNELIO_OFFSET(ClubHeader, estadio, 56);
TORNELIO_OFFSET(ClubHeader, arquivo, 87);
TORNELIO_OFFSET(ClubHeader, escudo, 113);
TORNELIO_OFFSET(ClubHeader, tecnico, 139);
TORNELIO_OFFSET(ClubHeader, corfundo, 168);
TORNELIO_OFFSET(ClubHeader, cortexto, 172);
TORNELIO_OFFSET(ClubHeader, estado, 176);
TORNELIO_OFFSET(ClubHeader, reputacao, 180);

// The player block, column by column; slot s (0-based here) of a column.
struct ClubSquad {
  SlotName nome[kClubSlots];
  byte estrela[kClubSlots];
  byte nacionalidade[kClubSlots];
  byte idade[kClubSlots];
  byte posicao[kClubSlots];
  byte titular[kClubSlots];
  byte caracteristica1[kClubSlots];
  byte caracteristica2[kClubSlots];
  byte lado[kClubSlots];
  byte extra[kClubSlots];
};

TORNELIO_RECORD_SIZE(ClubSquad, 1125);
TORNELIO_OFFSET(ClubSquad, estrela, 900);
TORNELIO_OFFSET(ClubSquad, nacionalidade, 925);
TORNELIO_OFFSET(ClubSquad, idade, 950);
TORNELIO_OFFSET(ClubSquad, posicao, 975);
TORNELIO_OFFSET(ClubSquad, titular, 1000);
TORNELIO_OFFSET(ClubSquad, caracteristica1, 1025);
TORNELIO_OFFSET(ClubSquad, caracteristica2, 1050);
TORNELIO_OFFSET(ClubSquad, lado, 1075);
TORNELIO_OFFSET(ClubSquad, extra, 1100);

// A club file without its two int32 markers (always 1, written at offsets 0
// and 188 of the file, not checked when reading).
struct ClubFile {
  ClubHeader header;
  ClubSquad squad;
};

// A club file's header and the file it was read from.
struct TeamFileIndexEntry {
  ClubHeader header;
  std::filesystem::path file;
};

struct NationalTeamFile {
  int32 pais;        // equals the file's base name
  int32 continente;  // recomputed when read by the game
  FixedString<30> escudo;
  FixedString<30> tecnico;
  byte pad70[2];
  int32 nivel;
  byte valido;  // at least one goalkeeper and fifteen other players
  byte pad77[3];
  int32 cortexto;
  int32 corfundo;
  int32 numjogadores;  // at most 28
  SlotName nome[kNationalTeamSlots];
  int32 idade[kNationalTeamSlots];
  int32 posicao[kNationalTeamSlots];
  int32 titular[kNationalTeamSlots];
  int32 caracteristica1[kNationalTeamSlots];
  int32 caracteristica2[kNationalTeamSlots];
  byte estrela[kNationalTeamSlots];
  byte versao;
  byte lado[kNationalTeamSlots];
  byte reserved1717[kNationalTeamSlots];
  byte reputacao;
  byte pad1746[2];
};

TORNELIO_RECORD_SIZE(NationalTeamFile, 1748);
TORNELIO_OFFSET(NationalTeamFile, escudo, 8);
TORNELIO_OFFSET(NationalTeamFile, tecnico, 39);
TORNELIO_OFFSET(NationalTeamFile, nivel, 72);
TORNELIO_OFFSET(NationalTeamFile, valido, 76);
TORNELIO_OFFSET(NationalTeamFile, cortexto, 80);
TORNELIO_OFFSET(NationalTeamFile, corfundo, 84);
TORNELIO_OFFSET(NationalTeamFile, numjogadores, 88);
TORNELIO_OFFSET(NationalTeamFile, nome, 92);
TORNELIO_OFFSET(NationalTeamFile, idade, 1100);
TORNELIO_OFFSET(NationalTeamFile, posicao, 1212);
TORNELIO_OFFSET(NationalTeamFile, titular, 1324);
TORNELIO_OFFSET(NationalTeamFile, caracteristica1, 1436);
TORNELIO_OFFSET(NationalTeamFile, caracteristica2, 1548);
TORNELIO_OFFSET(NationalTeamFile, estrela, 1660);
TORNELIO_OFFSET(NationalTeamFile, versao, 1688);
TORNELIO_OFFSET(NationalTeamFile, lado, 1689);
TORNELIO_OFFSET(NationalTeamFile, reputacao, 1745);

// The placeholder name of an unused slot: "nome" followed by 0xF8.
inline constexpr std::string_view kEmptySlotName = "nome\xF8";

// A slot is empty when its name is empty or is the placeholder.
bool IsEmptySlot(const SlotName& name);

// A new club file as the editor starts it: version 11, every slot the
// placeholder, everything else zero.
ClubFile NewClubFile();
NationalTeamFile NewNationalTeamFile();

// The validity bytes as the editor computes them from the squad.
byte ClubSquadValidity(const ClubSquad& squad);
byte NationalTeamValidity(const NationalTeamFile& team);

// Usable for a league: valid, version 11 and a short name; as an extra club:
// valid and version 11. A national-team file is used when its version is 11.
bool UsableForLeague(const ClubHeader& header);
bool UsableAsExtraClub(const ClubHeader& header);
bool UsableNationalTeam(const NationalTeamFile& team);

// Reading: nullopt when the file is missing, unreadable or too short.
std::optional<ClubHeader> ReadClubHeader(const std::filesystem::path& file);
std::optional<ClubFile> ReadClubFile(const std::filesystem::path& file);
std::optional<NationalTeamFile> ReadNationalTeamFile(const std::filesystem::path& file);

// The same from a file's bytes: nullopt when they are fewer than the
// format's; bytes after it are ignored, as when reading a file.
std::optional<ClubFile> ParseClubFile(std::string_view bytes);
std::optional<NationalTeamFile> ParseNationalTeamFile(std::string_view bytes);

// Writing: false when the file cannot be written.
bool WriteClubFile(const std::filesystem::path& file, const ClubFile& club);
bool WriteNationalTeamFile(const std::filesystem::path& file, const NationalTeamFile& team);

}  // namespace tornelio
