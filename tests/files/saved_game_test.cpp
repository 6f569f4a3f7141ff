/*
 * Tests saving and loading the whole game file and the save-folder operations. SerializeSavedGame
 * and ParseSavedGame are checked on bytes in memory. SaveGameToFile and SaveGame are checked on
 * disk, including a temporary .tmp file that must not survive a failure. LoadGame is checked with
 * the rule that a refused file leaves the live World unchanged. The layout under test is a marker
 * word, the raw GameState, then for each table a count word followed by its raw records in
 * ForEachSavedTable order. CheckSaveAsName, ListSaves and DeleteSave cover naming, listing and
 * deleting inside the save folder.
 */
#include "files/saved_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "files/saved_game_files.h"
#include "files/saved_game_format.h"
#include "files/saved_game_summary.h"
#include "files/saved_game_test_world.h"
#include "files/team_test_support.h"
#include "world/saved_tables.h"

namespace tornelio {
namespace {

using testing::MakeTestWorld;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The bytes of every saved table by name.
std::map<std::string, std::string> TableBytes(const World& w) {
  std::map<std::string, std::string> tables;
  ForEachSavedTable(w, [&](std::string_view name, const auto& table) {
    using Record = typename std::decay_t<decltype(table)>::value_type;
    // Raw record bytes let two worlds be compared table by table without an equality operator on
    // the records. decay_t strips const and the reference from the generic lambda's parameter to
    // reach value_type.
    tables[std::string(name)] =
        std::string(reinterpret_cast<const char*>(table.data()), table.size() * sizeof(Record));
  });
  return tables;
}

std::string GameStateBytes(const GameState& gs) {
  return {reinterpret_cast<const char*>(&gs), sizeof gs};
}

// The GameState bytes without the save name and the two descriptions, the
// parts a save and a load may change.
std::string GameStateWithoutDescriptions(GameState gs) {
  gs.saveName = {};
  gs.saveCoachName = {};
  gs.saveClubText = {};
  return GameStateBytes(gs);
}

class SavedGameTest : public ::testing::Test {
 protected:
  // Each test starts with the save folder present under its own temporary root. Tests that need
  // the folder missing remove it themselves.
  void SetUp() override { std::filesystem::create_directories(SaveFolder(dir_.path())); }

  std::filesystem::path SavePath(const std::string& name) const {
    return SaveFolder(dir_.path()) / name;
  }

