// Replays every fuzz target on its seed corpus and on deterministic
// mutations of it (bit flips, overwritten words, truncations, extensions),
// so the fuzz entry points run in every test build. A broken contract
// aborts the program on the input that broke it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "files/saved_game_summary.h"
#include "files/saved_game_test_world.h"
#include "files/settings.h"
#include "files/team_file.h"
#include "files/team_test_support.h"
#include "fuzz/folder_bytes.h"
#include "fuzz/folder_game.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/seed_corpora.h"

namespace tornelio::fuzz {
namespace {

using tornelio::testing::ReadBytes;
using tornelio::testing::TempDir;

constexpr std::uint32_t kMutationSeed = 20240611;
constexpr int kMutationsPerSeed = 500;
constexpr int kMutationsOfWholeSave = 1500;
// Each folder input is a new game and an editor load: fewer of them.
constexpr int kMutationsPerFolder = 60;
constexpr std::size_t kMostFlippedBytes = 4;
constexpr std::size_t kLongestExtension = 64;

// Values that damaged counts and indices tend to take.
constexpr std::array<std::int32_t, 8> kEdgeWords = {-1,  0,     1,         255,
                                                    256, 65536, INT32_MAX, INT32_MIN};

std::size_t Below(std::mt19937& rng, std::size_t n) {
  return n == 0 ? 0 : rng() % n;
}

void FlipBits(std::string& bytes, std::mt19937& rng) {
  const std::size_t flips = 1 + Below(rng, kMostFlippedBytes);
  for (std::size_t i = 0; i < flips && !bytes.empty(); ++i)
    bytes[Below(rng, bytes.size())] ^= static_cast<char>(1u << Below(rng, 8));
}

// An aligned int32 set to an edge value: counts, indices and lengths.
void OverwriteWord(std::string& bytes, std::mt19937& rng) {
  constexpr std::size_t kWord = sizeof(std::int32_t);
  if (bytes.size() < kWord) return;
  const std::size_t at = Below(rng, bytes.size() / kWord) * kWord;
  const std::int32_t word = kEdgeWords[Below(rng, kEdgeWords.size())];
  bytes.replace(at, kWord, reinterpret_cast<const char*>(&word), kWord);
}

void Truncate(std::string& bytes, std::mt19937& rng) {
  bytes.resize(Below(rng, bytes.size()));
}

void Extend(std::string& bytes, std::mt19937& rng) {
  const std::size_t extra = 1 + Below(rng, kLongestExtension);
  for (std::size_t i = 0; i < extra; ++i)
    bytes.push_back(static_cast<char>(rng()));
}

using Mutation = void (*)(std::string&, std::mt19937&);
constexpr Mutation kMutations[] = {FlipBits, OverwriteWord, Truncate, Extend};

void Run(Target target, const std::string& input) {
  target(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Every seed, the empty input, and `mutations` mutants of each seed.
void Replay(Target target, const std::vector<std::string>& seeds, int mutations) {
  std::mt19937 rng(kMutationSeed);
  Run(target, {});
  for (const std::string& seed : seeds) {
    Run(target, seed);
    for (int i = 0; i < mutations; ++i) {
      std::string mutant = seed;
      kMutations[Below(rng, std::size(kMutations))](mutant, rng);
      Run(target, mutant);
    }
  }
}

std::vector<std::string> ReadCorpus(const std::filesystem::path& dir) {
  std::vector<std::string> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    seeds.push_back(ReadBytes(entry.path()));
  return seeds;
}

class SeedCorpora : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(WriteSeedCorpora(dir_.path())); }

  std::string Seed(std::string_view corpus, std::string_view name) const {
    return ReadBytes(dir_ / corpus / name);
  }

  TempDir dir_;
};

// The seeds must get past the size checks and hold usable content, or the
// fuzzer only explores refusals.
TEST_F(SeedCorpora, HoldUsableFiles) {
  const auto club = ParseClubFile(Seed(kTeamFileCorpus, "Semente.t11"));
  ASSERT_TRUE(club);
  EXPECT_TRUE(UsableForLeague(club->header));
  EXPECT_EQ(club->header.valido, 1);

  const auto team = ParseNationalTeamFile(Seed(kTeamFileCorpus, "29.s11"));
  ASSERT_TRUE(team);
  EXPECT_TRUE(UsableNationalTeam(*team));
  EXPECT_EQ(team->valido, 1);

  for (const std::string_view save : {"novo.s11", "jogado.s11"}) {
    SCOPED_TRACE(save);
    World w = KnownWorld();
    ASSERT_TRUE(LoadGameFromBytes(w, Seed(kSavedGameCorpus, save)).ok);
    EXPECT_EQ(w.gs.humanClubCount, 1);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "base-das-sementes"));

