/*
 * Tests the fixed-size club and national-team file formats. It covers reading, byte-for-byte
 * write-back, exact field offsets on disk, and refusal of short, missing or unwritable paths. It
 * also covers placeholder detection in player slots and the squad-validity and usability rules.
 * Fixtures come either from seeded random byte images carrying int32 markers (ArbitraryFile) or
 * from NewClubFile and NewNationalTeamFile plus field edits, and pass through the Write and Read
 * functions inside a TempDir. Layout tests give each offset as a section start plus a field
 * offset: 4 for the club header after its leading marker, and 192 for the squad.
 */
#include "files/team_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "files/team_test_support.h"

namespace tornelio {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Offset of the club file's second int32 marker, which closes the header; the squad section begins
// 4 bytes after it, at 192.
constexpr std::size_t kClubSecondMarker = 188;

// A file image of `size` arbitrary bytes with the int32 marker 1 at each of
// the given offsets, as the writer produces it.
std::string ArbitraryFile(std::size_t size, std::initializer_list<std::size_t> markers) {
  // Seeding with the size makes the image reproducible, so a failing test sees the same bytes on
  // every run.
  std::mt19937 engine(size);
  std::string bytes(size, '\0');
  for (char& b : bytes)
    b = static_cast<char>(engine());
  // Markers are written after the random fill so they overwrite it; each offset must leave 4 bytes
  // before the end of the image.
  for (std::size_t at : markers) {
    const int32 one = 1;
    std::memcpy(bytes.data() + at, &one, sizeof one);
  }
  return bytes;
}

// Reads an int32 in host byte order through memcpy, which works at any offset, aligned or not.
int32 Int32At(const std::string& bytes, std::size_t at) {
  int32 value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// ---- Reading and writing -------------------------------------------------

TEST(TeamFileIo, ClubFileReadAndWrittenBackIsByteIdentical) {
  TempDir dir;
  // The club image needs the marker at 0 and the second one at 188, as the writer would produce
  // them.
  const std::string original = ArbitraryFile(kClubFileSize, {0, kClubSecondMarker});
  WriteBytes(dir / "a.t11", original);

  const auto club = ReadClubFile(dir / "a.t11");
  ASSERT_TRUE(club);
  ASSERT_TRUE(WriteClubFile(dir / "b.t11", *club));

  EXPECT_EQ(ReadBytes(dir / "b.t11"), original);
}

TEST(TeamFileIo, NationalTeamFileReadAndWrittenBackIsByteIdentical) {
  TempDir dir;
  const std::string original = ArbitraryFile(kNationalTeamFileSize, {0});
  WriteBytes(dir / "29.s11", original);

  const auto team = ReadNationalTeamFile(dir / "29.s11");
  ASSERT_TRUE(team);
  ASSERT_TRUE(WriteNationalTeamFile(dir / "copy.s11", *team));

  EXPECT_EQ(ReadBytes(dir / "copy.s11"), original);
}

TEST(TeamFileIo, ClubFileLayoutOnDisk) {
  TempDir dir;
  ClubFile club = NewClubFile();
  club.header.nome.assignUtf8("Grêmio");
  club.header.reputacao = 4;
  club.squad.nome[24].assignUtf8("Último");
  club.squad.extra[24] = 9;
  ASSERT_TRUE(WriteClubFile(dir / "c.t11", club));

  const std::string bytes = ReadBytes(dir / "c.t11");
  ASSERT_EQ(bytes.size(), kClubFileSize);
  EXPECT_EQ(Int32At(bytes, 0), 1);
  EXPECT_EQ(Int32At(bytes, kClubSecondMarker), 1);
  // The header starts after the 4-byte marker, and versao is its byte 2, so file byte 6.
  EXPECT_EQ(bytes[4 + 2], kTeamFileVersion);
  // assignUtf8 stores one byte per character behind a count byte, so the six-character name takes
  // 7 bytes from header offset 4.
  EXPECT_EQ(bytes.substr(4 + 4, 7), "\x06Gr\xEAmio");
  // reputacao is an int32 at header offset 180, file byte 184.
  EXPECT_EQ(Int32At(bytes, 4 + 180), 4);
  // Squad names are 36-byte records from 192: slot 24 starts at 192 + 864 = 1056.
  EXPECT_EQ(bytes.substr(192 + 24 * 36, 7), "\x06\xDAltimo");
  // The extra column holds one byte per slot from squad offset 1100, so slot 24 is file byte 1316.
  EXPECT_EQ(bytes[192 + 1100 + 24], 9);
}

TEST(TeamFileIo, NationalTeamFileLayoutOnDisk) {
  TempDir dir;
  NationalTeamFile team = NewNationalTeamFile();
  team.pais = 29;
  team.nome[27].assign("Zico");
  team.caracteristica2[27] = 11;
  team.reputacao = 5;
  ASSERT_TRUE(WriteNationalTeamFile(dir / "29.s11", team));

  const std::string bytes = ReadBytes(dir / "29.s11");
  ASSERT_EQ(bytes.size(), kNationalTeamFileSize);
  EXPECT_EQ(Int32At(bytes, 0), 1);
  // pais is the int32 right after the leading marker.
  EXPECT_EQ(Int32At(bytes, 4), 29);
  // Names start at file byte 96 and take 36 bytes each: slot 27 starts at 96 + 972 = 1068.
  EXPECT_EQ(bytes.substr(4 + 92 + 27 * 36, 5), "\x04Zico");
  // caracteristica2 holds int32 values, so slot 27 is at 4 + 1548 + 108 = 1660.
  EXPECT_EQ(Int32At(bytes, 4 + 1548 + 27 * 4), 11);
  // versao and reputacao are single bytes near the end of the record, at 1692 and 1749.
  EXPECT_EQ(bytes[4 + 1688], kTeamFileVersion);
  EXPECT_EQ(bytes[4 + 1745], 5);
}

TEST(TeamFileIo, MarkersAreNotChecked) {
  TempDir dir;
  // Every byte is 0x07, so neither marker holds 1, yet both readers accept the files.
  WriteBytes(dir / "m.t11", std::string(kClubFileSize, '\x07'));
  WriteBytes(dir / "m.s11", std::string(kNationalTeamFileSize, '\x07'));
  EXPECT_TRUE(ReadClubFile(dir / "m.t11"));
  EXPECT_TRUE(ReadNationalTeamFile(dir / "m.s11"));
}

TEST(TeamFileIo, LongerFileIsReadForItsFirstBytes) {
  TempDir dir;
  ClubFile club = NewClubFile();
  club.header.nome.assign("Longo");
  ASSERT_TRUE(WriteClubFile(dir / "l.t11", club));
  // Bytes appended after a valid image must be ignored by the reader, not cause a refusal.
  WriteBytes(dir / "l.t11", ReadBytes(dir / "l.t11") + "trailing bytes");

  const auto read = ReadClubHeader(dir / "l.t11");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->nome, "Longo");
}

struct ShortFileCase {
  const char* name;
  std::size_t size;
};

// Lets gtest name each parameterized case in its output instead of dumping the struct's bytes.
void PrintTo(const ShortFileCase& c, std::ostream* out) {
  *out << c.name;
}

class ShortClubFile : public ::testing::TestWithParam<ShortFileCase> {};

// A header alone is refused too: the squad behind it could not be read.
TEST_P(ShortClubFile, IsRefusedByEveryClubReader) {
  TempDir dir;
  WriteBytes(dir / "s.t11", ArbitraryFile(GetParam().size, {}));
  EXPECT_FALSE(ReadClubFile(dir / "s.t11"));
  EXPECT_FALSE(ReadClubHeader(dir / "s.t11"));
}

// The sizes are empty, marker only, header plus its closing marker, and one byte short of the full
// image.
INSTANTIATE_TEST_SUITE_P(Sizes, ShortClubFile,
                         ::testing::Values(ShortFileCase{"Empty", 0},
                                           ShortFileCase{"MarkerOnly", 4},
                                           ShortFileCase{"HeaderOnly", kClubSecondMarker + 4},
                                           ShortFileCase{"OneByteShort", kClubFileSize - 1}));

TEST(TeamFileIo, ShortNationalTeamFileIsRefused) {
  TempDir dir;
  // 92 bytes end before the player name table at file byte 96.
  for (std::size_t size : {std::size_t{0}, std::size_t{92}, kNationalTeamFileSize - 1}) {
    WriteBytes(dir / "s.s11", ArbitraryFile(size, {}));
    EXPECT_FALSE(ReadNationalTeamFile(dir / "s.s11")) << size << " bytes";
  }
}

TEST(TeamFileIo, MissingFileOrFolderIsRefused) {
  TempDir dir;
  EXPECT_FALSE(ReadClubFile(dir / "none.t11"));
  EXPECT_FALSE(ReadClubHeader(dir / "none.t11"));
  EXPECT_FALSE(ReadNationalTeamFile(dir / "none.s11"));
  // A directory path is refused rather than read as a file.
  EXPECT_FALSE(ReadClubFile(dir.path()));
  EXPECT_FALSE(ReadNationalTeamFile(dir.path()));
}

TEST(TeamFileIo, WriteIntoMissingFolderFails) {
  TempDir dir;
  // The writer does not create missing parent folders.
  EXPECT_FALSE(WriteClubFile(dir / "absent" / "x.t11", NewClubFile()));
  EXPECT_FALSE(WriteNationalTeamFile(dir / "absent" / "1.s11", NewNationalTeamFile()));
}

TEST(TeamFileIo, FailedWriteLeavesNoTemporaryFileBehind) {
  TempDir dir;
  // The target name is taken by a non-empty directory, so the write cannot replace it.
  std::filesystem::create_directories(dir / "occupied.t11" / "inner");
  EXPECT_FALSE(WriteClubFile(dir / "occupied.t11", NewClubFile()));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "occupied.t11" / "inner"));
  // Exactly one entry, the directory itself, remains, so any temporary file the writer made must
  // be gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(TeamFileIo, WriteReplacesTheOldFileWhole) {
  TempDir dir;
  // The old file is larger than a club image, so an in-place partial overwrite would leave its
  // tail behind.
  WriteBytes(dir / "r.t11", std::string(5000, 'x'));
  ClubFile club = NewClubFile();
  club.header.nome.assign("Novo");
  ASSERT_TRUE(WriteClubFile(dir / "r.t11", club));
  EXPECT_EQ(std::filesystem::file_size(dir / "r.t11"), kClubFileSize);
  // A single entry shows that no temporary file was left beside the result.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// ---- Empty slots and new files -------------------------------------------

