#include "files/saved_game_autosave.h"

namespace tornelio {

AutoSaveStep OnDayScreenOpened(int counter, int opsalvar, bool freshStart) {
  if (freshStart) return {counter, false};
  ++counter;
  // At or past the third turn: the counter keeps rising while saves are
  // off, and switching to "A cada 3 jogos" then must still save.
  const bool due = opsalvar == kAutoSaveEveryGame ||
                   (opsalvar == kAutoSaveEveryThird && counter >= kAutoSaveTurns);
  return due ? AutoSaveStep{0, true} : AutoSaveStep{counter, false};
}

AutoSaveStep OnMatchDayStarted(int counter, int opsalvar) {
  const bool due = opsalvar == kAutoSaveEveryThird || opsalvar == kAutoSaveEveryGame;
  return due ? AutoSaveStep{0, true} : AutoSaveStep{counter, false};
}

bool SaveWhenOptionsClosed(int opsalvar, bool hasSaveName) {
  return opsalvar != kAutoSaveNever && !hasSaveName;
}

}  // namespace tornelio