  // The good folder makes a new game; the odd one too, of its good files.
  for (const std::string_view folder : {"pasta.bin", "pasta-estranha.bin"}) {
    SCOPED_TRACE(folder);
    const std::vector<FolderFile> files = UnpackFolder(Seed(kTeamFolderCorpus, folder), 1000);
    EXPECT_GE(files.size(), 23u);
    TempDir root;
    ASSERT_TRUE(WriteFolder(root.path(), files));
    const NewGameResult game = BuildNewGame(FolderGameOptions(root.path(), 1));
    EXPECT_TRUE(game.world) << game.error;
  }

  GameState header{};
  ASSERT_TRUE(ParseSavedGameState(Seed(kSavedGameCorpus, "cabecalho.s11"), header));
  EXPECT_EQ(header.saveVersion, kSaveVersion);

  GameState options{};
  LoadSettingsFromText(Seed(kSettingsCorpus, "escrito.ini"), options);
  EXPECT_EQ(options.opsalvar, 2);
  EXPECT_EQ(options.opemails, 3);
}

struct CorpusCase {
  std::string_view corpus;
  Target target;
};

void PrintTo(const CorpusCase& c, std::ostream* out) {
  *out << c.corpus;
}

class FuzzReplay : public SeedCorpora, public ::testing::WithParamInterface<CorpusCase> {};

TEST_P(FuzzReplay, SeedsAndTheirMutationsKeepTheContract) {
  const std::vector<std::string> seeds = ReadCorpus(dir_ / GetParam().corpus);
  ASSERT_FALSE(seeds.empty());
  Replay(GetParam().target, seeds, kMutationsPerSeed);
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, FuzzReplay,
                         ::testing::Values(CorpusCase{kSavedGameCorpus, SavedGameTarget},
                                           CorpusCase{kTeamFileCorpus, TeamFileTarget},
                                           CorpusCase{kSettingsCorpus, SettingsTarget}));

TEST_F(SeedCorpora, FolderMutationsKeepTheContract) {
  Replay(TeamFolderTarget, ReadCorpus(dir_ / kTeamFolderCorpus), kMutationsPerFolder);
}

// Names and contents come back as packed; a name that would leave the
// folder is written inside it.
TEST(FolderBytes, PackedFilesUnpackAndStayInTheirFolder) {
  const std::vector<FolderFile> files = {
      {false, "Clube.t11", "abc"},
      {true, "29.s11", std::string(300, 'x')},
      {false, "../fora", "1"},
      {false, "..", "2"},
      {false, "", "3"},
      {true, std::string("a\0b", 3), ""},
  };
  const std::vector<FolderFile> back = UnpackFolder(PackFolder(files), 100);
  ASSERT_EQ(back.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(back[i].name, files[i].name);
    EXPECT_EQ(back[i].content, files[i].content);
    EXPECT_EQ(back[i].nationalTeams, files[i].nationalTeams);
  }
  EXPECT_EQ(UnpackFolder(PackFolder(files), 2).size(), 2u);

  TempDir root;
  ASSERT_TRUE(WriteFolder(root.path(), files));
  EXPECT_FALSE(std::filesystem::exists(root / "fora"));
  int written = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path()))
    written += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(written, 6);
}

// Mutants of a whole saved game that passes every check: most of them are
// accepted, so the load's rebuilding of the calendar and the market runs on
// damaged records.
TEST(SavedGameReplay, MutationsOfAWholeSavedGameKeepTheContract) {
  const std::string save = SerializeSavedGame(tornelio::testing::MakeTestWorld());
  World w = KnownWorld();
  ASSERT_TRUE(LoadGameFromBytes(w, save).ok);
  Replay(SavedGameTarget, {save}, kMutationsOfWholeSave);
}

// Found by fuzzing: the season of a damaged header overflowed the year.
TEST(SaveSummaryOfDamagedHeader, LargestSeasonGivesItsYear) {
  GameState header{};
  header.saveVersion = kSaveVersion;
  header.temporada = INT32_MAX;
  EXPECT_EQ(SummaryOf(header).year, 2010 + std::int64_t{INT32_MAX});
}

}  // namespace
}  // namespace tornelio::fuzz
