// Saved games from arbitrary bytes. A refused file must leave the game as it
// was; an accepted one must save back to the very same bytes. The load
// screen's summary is read from every file with the right version.

#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "files/saved_game_summary.h"
#include "fuzz/fuzz_support.h"

namespace tornelio::fuzz {
namespace {

void ReadSummary(std::string_view bytes) {
  GameState header{};
  if (ParseSavedGameState(bytes, header) && header.saveVersion == kSaveVersion) {
    SummaryOf(header);
  }
}

void CheckAccepted(World& w, std::string_view bytes, const WorldSnapshot& before) {
  Require(w.rng == before.rng, "a load replaced the live random generator");
  Require(SerializeSavedGame(w) == bytes, "an accepted saved game does not save back the same");
  WriteSaveDescriptions(w);
}

}  // namespace

int SavedGameTarget(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsBytes(data, size);
  ReadSummary(bytes);
  World w = KnownWorld();
  const WorldSnapshot before = Snapshot(w);
  const SaveOutcome outcome = LoadGameFromBytes(w, bytes);
  if (outcome.ok) {
    CheckAccepted(w, bytes, before);
    return 0;
  }
  Require(outcome.message == kInvalidSaveMessage, "a refused saved game gave another message");
  Require(Snapshot(w) == before, "a refused saved game changed the world");
  return 0;
}

}  // namespace tornelio::fuzz

TORNELIO_FUZZ_ENTRY(tornelio::fuzz::SavedGameTarget)
