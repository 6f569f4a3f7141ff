/*
 * Builds the load screen's summary of a save from its marker and GameState alone. ReadSaveSummary
 * reads exactly that many bytes, ParseSavedGameState checks the marker and copies GameState, and
 * SummaryOf turns the state into the shown texts. A save version other than kSaveVersion gives a
 * summary whose valid flag is false, not nullopt.
 */
#include "files/saved_game_summary.h"

#include <array>
#include <fstream>

#include "files/saved_game_format.h"
#include "world/event_codes.h"
#include "world/records/game_state.h"

namespace tornelio {
namespace {

// The "Próximo Jogo:" texts by phase; the league's is built from its round.
constexpr std::array<std::string_view, 11> kNextGameTexts = {
    "Amistoso",
    "",
    "Copa Nacional",
    "Campeonato estadual",
    "Libertadores/Liga Campeões",
    "Mundial Interclubes",
    "Sul-Americana/Liga Europa",
    "Copa do Mundo",
    "Copa América",
    "Eurocopa",
    "Recopa",
};

}  // namespace

std::string NextGameText(const GameState& gs) {
  if (gs.phase == kEvLeague) {
    return "Campeonato Nacional" + std::to_string(gs.leagueRound) + "ª rodada -" +
           std::to_string(gs.leagueTurn) + "º turno";
  }
  // A damaged phase below 0 or past the table's last index would read outside the array, so it
  // yields an empty text instead.
  if (gs.phase < 0 || static_cast<std::size_t>(gs.phase) >= kNextGameTexts.size()) return {};
  return std::string(kNextGameTexts[gs.phase]);
}

SaveSummary SummaryOf(const GameState& gs) {
  if (gs.saveVersion != kSaveVersion) return {};
  return {true, gs.saveCoachName.utf8(), gs.saveClubText.utf8(),
          kFirstYear + std::int64_t{gs.temporada}, NextGameText(gs)};
}

std::optional<SaveSummary> ReadSaveSummary(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The buffer holds only the int32 marker and GameState. A file shorter than that fails the read
  // and returns nullopt.
  std::string header(sizeof(int32) + sizeof(GameState), '\0');
  if (!in.read(header.data(), static_cast<std::streamsize>(header.size()))) return std::nullopt;
  GameState gs;
  if (!ParseSavedGameState(header, gs)) return std::nullopt;
  return SummaryOf(gs);
}

}  // namespace tornelio