TEST(TeamFileSlots, EmptyOnlyForNoNameOrThePlaceholder) {
  struct Case {
    std::string_view name;
    bool empty;
  };
  // Only the empty name and the exact placeholder bytes count as empty. A trailing extra byte, a
  // different first letter's case, or a different last byte makes a real player.
  for (const Case& c :
       {Case{"", true}, Case{"nome\xF8", true}, Case{"nome", false}, Case{"nome\xF8x", false},
        Case{"Nome\xF8", false}, Case{"Pel\xE9", false}}) {
    SlotName name{};
    name.assign(c.name);
    EXPECT_EQ(IsEmptySlot(name), c.empty) << c.name;
  }
}

TEST(TeamFileSlots, NewFilesHaveVersion11AndOnlyPlaceholders) {
  // Every slot holds the placeholder, so the squad is invalid (0) and numjogadores starts at 0.
  const ClubFile club = NewClubFile();
  EXPECT_EQ(club.header.versao, kTeamFileVersion);
  for (const SlotName& name : club.squad.nome)
    EXPECT_EQ(name, kEmptySlotName);
  EXPECT_EQ(ClubSquadValidity(club.squad), 0);

  const NationalTeamFile team = NewNationalTeamFile();
  EXPECT_EQ(team.versao, kTeamFileVersion);
  for (const SlotName& name : team.nome)
    EXPECT_EQ(name, kEmptySlotName);
  EXPECT_EQ(team.numjogadores, 0);
}

