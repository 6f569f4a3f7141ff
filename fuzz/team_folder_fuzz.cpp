// Whole team folders from arbitrary bytes (see folder_bytes.h): damaged and
// odd files among good ones, odd names, any number of them. A new game of
// the folder either builds a world that keeps every rule or refuses with a
// message, and the editor loads the same folder; nothing crashes or reads
// past a buffer.

#include <unistd.h>

#include "editor/editor_database.h"
#include "flow/world_invariants.h"
#include "fuzz/folder_bytes.h"
#include "fuzz/folder_game.h"
#include "fuzz/fuzz_support.h"
#include "world/countries.h"

namespace tornelio::fuzz {
namespace {

constexpr std::size_t kMostFolderFiles = 400;
constexpr std::uint64_t kFolderGameSeed = 11;

// One scratch folder per process, emptied for each input.
const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                              ("tornelio-pasta-fuzz-" + std::to_string(::getpid()));
  return folder;
}

}  // namespace

NewGameOptions FolderGameOptions(const std::filesystem::path& root, std::uint64_t seed) {
  NewGameOptions options;
  options.dataDir = root;
  options.settingsFile = root / "tornelio.ini";
  options.seed = seed;
  options.countries = {kBrasil};
  options.competitions.cup = true;
  options.coaches = {{"Ana Semente", kFolderSeedClub}};
  return options;
}

int TeamFolderTarget(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& root = ScratchFolder();
  Require(WriteFolder(root, UnpackFolder(AsBytes(data, size), kMostFolderFiles)),
          "the scratch folder could not be written");
  const NewGameResult game = BuildNewGame(FolderGameOptions(root, kFolderGameSeed));
  Require(game.world != nullptr || !game.error.empty(), "a folder was refused without a message");
  if (game.world)
    Require(CheckWorldInvariants(*game.world).empty(), "a folder's world breaks a rule");
  editor::LoadEditorDatabase(root);
  return 0;
}

}  // namespace tornelio::fuzz

TORNELIO_FUZZ_ENTRY(tornelio::fuzz::TeamFolderTarget)
