#pragma once
// The tactics boxes of the lineup screen and the in-match window: playing
// style, marking, attack focus, captain and set-piece taker, each written
// to the club at once.

#include "world/world.h"

namespace tornelio {

inline constexpr int kStyleCount =
    3;  // "Jogo equilibrado", "Ataque total", "Contra-ataque (retranca)"
inline constexpr int kMarkingCount = 3;  // "Leve", "Pesada", "Muito pesada"
inline constexpr int kFocusCount = 2;    // "Pelo meio", "Pelas laterais"

struct ClubTactics {
  int style = 0;     // estilo
  int marking = 0;   // marcacao
  int focus = 0;     // ataque
  int captain = -1;  // capitao, -1 = none
  int taker = -1;    // batedor, -1 = none
};

// Every box holds one of its items; captain and taker are -1 or a player.
bool ValidTactics(const World& w, const ClubTactics& tactics);

void SetTactics(World& w, int club, const ClubTactics& tactics);

}  // namespace tornelio
