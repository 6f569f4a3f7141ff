#pragma once
// The automatic saves of the main screen, by `opsalvar`: 0 "Não salvar",
// 1 "A cada 3 jogos", 2 "A cada jogo", 3 "Início do ano" (stored, saves
// nothing here). The counter holds the turns opened since the last
// automatic save; a load and a new game reset it to 0.

namespace tornelio {

inline constexpr int kAutoSaveNever = 0;
inline constexpr int kAutoSaveEveryThird = 1;
inline constexpr int kAutoSaveEveryGame = 2;
inline constexpr int kAutoSaveSeasonStart = 3;
inline constexpr int kAutoSaveTurns = 3;

struct AutoSaveStep {
  int counter;  // the counter afterwards
  bool save;    // save now (asking for a name when the game has none)
};

// The main screen opens for a new day. With the fresh-start flag set (the
// first opening after a load, a new game or a new season) nothing counts.
AutoSaveStep OnDayScreenOpened(int counter, int opsalvar, bool freshStart);

// The coach starts the match day from the main screen.
AutoSaveStep OnMatchDayStarted(int counter, int opsalvar);

// Closing the options screen saves at once when an automatic mode is chosen
// and the game has no name yet.
bool SaveWhenOptionsClosed(int opsalvar, bool hasSaveName);

}  // namespace tornelio