// ---- Validity and usability ----------------------------------------------

// Fills the first slots with `goalkeepers` keepers and `others` outfield
// players of every outfield position in turn.
template <typename Position, std::size_t N>
void FillSquad(SlotName (&names)[N], Position (&positions)[N], int goalkeepers, int others,
               std::string_view name = "Jogador") {
  // Slots are filled from 0, keepers (position 0) first. Slots past the last filled one keep what
  // they had. goalkeepers + others must not exceed N.
  int slot = 0;
  for (int i = 0; i < goalkeepers; ++i, ++slot) {
    names[slot].assign(name);
    positions[slot] = 0;
  }
  for (int i = 0; i < others; ++i, ++slot) {
    names[slot].assign(name);
    // Positions cycle 1, 2, 3, 4: the sixth outfield player (i = 5) gets 1 + 5 % 4 = 2.
    positions[slot] = static_cast<Position>(1 + i % 4);
  }
}

struct ValidityCase {
  const char* name;
  int goalkeepers;
  int others;
  // The validity byte the squad should get: 1 valid, 0 not.
  byte expected;
};

void PrintTo(const ValidityCase& c, std::ostream* out) {
  *out << c.name;
}

class ClubValidity : public ::testing::TestWithParam<ValidityCase> {};

// Among non-placeholder slots, a squad needs at least one keeper and eleven outfield players; 24
// outfield players without a keeper still give 0.
TEST_P(ClubValidity, NeedsAKeeperAndElevenOthers) {
  ClubFile club = NewClubFile();
  FillSquad(club.squad.nome, club.squad.posicao, GetParam().goalkeepers, GetParam().others);
  EXPECT_EQ(ClubSquadValidity(club.squad), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Squads, ClubValidity,
                         ::testing::Values(ValidityCase{"KeeperAndEleven", 1, 11, 1},
                                           ValidityCase{"KeeperAndTen", 1, 10, 0},
                                           ValidityCase{"NoKeeper", 0, 24, 0},
                                           ValidityCase{"TwentyFiveEmptySlots", 0, 0, 0},
                                           ValidityCase{"FullSquad", 3, 22, 1}));

class NationalValidity : public ::testing::TestWithParam<ValidityCase> {};

// The national rule is stricter: one keeper and fifteen outfield players. FullSquad uses 3 + 25 =
// 28 slots.
TEST_P(NationalValidity, NeedsAKeeperAndFifteenOthers) {
  NationalTeamFile team = NewNationalTeamFile();
  FillSquad(team.nome, team.posicao, GetParam().goalkeepers, GetParam().others);
  EXPECT_EQ(NationalTeamValidity(team), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Squads, NationalValidity,
                         ::testing::Values(ValidityCase{"KeeperAndFifteen", 1, 15, 1},
                                           ValidityCase{"KeeperAndFourteen", 1, 14, 0},
                                           ValidityCase{"SixteenWithoutKeeper", 0, 16, 0},
                                           ValidityCase{"FullSquad", 3, 25, 1}));

TEST(TeamFileValidity, SlotNamedNomeIsARealPlayer) {
  ClubFile club = NewClubFile();
  // "nome" without the placeholder's last byte is an ordinary name.
  FillSquad(club.squad.nome, club.squad.posicao, 1, 11, "nome");
  EXPECT_EQ(ClubSquadValidity(club.squad), 1);

  // This fill rewrites the same 12 slots, turning every one of them into a placeholder.
  FillSquad(club.squad.nome, club.squad.posicao, 1, 11, kEmptySlotName);
  EXPECT_EQ(ClubSquadValidity(club.squad), 0);
}

TEST(TeamFileValidity, PlaceholderSlotsDoNotCount) {
  ClubFile club = NewClubFile();
  FillSquad(club.squad.nome, club.squad.posicao, 1, 11);
  // Slot 5 is an outfield player (slot 0 is the keeper), leaving ten outfield players, one short
  // of valid.
  club.squad.nome[5].assign(kEmptySlotName);
  EXPECT_EQ(ClubSquadValidity(club.squad), 0);
}

TEST(TeamFileUsability, ClubHeaderRules) {
  struct Case {
    byte valido;
    byte versao;
    std::string_view nome;
    bool league;
    bool extra;
  };
  // League use needs a nonzero valido, version 11 and a non-empty name; extra-club use needs the
  // same except the name. A valido of 2 counts like 1.
  for (const Case& c : {Case{1, 11, "Santos", true, true}, Case{1, 11, "", false, true},
                        Case{0, 11, "Santos", false, false}, Case{1, 10, "Santos", false, false},
                        Case{2, 11, "Santos", true, true}}) {
    ClubHeader header = NewClubFile().header;
    header.valido = c.valido;
    header.versao = c.versao;
    header.nome.assign(c.nome);
    SCOPED_TRACE(::testing::Message() << int{c.valido} << "/" << int{c.versao} << "/" << c.nome);
    EXPECT_EQ(UsableForLeague(header), c.league);
    EXPECT_EQ(UsableAsExtraClub(header), c.extra);
  }
}

TEST(TeamFileUsability, NationalTeamWithoutKeeperIsStillUsed) {
  TempDir dir;
  NationalTeamFile team = NewNationalTeamFile();
  FillSquad(team.nome, team.posicao, 0, 16);
  // With no keeper the computed valido is 0, and it is stored as such.
  team.valido = NationalTeamValidity(team);
  ASSERT_TRUE(WriteNationalTeamFile(dir / "85.s11", team));

  const auto read = ReadNationalTeamFile(dir / "85.s11");
  ASSERT_TRUE(read);
  // The stored valido survives the round trip, yet the team is still usable.
  EXPECT_EQ(read->valido, 0);
  EXPECT_TRUE(UsableNationalTeam(*read));

  // Here the version alone is what makes the team unusable.
  team.versao = 10;
  EXPECT_FALSE(UsableNationalTeam(team));
}

}  // namespace
}  // namespace tornelio