  TempDir dir_;
};

TEST_F(SavedGameTest, RoundTripKeepsGameStateAndEveryTable) {
  World original = MakeTestWorld();
  original.gs.saveName.assign("jogo.s11");
  const World before = original;
  ASSERT_TRUE(SaveGame(original, dir_.path()).ok);

  // Seed 99 and three stale lineups make the live world differ, so the checks below show that the
  // load keeps this generator and empties the lineups.
  World loaded(99);
  const Rng rngBefore = loaded.rng;
  loaded.matchLineups.resize(3);
  const SaveOutcome outcome = LoadGame(loaded, dir_.path(), "jogo.s11");
  ASSERT_TRUE(outcome.ok) << outcome.message;

  EXPECT_EQ(GameStateWithoutDescriptions(loaded.gs), GameStateWithoutDescriptions(before.gs));
  EXPECT_EQ(loaded.gs.saveName.view(), "jogo.s11");
  EXPECT_EQ(loaded.gs.saveCoachName.view(), "Ana");
  // The descriptions are written from club 0 and its coach during the save, not carried over from
  // the scrambled state.
  EXPECT_EQ(loaded.gs.saveClubText.view(), "Flamengo");
  EXPECT_EQ(TableBytes(loaded), TableBytes(before));
  // Not in the file: rebuilt or emptied, and the live generator kept.
  EXPECT_EQ(loaded.calendar[0].dayNumber, 1);
  EXPECT_TRUE(loaded.matchLineups.empty());
  EXPECT_TRUE(loaded.rng == rngBefore);
}

TEST_F(SavedGameTest, FileLayoutHasMarkerCountsAndFixedWords) {
  World w = MakeTestWorld();
  const std::string bytes = SerializeSavedGame(w);
  int32 word = 0;
  // The first word is the marker 1. The word after GameState is the player count, equal to the
  // number of player records.
  std::memcpy(&word, bytes.data(), 4);
  EXPECT_EQ(word, 1);
  std::memcpy(&word, bytes.data() + 4 + sizeof(GameState), 4);
  EXPECT_EQ(word, testing::kTestPlayers);
  // Players, clubs, national teams and coaches precede the ticket prices,
  // whose word is 4 although five rows follow.
  const std::size_t ticketWord = 4 + sizeof(GameState) + 4 + 280 * w.players.size() + 4 +
                                 736 * w.clubs.size() + 4 + 48 * w.nationalTeams.size() + 4 +
                                 128 * w.coaches.size();
  // Record sizes are 280 bytes per player, 736 per club, 48 per national team and 128 per coach,
  // each table preceded by its 4-byte count word. This locates the ticket-price word, which holds
  // 4 rather than its row count.
  std::memcpy(&word, bytes.data() + ticketWord, 4);
  EXPECT_EQ(word, 4);
  // The expected size is the header plus 4 bytes and the raw records for each table, so any extra
  // byte written would fail the check.
  std::size_t expected = 4 + sizeof(GameState);
  ForEachSavedTable(w, [&](std::string_view, const auto& table) {
    expected += 4 + table.size() * sizeof(table[0]);
  });
  EXPECT_EQ(bytes.size(), expected);
}

// The file is written piece by piece straight from the tables; it must hold
// the same bytes as the game serialized in memory.
TEST_F(SavedGameTest, TheFileHoldsExactlyTheSerializedGame) {
  World w = MakeTestWorld();
  // With emails cleared, the piecewise file write and the in-memory serialization must still agree
  // byte for byte.
  w.emails.clear();
  ASSERT_TRUE(SaveGameToFile(w, SavePath("jogo.s11")).ok);
  EXPECT_TRUE(ReadBytes(SavePath("jogo.s11")) == SerializeSavedGame(w));
}

// A refused file leaves the live world exactly as it was.
struct RefusedCase {
  const char* name;
  int clubs;
  int players;
  void (*damage)(World&);
};

// Each case serializes a file that breaks a rule the loader checks. 20 and 200 are the test
// world's usual club and player counts, so 19 and 199 fall short. Index 20 is one past the last
// club or coach, and days 0 and 367 lie outside the accepted range.
const RefusedCase kRefusedCases[] = {
    {"wrong version", 20, 200, [](World& w) { w.gs.saveVersion = 10; }},
    {"19 clubs", 19, 200, nullptr},
    {"199 players", 20, 199, nullptr},
    {"day 0", 20, 200, [](World& w) { w.gs.currentDay = 0; }},
    {"day 367", 20, 200, [](World& w) { w.gs.currentDay = 367; }},
    {"player of a missing club", 20, 200, [](World& w) { w.players[5].clube = 20; }},
    {"club with a missing coach", 20, 200, [](World& w) { w.clubs[3].tecnico = 20; }},
    {"human club out of range", 20, 200, [](World& w) { w.gs.humanClub = 25; }},
    {"no human coach", 20, 200, [](World& w) { w.gs.humanClubCount = 0; }},
    {"league clubs beyond the clubs", 20, 200, [](World& w) { w.gs.numclubesliga = 21; }},
    {"five divisions", 20, 200, [](World& w) { w.countryLeagues[0].divisionCount = 5; }},
    {"unknown format", 20, 200, [](World& w) { w.gs.formato = 3; }},
};

TEST_F(SavedGameTest, RefusedFilesLeaveTheWorldUntouched) {
  for (const RefusedCase& c : kRefusedCases) {
    SCOPED_TRACE(c.name);
    World saved = MakeTestWorld(c.clubs, c.players);
    if (c.damage) c.damage(saved);
    WriteBytes(SavePath("x.s11"), SerializeSavedGame(saved));

    World live = MakeTestWorld();
    // The season is changed so the live world differs from every refused file. Any partial
    // overwrite would then show in the byte comparison.
    live.gs.temporada = 4;
    const std::string liveBefore = SerializeSavedGame(live);
    const SaveOutcome outcome = LoadGame(live, dir_.path(), "x.s11");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, kInvalidSaveMessage);
    EXPECT_EQ(SerializeSavedGame(live), liveBefore);
  }
}

// Damage to the count words themselves, at their place in the file.
TEST_F(SavedGameTest, DamagedMarkerAndCountWordsAreRefused) {
  const World w = MakeTestWorld();
  const std::string good = SerializeSavedGame(w);
  const std::size_t playersWord = 4 + sizeof(GameState);
  // Offsets of the count words: after the marker and GameState comes the player count, then the
  // club count after the player records.
  const std::size_t clubsWord = playersWord + 4 + 280 * w.players.size();
  const std::size_t ticketWord = clubsWord + 4 + 736 * w.clubs.size() + 4 +
                                 48 * w.nationalTeams.size() + 4 + 128 * w.coaches.size();
  const struct {
    const char* name;
    std::size_t offset;
    int32 value;
  } cases[] = {
      {"marker 0 instead of 1", 0, 0},
      {"negative player count", playersWord, -1},
      {"player count beyond the file", playersWord, 0x7FFFFFFF},
      {"club count beyond the file", clubsWord, 100000},
      {"ticket-price word 5", ticketWord, 5},
  };
  // The huge counts cannot fit in the bytes that remain, so the parser must reject them. A
  // ticket-price word of 5 is refused because the layout requires 4.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = good;
    std::memcpy(bytes.data() + c.offset, &c.value, 4);
    World out(0);
    EXPECT_FALSE(ParseSavedGame(bytes, out));
  }
  World out(0);
  // One trailing byte is refused too, so the parser must consume exactly the whole input.
  EXPECT_FALSE(ParseSavedGame(good + "x", out)) << "bytes after the last table";
  World whole(0);
  EXPECT_TRUE(ParseSavedGame(good, whole));
}

