// Every file the game writes survives a disk that fills up part of the way
// through the write: the old file stays byte for byte, no temporary file is
// left behind, and the caller learns of the failure.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "files/settings.h"
#include "files/team_file.h"
#include "files/whole_file.h"
#include "saved_game_test_world.h"
#include "team_test_support.h"

namespace tornelio {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// One writer of the game: the file it writes, and a write of new content
// that reports whether it succeeded.
struct DiskWriter {
  const char* name;
  std::filesystem::path (*file)(const std::filesystem::path& root);
  std::function<bool(const std::filesystem::path& root)> write;
  std::size_t bytes;  // the size of the new content
};

std::vector<DiskWriter> Writers() {
  // Its last table is empty, as it is in most games: the empty last piece of
  // a write that already failed must not make it look whole.
  static const World savedWorld = [] {
    World w = testing::MakeTestWorld();
    w.jobOffers.clear();
    return w;
  }();
  ClubFile club = NewClubFile();
  club.header.nome.assign("Novo Clube");
  NationalTeamFile team = NewNationalTeamFile();
  team.pais = 29;
  return {
      {"saved game", [](const auto& root) { return SaveFolder(root) / "jogo.s11"; },
       [](const auto& root) {
         World w = savedWorld;
         const SaveOutcome outcome = SaveGameToFile(w, SaveFolder(root) / "jogo.s11");
         if (!outcome.ok) EXPECT_EQ(outcome.message, kSaveFailedMessage);
         return outcome.ok;
       },
       [] {
         World w = savedWorld;
         WriteSaveDescriptions(w);
         return SerializeSavedGame(w).size();
       }()},
      {"settings", [](const auto& root) { return root / "tornelio.ini"; },
       [](const auto& root) {
         return SettingsFile({root / "tornelio.ini"}).WriteSetting("opvelocidade", "3");
       },
       std::string("[opcoes]\r\nopvelocidade=2\r\n").size()},
      {"club file", [](const auto& root) { return root / "teams" / "Novo.t11"; },
       [club](const auto& root) { return WriteClubFile(root / "teams" / "Novo.t11", club); },
       kClubFileSize},
      {"national team file",
       [](const auto& root) { return root / "teams" / "selecoes" / "29.s11"; },
       [team](const auto& root) {
         return WriteNationalTeamFile(root / "teams" / "selecoes" / "29.s11", team);
       },
       kNationalTeamFileSize},
  };
}

TEST(FailingDisk, EveryWriterKeepsTheOldFileWhenTheDiskFillsAtAnyPoint) {
  for (const DiskWriter& writer : Writers()) {
    // A write that stops before its first byte, after one, right after a
    // saved game's marker (the end of its first piece), in the middle of a
    // record, one short of the end, and past the first piece of a large
    // file.
    for (const std::size_t capacity :
         {std::size_t{0}, std::size_t{1}, std::size_t{4}, writer.bytes / 2, writer.bytes - 1,
          std::min(writer.bytes - 1, std::size_t{64 * 1024 + 7})}) {
      SCOPED_TRACE(std::string(writer.name) + " full after " + std::to_string(capacity));
      TempDir root;
      const std::filesystem::path file = writer.file(root.path());
      const std::string old = "[opcoes]\r\nopvelocidade=2\r\n";
      WriteBytes(file, old);
      {
        DiskFullAfter full(capacity);
        EXPECT_FALSE(writer.write(root.path()));
      }
      EXPECT_EQ(ReadBytes(file), old);
      std::filesystem::path temporary = file;
      temporary += ".tmp";
      EXPECT_FALSE(std::filesystem::exists(temporary));
    }
  }
}

TEST(FailingDisk, EveryWriterSucceedsWhenTheDiskHoldsExactlyTheFile) {
  for (const DiskWriter& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    TempDir root;
    const std::filesystem::path file = writer.file(root.path());
    WriteBytes(file, "[opcoes]\r\nopvelocidade=2\r\n");
    DiskFullAfter full(writer.bytes);
    EXPECT_TRUE(writer.write(root.path()));
    EXPECT_EQ(std::filesystem::file_size(file), writer.bytes);
    EXPECT_EQ(full.left(), 0u);
  }
}

// A stream buffer that gives `bytes` and then more or fewer than its size
// announced, as a file growing or shrinking while it is read.
TEST(FailingDisk, ReadingRefusesContentOfAnotherSizeThanAnnounced) {
  const std::string content(1000, 'x');
  struct Case {
    std::size_t announced;
    bool accepted;
  };
  for (const Case& c :
       {Case{1000, true}, Case{999, false}, Case{1001, false}, Case{0, false}, Case{2000, false}}) {
    SCOPED_TRACE(c.announced);
    std::stringbuf in(content, std::ios::in);
    EXPECT_EQ(ReadExactly(in, c.announced).has_value(), c.accepted);
  }
}

TEST(FailingDisk, ASavedGameReadsBackWholeOrNotAtAll) {
  TempDir root;
  std::filesystem::create_directories(SaveFolder(root.path()));
  World w = testing::MakeTestWorld();
  ASSERT_TRUE(SaveGameToFile(w, SaveFolder(root.path()) / "jogo.s11").ok);
  const std::optional<std::string> bytes = ReadWholeFile(SaveFolder(root.path()) / "jogo.s11");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, ReadBytes(SaveFolder(root.path()) / "jogo.s11"));
  EXPECT_FALSE(ReadWholeFile(SaveFolder(root.path())).has_value());
  EXPECT_FALSE(ReadWholeFile(root / "nada.s11").has_value());
}

}  // namespace
}  // namespace tornelio
