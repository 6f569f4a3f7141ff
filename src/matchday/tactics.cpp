/*
 * Checks a set of tactics against the box sizes and the player list, and copies them onto a club's
 * fields.
 */
#include "matchday/tactics.h"

namespace tornelio {
namespace {

bool InRange(int value, int count) {
  return value >= 0 && value < count;
}

bool PlayerOrNone(const World& w, int player) {
  // -1 passes as none; any other value must be above 0 and below the world's player count.
  return player == -1 || (player > 0 && player < static_cast<int>(w.players.size()));
}

}  // namespace

bool ValidTactics(const World& w, const ClubTactics& t) {
  return InRange(t.style, kStyleCount) && InRange(t.marking, kMarkingCount) &&
         InRange(t.focus, kFocusCount) && PlayerOrNone(w, t.captain) && PlayerOrNone(w, t.taker);
}

// Writes without any check, so the club index and the values must already be valid; ValidTactics
// covers the values, not the club.
void SetTactics(World& w, int club, const ClubTactics& t) {
  Club& c = w.clubs[club];
  c.estilo = t.style;
  c.marcacao = t.marking;
  c.ataque = t.focus;
  c.capitao = t.captain;
  c.batedor = t.taker;
}

}  // namespace tornelio