TEST_F(SavedGameTest, TruncatedFilesAreRefusedAtEveryCut) {
  const std::string good = SerializeSavedGame(MakeTestWorld());
  // Every cut is tried up to 5400 bytes, then every 37th byte to keep the run short. No prefix of
  // a valid file may parse.
  for (std::size_t cut = 0; cut < good.size(); cut += cut < 5400 ? 1 : 37) {
    World out(0);
    ASSERT_FALSE(ParseSavedGame(std::string_view(good).substr(0, cut), out)) << "cut " << cut;
  }
  // Half a file loaded from disk gives the invalid-save message, not the load-failed message used
  // for a missing file.
  WriteBytes(SavePath("cut.s11"), good.substr(0, good.size() / 2));
  World live = MakeTestWorld();
  const SaveOutcome outcome = LoadGame(live, dir_.path(), "cut.s11");
  EXPECT_EQ(outcome.message, kInvalidSaveMessage);
}

TEST_F(SavedGameTest, MissingFileGivesTheLoadError) {
  World live = MakeTestWorld();
  const SaveOutcome outcome = LoadGame(live, dir_.path(), "nada.s11");
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.message, kLoadFailedMessage);
}

TEST_F(SavedGameTest, FailedSaveKeepsThePreviousFile) {
  World w = MakeTestWorld();
  w.gs.saveName.assign("x.s11");
  ASSERT_TRUE(SaveGame(w, dir_.path()).ok);
  const std::string previous = ReadBytes(SavePath("x.s11"));
  EXPECT_FALSE(std::filesystem::exists(SavePath("x.s11.tmp")));

  // A folder in the way of the temporary file makes the write fail.
  std::filesystem::create_directories(SavePath("x.s11.tmp"));
  // The season is changed so that a write that wrongly succeeded would differ from the previous
  // bytes.
  w.gs.temporada = 2;
  const SaveOutcome outcome = SaveGame(w, dir_.path());
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.message, kSaveFailedMessage);
  EXPECT_EQ(ReadBytes(SavePath("x.s11")), previous);
}

TEST_F(SavedGameTest, FailedRenameLeavesNoTemporaryFile) {
  // A non-empty folder with the save's name blocks the rename over it. The temporary file written
  // before the rename must be gone afterwards.
  std::filesystem::create_directories(SavePath("d.s11") / "dentro");
  World w = MakeTestWorld();
  w.gs.saveName.assign("d.s11");
  EXPECT_EQ(SaveGame(w, dir_.path()).message, kSaveFailedMessage);
  EXPECT_FALSE(std::filesystem::exists(SavePath("d.s11.tmp")));
}

