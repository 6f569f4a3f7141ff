/*
 * Saves and loads the whole game. A save refreshes the descriptions shown on the load screen, then
 * streams every saved part into ReplaceFileContents. A load reads the file, parses it into a fresh
 * World and rebuilds its derived tables; only then is the result moved over the caller's world.
 * File names are checked by IsPlainSaveFileName before any path is built from them.
 */
#include "files/saved_game.h"

#include <memory>
#include <optional>

#include "files/saved_game_files.h"
#include "files/saved_game_format.h"
#include "files/whole_file.h"
#include "world/calendar.h"
#include "world/market_list.h"
#include "world/season_tables.h"

namespace tornelio {
namespace {

// Phases below this one, and the super cups, are club days; the others are
// national-team tournament days.
constexpr int kFirstTournamentPhase = 7;
constexpr int kSuperCupPhase = 10;

// Example: phase 10 is at least 7 but is the super cup, so it returns false and counts as a club
// day.
bool IsTournamentDay(int phase) {
  return phase >= kFirstTournamentPhase && phase != kSuperCupPhase;
}

// Returns null for -1 or for any index outside the table, so callers test one pointer instead of
// repeating the bounds check.
const Club* ClubAt(const World& w, int32 index) {
  if (index < 0 || static_cast<std::size_t>(index) >= w.clubs.size()) return nullptr;
  return &w.clubs[index];
}

}  // namespace

std::filesystem::path SaveFolder(const std::filesystem::path& dataRoot) {
  return dataRoot / kSaveFolderName;
}

void WriteSaveDescriptions(World& w) {
  GameState& gs = w.gs;
  const Club* club = ClubAt(w, gs.humanClub);
  // A missing club, a -1 coach or an index past the coach table all leave the coach name empty.
  const int32 coach = club ? club->tecnico : -1;
  if (coach >= 0 && static_cast<std::size_t>(coach) < w.coaches.size()) {
    gs.saveCoachName = w.coaches[coach].nome;
  } else {
    gs.saveCoachName.assign("");
  }
  std::string text(club ? club->nome.view() : std::string_view());
  const Club* team = ClubAt(w, gs.ntCurrentHumanTeam);
  // Example: on a tournament day the text becomes "<team name> (<club name>)". If the human club
  // index is invalid, the club part is empty.
  if (IsTournamentDay(gs.phase) && team != nullptr) {
    text = std::string(team->nome.view()) + " (" + text + ")";
  }
  gs.saveClubText.assign(text);
}

SaveOutcome SaveGameToFile(World& w, const std::filesystem::path& file) {
  WriteSaveDescriptions(w);
  // The tables go to the file straight from the world, with no copy of the
  // whole game in memory.
  const auto write = [&w](const FilePieceSink& put) {
    // The part names are ignored. The bytes are written back to back, in the order
    // ForEachSavedPart yields them.
    ForEachSavedPart(w, [&put](std::string_view, std::string_view bytes) { put(bytes); });
  };
  if (!ReplaceFileContents(file, write)) {
    return {false, std::string(kSaveFailedMessage)};
  }
  return {true, {}};
}

SaveOutcome SaveGame(World& w, const std::filesystem::path& dataRoot) {
  const std::string name = w.gs.saveName.utf8();
  // The stored name must also fit kMaxSaveFileNameLength; otherwise nothing is written and the
  // save error is returned.
  if (!IsPlainSaveFileName(name, kMaxSaveFileNameLength)) {
    return {false, std::string(kSaveFailedMessage)};
  }
  return SaveGameToFile(w, SaveFilePath(dataRoot, name));
}

SaveOutcome LoadGameFromFile(World& w, const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return {false, std::string(kLoadFailedMessage)};
  return LoadGameFromBytes(w, *bytes);
}

SaveOutcome LoadGameFromBytes(World& w, std::string_view bytes) {
  auto loaded = std::make_unique<World>(0);
  // A parse failure returns here, before `w` is touched.
  if (!ParseSavedGame(bytes, *loaded)) return {false, std::string(kInvalidSaveMessage)};
  BuildCalendar(*loaded);
  RebuildMarketList(*loaded);
  ReserveSeasonTables(*loaded);
  // The caller's random generator state carries over instead of the file's.
  loaded->rng = w.rng;
  w = std::move(*loaded);
  return {true, {}};
}

SaveOutcome LoadGame(World& w, const std::filesystem::path& dataRoot, std::string_view fileName) {
  // npos lets a load accept a name of any length. The length limit only decides, after a
  // successful load, whether the name is kept as `saveName`.
  if (!IsPlainSaveFileName(fileName, std::string_view::npos)) {
    return {false, std::string(kLoadFailedMessage)};
  }
  SaveOutcome outcome = LoadGameFromFile(w, SaveFilePath(dataRoot, fileName));
  if (outcome.ok) {
    const bool fits = IsPlainSaveFileName(fileName, kMaxSaveFileNameLength);
    w.gs.saveName.assignUtf8(fits ? fileName : std::string_view());
  }
  return outcome;
}

}  // namespace tornelio
