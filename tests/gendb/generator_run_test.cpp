// Running the generator: the same seed gives the same bytes, a new run
// replaces what an earlier one wrote but keeps saved games, and bad
// arguments fail.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "generated_database.h"

namespace tornelio::testing {
namespace fs = std::filesystem;
namespace {

using Tree = std::map<std::string, std::string>;  // relative path → bytes

// Maps each regular file under root, by its path relative to root, to its bytes read in binary
// mode; folders are left out, so empty folders don't count.
Tree ReadTree(const fs::path& root) {
  Tree tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    tree[fs::relative(entry.path(), root).string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return tree;
}

// Collects the names whose bytes differ or that are missing from b, then the names found only in
// b; each name appears at most once.
std::vector<std::string> DifferingFiles(const Tree& a, const Tree& b) {
  std::vector<std::string> differing;
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    if (other == b.end() || other->second != bytes) differing.push_back(name);
  }
  for (const auto& [name, bytes] : b) {
    if (!a.contains(name)) differing.push_back(name);
  }
  return differing;
}

// Creates the parent folders first, so a file can be placed deep inside a fresh folder.
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

// Builds the argument string for an output folder and a seed, with the folder quoted for the
// shell.
std::string Generate(const fs::path& folder, int seed) {
  return "--out \"" + folder.string() + "\" --seed " + std::to_string(seed);
}

TEST(GeneratorRuns, TheSameSeedGivesTheSameBytes) {
  const fs::path again = ScratchFolder("same-seed");
  ASSERT_EQ(RunGenerator(Generate(again, kDatabaseSeed)), 0);
  const Tree first = ReadTree(Database().root);
  const Tree second = ReadTree(again);
  // This lower bound on the file count keeps two nearly empty trees from passing as equal.
  EXPECT_GT(first.size(), 7000u);
  const auto differing = DifferingFiles(first, second);
  EXPECT_TRUE(differing.empty()) << differing.size() << " files differ, the first "
                                 << differing.front();
}

TEST(GeneratorRuns, ANewRunReplacesTheOldFilesAndKeepsSavedGames) {
  const fs::path folder = ScratchFolder("rerun");
  // The generator doesn't write these files: the stale club and crest must be removed, and the
  // saved game kept.
  const fs::path staleClub = folder / "teams" / "000_old_club.t11";
  const fs::path staleCrest = folder / "teams" / "escudos" / "000_old_club.png";
  const fs::path savedGame = folder / "sav" / "campeonato.s11";
  for (const fs::path& file : {staleClub, staleCrest, savedGame})
    Touch(file);

  // Uses a different seed, so the comparison below sees another world rather than the shared
  // database.
  ASSERT_EQ(RunGenerator(Generate(folder, kDatabaseSeed + 1)), 0);
  EXPECT_FALSE(fs::exists(staleClub));
  EXPECT_FALSE(fs::exists(staleCrest));
  EXPECT_TRUE(fs::exists(savedGame));
  // Another seed, another world.
  const Tree first = ReadTree(Database().root / "teams");
  const Tree other = ReadTree(folder / "teams");
  // More than half of the shared database's team files must differ or be missing here.
  EXPECT_GT(DifferingFiles(first, other).size(), first.size() / 2);
}

TEST(GeneratorRuns, RefusesMissingOrUnusableArguments) {
  EXPECT_EQ(RunGenerator("--help"), 0);
  // With no arguments, the required --out is missing.
  EXPECT_NE(RunGenerator(""), 0) << "--out is required";
  EXPECT_NE(RunGenerator("--out \"" + ScratchFolder("bad-seed").string() + "\" --seed abc"), 0);
  // /proc doesn't allow new folders, so the output folder can't be created.
  EXPECT_NE(RunGenerator("--out /proc/tornelio-gendb"), 0) << "a folder that cannot be created";
}

}  // namespace
}  // namespace tornelio::testing
