/*
 * Tests the editor's database against the EditorFolder fixture. One group covers loading, where
 * clubs are sorted by name and national teams are placed by their file's country field. Another
 * covers writing, which sets the version, validity and level rule that a new game relies on. The
 * rest check that a failed write reports itself and leaves both the old file on disk and the
 * editor's copy as they were. Each edit writes its file at once, so the tests read back through
 * the same readers a new game uses.
 */
#include "editor/editor_database.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/editor_fixture.h"
#include "editor/editor_texts.h"
#include "editor/player_edits.h"
#include "editor/team_edits.h"
#include "files/whole_file.h"
#include "setup/game_mode.h"

namespace tornelio::editor::testing {
namespace {

using Outcome = EditResult::Outcome;

TEST_F(EditorFolder, LoadsClubsInNameOrderWithTheirFileNameAndNationalTeamsBySlot) {
  ASSERT_EQ(database_.clubs.size(), 2u);
  EXPECT_EQ(database_.clubs[0].header.arquivo.utf8(), "Alfa");
  EXPECT_EQ(database_.clubs[1].header.arquivo.utf8(), "Beta");
  ASSERT_TRUE(HasNationalTeam(database_, kBrasil));
  EXPECT_EQ(database_.nationalTeams[kBrasil]->tecnico.utf8(), "Treinador");
  // National teams are indexed by country, and an unused slot has no team.
  EXPECT_FALSE(HasNationalTeam(database_, 0));
}

TEST(ArquivoOfFile, RemovesEveryClubExtension) {
  EXPECT_EQ(ArquivoOfFile("/x/teams/Alfa.t11"), "Alfa");
  // Every club extension is removed, in any case and even mid-name: "a.t11b.T11" gives "ab".
  EXPECT_EQ(ArquivoOfFile("/x/teams/a.t11b.T11"), "ab");
  EXPECT_EQ(ArquivoOfFile("/x/teams/São Paulo.t11"), "São Paulo");
}

TEST_F(EditorFolder, NationalTeamFileIsPlacedInTheSlotOfItsCountryField) {
  NationalTeamFile team = NewNationalTeamFile();
  team.pais = 65;
  tornelio::WriteNationalTeamFile(folder_ / "teams" / "selecoes" / "3.s11", team);
  const EditorDatabase database = LoadEditorDatabase(folder_.path());
  EXPECT_TRUE(HasNationalTeam(database, 65));
  // The file's name says 3, but its country field 65 decides the slot.
  EXPECT_FALSE(HasNationalTeam(database, 3));
}

// Validity and the level rule on writing, read back as a new game reads it.
struct ClubWriteCase {
  const char* name;
  int goalkeepers;
  int outfield;
  int level;
  byte expectedValido;
  byte expectedLevel;
};

// A file is valid only with one goalkeeper and eleven outfield players. Levels 30 and 255 are
// stored as 10, while 5, 12 and 25 are kept. The version is always written as 11.
TEST_F(EditorFolder, WriteClubFileSetsVersionLevelAndValidity) {
  const ClubWriteCase cases[] = {
      {"one goalkeeper and ten others", 1, 10, 12, 0, 12},
      {"one goalkeeper and eleven others", 1, 11, 25, 1, 25},
      {"twelve outfield players only", 0, 12, 5, 0, 5},
      {"level 30 becomes 10", 1, 11, 30, 1, 10},
      {"level 255 becomes 10", 1, 11, 255, 1, 10},
  };
  for (const ClubWriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClubFile club = NewClubFile();
    club.header.versao = 0;
    club.header.nome.assign("Gama");
    club.header.arquivo.assign("Gama");
    club.header.nivel = static_cast<byte>(c.level);
    club.header.pais = 42;
    FillSquad(club, c.outfield);
    // Slot 0 is moved to position 3, so the squad has no goalkeeper.
    if (c.goalkeepers == 0) club.squad.posicao[0] = 3;
    database_.clubs.push_back(club);
    const int index = static_cast<int>(database_.clubs.size()) - 1;
    ASSERT_TRUE(WriteClubFile(database_, index).done());

    const auto read = ReadClubFile(ClubPath(index));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->header.versao, 11);
    EXPECT_EQ(read->header.valido, c.expectedValido);
    EXPECT_EQ(read->header.nivel, c.expectedLevel);
    // A new game offers a country only from its valid files.
    NewGameFiles files;
    ScanClubFiles(files, folder_.path());
    const auto countries = CustomChampionshipCountries(files);
    const bool offered = std::ranges::any_of(
        countries, [](const OfferedLeague& league) { return league.countryCode == 42; });
    EXPECT_EQ(offered, c.expectedValido == 1);
    // Removing the case's club keeps the database at the fixture's two clubs, so the next case
    // gets the same index.
    database_.clubs.pop_back();
  }
}

TEST_F(EditorFolder, EditingTheLevelTo30StoresTenOnWriting) {
  ClubForm form = FormOfClub(database_.clubs[0]);
  form.nivel = 30;
  ASSERT_TRUE(EditClub(database_, 0, form).done());
  // The rule is applied both to the editor's copy and to the file on disk.
  EXPECT_EQ(database_.clubs[0].header.nivel, 10);
  EXPECT_EQ(ReadClubFile(ClubPath(0))->header.nivel, 10);
}

TEST_F(EditorFolder, WriteNationalTeamFileNeedsAGoalkeeperAndFifteenOthers) {
  NationalTeamFile& team = *database_.nationalTeams[kBrasil];
  team.versao = 0;
  for (int s = 0; s < 15; ++s) {
    team.nome[s].assign("J" + std::to_string(s));
    team.posicao[s] = s == 0 ? 0 : 2;
  }
  ASSERT_TRUE(WriteNationalTeamFile(database_, kBrasil).done());
  // A goalkeeper and 14 others are not enough, and the editor's copy is marked invalid too.
  EXPECT_EQ(database_.nationalTeams[kBrasil]->valido, 0);
  team.nome[15].assign("J15");
  team.posicao[15] = 4;
  ASSERT_TRUE(WriteNationalTeamFile(database_, kBrasil).done());
  const auto read = ReadNationalTeamFile(NationalTeamFilePath(folder_.path(), kBrasil));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->valido, 1);
  EXPECT_EQ(read->versao, 11);
}

