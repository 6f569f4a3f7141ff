#pragma once
// The load screen's summary of a saved game, read from its marker and
// GameState only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "world/records/game_state.h"

namespace tornelio {

inline constexpr std::string_view kInvalidSummaryText = "arquivo inválido";

struct SaveSummary {
  bool valid = false;     // false: the version is not 11; show "arquivo inválido"
  std::string coach;      // "Técnico:"
  std::string club;       // "Time:"
  std::int64_t year = 0;  // 2010 + temporada, wide enough for a damaged season
  std::string nextGame;   // "Próximo Jogo:"
};

// The "Próximo Jogo:" text of the game's phase; empty for an unknown phase.
std::string NextGameText(const GameState& gs);

SaveSummary SummaryOf(const GameState& gs);

// The summary of a file; nullopt when it cannot be read (nothing is shown).
std::optional<SaveSummary> ReadSaveSummary(const std::filesystem::path& file);

}  // namespace tornelio