TEST_F(SavedGameTest, SaveWithoutTheFolderFails) {
  std::filesystem::remove_all(SaveFolder(dir_.path()));
  World w = MakeTestWorld();
  w.gs.saveName.assign("x.s11");
  EXPECT_EQ(SaveGame(w, dir_.path()).message, kSaveFailedMessage);
}

TEST_F(SavedGameTest, NamesOutsideTheSaveFolderAreRefused) {
  World w = MakeTestWorld();
  // A name that climbs out of the save folder is refused by save, load and delete. A file placed
  // outside the folder is neither read nor removed.
  w.gs.saveName.assign("../fora.s11");
  EXPECT_FALSE(SaveGame(w, dir_.path()).ok);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "fora.s11"));

  WriteBytes(dir_ / "fora.s11", SerializeSavedGame(MakeTestWorld()));
  World live = MakeTestWorld();
  EXPECT_EQ(LoadGame(live, dir_.path(), "../fora.s11").message, kLoadFailedMessage);
  EXPECT_FALSE(DeleteSave(dir_.path(), "../fora.s11"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "fora.s11"));
}

TEST(SaveNames, TypedNamesFollowTheSaveAsRules) {
  const struct {
    std::string name;
    bool valid;
  } cases[] = {
      {"jogo", true},
      {"Campeonato do Grêmio", true},
      {std::string(30, 'a'), true},
      {std::string(31, 'a'), false},
      {std::string(29, 'a') + "é", true},
      {"", false},
      {"a/b", false},
      {"a\\b", false},
      {"..", false},
      {"a..b", false},
      {".", false},
      {"tab\there", false},
      {"del\x7f", false},
      {"日本", false},  // not storable in the record
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 30 'a' passes and 31 fails, yet 29 'a' plus é passes, so the limit counts characters rather
    // than UTF-8 bytes. Each valid name gets .s11 appended.
    const SaveAsCheck check = CheckSaveAsName(dir.path(), c.name);
    EXPECT_EQ(check.valid, c.valid);
    if (c.valid) {
      EXPECT_EQ(check.fileName, c.name + ".s11");
    }
  }
}

TEST_F(SavedGameTest, ExistingNameAsksForConfirmation) {
  WriteBytes(SavePath("x.s11"), "old");
  // Confirmation is asked only when the name plus .s11 already exists in the save folder.
  EXPECT_TRUE(CheckSaveAsName(dir_.path(), "x").needsConfirmation);
  EXPECT_FALSE(CheckSaveAsName(dir_.path(), "y").needsConfirmation);
}

TEST_F(SavedGameTest, ListsOnlySaveFilesAndDeletesThem) {
  WriteBytes(SavePath("a.s11"), "a");
  WriteBytes(SavePath("B.S11"), "b");
  WriteBytes(SavePath("c.txt"), "c");
  // The extension match ignores case, so B.S11 is listed, while a folder ending in .s11 and a .txt
  // file are left out.
  std::filesystem::create_directories(SavePath("pasta.s11"));
  std::vector<std::string> names = ListSaves(dir_.path());
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"B.S11", "a.s11"}));

  EXPECT_TRUE(DeleteSave(dir_.path(), "a.s11"));
  EXPECT_FALSE(std::filesystem::exists(SavePath("a.s11")));
  // A second delete of the same file fails, a folder is not deleted, and a missing save folder
  // lists nothing.
  EXPECT_FALSE(DeleteSave(dir_.path(), "a.s11"));
  EXPECT_FALSE(DeleteSave(dir_.path(), "pasta.s11"));
  EXPECT_TRUE(ListSaves(dir_ / "nenhum").empty());
}

TEST_F(SavedGameTest, LongFileNameLoadsWithoutASaveName) {
  // The 54-character file name does not fit in saveName, so after loading the name is empty rather
  // than keeping the old antigo.s11.
  const std::string name = std::string(50, 'a') + ".s11";
  WriteBytes(SavePath(name), SerializeSavedGame(MakeTestWorld()));
  World live = MakeTestWorld();
  live.gs.saveName.assign("antigo.s11");
  ASSERT_TRUE(LoadGame(live, dir_.path(), name).ok);
  EXPECT_TRUE(live.gs.saveName.empty());
}

}  // namespace
}  // namespace tornelio