// The temporary file of the write is blocked by a folder of the same name,
// which stops the write for every user, root included.
TEST_F(EditorFolder, AFailedWriteReportsItAndKeepsTheOldFileAndTheEditorCopy) {
  const std::string before = ReadBytes(ClubPath(0));
  const ClubFile copyBefore = database_.clubs[0];
  std::filesystem::path blocker = ClubPath(0);
  blocker += ".tmp";
  // The blocking folder is given a child, so it is not empty.
  std::filesystem::create_directories(blocker / "inside");

  const EditResult result = DeletePlayer(database_, kAlfa, 3);
  EXPECT_EQ(result.outcome, Outcome::kWriteFailed);
  std::string expected(kWriteFailedStart);
  expected.append("Alfa.t11").append(kWriteFailedEnd);
  EXPECT_EQ(result.message, expected);
  EXPECT_EQ(ReadBytes(ClubPath(0)), before);
  // The deleted player is still in the editor's copy.
  EXPECT_TRUE(SameClubFile(database_.clubs[0], copyBefore));
}

// A disk that fills up part of the way through the write: the editor
// reports it with its message and keeps both the file and its own copy.
TEST_F(EditorFolder, ADiskFillingUpMidWriteReportsItAndKeepsTheOldFile) {
  std::string expected(kWriteFailedStart);
  expected.append("Alfa.t11").append(kWriteFailedEnd);
  // The write fails at a different point in each case: before its first byte, partway through, and
  // one byte short of a whole club file.
  for (const std::size_t capacity : {std::size_t{0}, std::size_t{188}, kClubFileSize - 1}) {
    SCOPED_TRACE(capacity);
    const std::string before = ReadBytes(ClubPath(0));
    const ClubFile copyBefore = database_.clubs[0];
    DiskFullAfter full(capacity);
    const EditResult result = DeletePlayer(database_, kAlfa, 3);
    EXPECT_EQ(result.outcome, Outcome::kWriteFailed);
    EXPECT_EQ(result.message, expected);
    EXPECT_EQ(ReadBytes(ClubPath(0)), before);
    EXPECT_TRUE(SameClubFile(database_.clubs[0], copyBefore));
  }
}

TEST_F(EditorFolder, AFailedNationalTeamWriteKeepsTheOldFile) {
  const auto file = NationalTeamFilePath(folder_.path(), kBrasil);
  const std::string before = ReadBytes(file);
  std::filesystem::path blocker = file;
  blocker += ".tmp";
  std::filesystem::create_directories(blocker);
  SlotPlayer player;
  player.nome = "Novo";
  EXPECT_EQ(AddPlayer(database_, kBrasilTeam, player).outcome, Outcome::kWriteFailed);
  EXPECT_EQ(ReadBytes(file), before);
  // The added player is not kept in the editor's copy.
  EXPECT_EQ(database_.nationalTeams[kBrasil]->numjogadores, 0);
}

// Several kinds of edit run, and then every file written is read back and compared with the
// editor's copy of it.
TEST_F(EditorFolder, EveryWrittenFileReadsBackWithTheEditorsFields) {
  SlotPlayer player;
  player.nome = "Zé Rápido";
  player.posicao = 4;
  player.lado = 1;
  player.caracteristica1 = 13;
  player.caracteristica2 = 9;
  player.idade = 19;
  player.estrela = true;
  player.nacionalidade = kBrasil;
  ASSERT_TRUE(AddPlayer(database_, kAlfa, player).done());
  ASSERT_TRUE(AddPlayer(database_, kBrasilTeam, player).done());
  ASSERT_TRUE(ToggleStarter(database_, kBrasilTeam, 0).done());
  ASSERT_TRUE(TransferPlayer(database_, 0, 2, 1).done());
  ASSERT_TRUE(CallUpToNationalTeam(database_, 0, 1).done());
  ASSERT_TRUE(SetCrest(database_, kBeta, "beta").done());

  for (int club = 0; club < 2; ++club) {
    const auto read = ReadClubFile(ClubPath(club));
    ASSERT_TRUE(read);
    ClubFile expected = database_.clubs[club];
    expected.header.arquivo = read->header.arquivo;  // not part of the reader's contract
    EXPECT_TRUE(SameClubFile(*read, expected)) << club;
  }
  const auto team = ReadNationalTeamFile(NationalTeamFilePath(folder_.path(), kBrasil));
  ASSERT_TRUE(team);
  // Compares the whole record byte for byte, not just the listed fields.
  EXPECT_EQ(std::memcmp(&*team, &*database_.nationalTeams[kBrasil], sizeof(NationalTeamFile)), 0);
  EXPECT_EQ(team->numjogadores, 2);
  EXPECT_EQ(team->nome[0].utf8(), "Zé Rápido");
  EXPECT_EQ(team->titular[0], 1);
  EXPECT_EQ(ReadClubFile(ClubPath(1))->header.escudo.utf8(), "beta");
}

}  // namespace
}  // namespace tornelio::editor::testing
