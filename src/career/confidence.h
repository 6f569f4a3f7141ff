#pragma once
// The board's and the fans' confidence in a club's coach, moved by league and
// state-championship results and by knockout ties.

#include "world/world.h"

namespace tornelio {

// After a finished league (code 1) or state-championship (code 3) match:
// both clubs' confidences by result, venue, level difference and table place.
// Clubs of countries without a league are left alone.
void UpdateConfidence(World& w, int code, int home, int away, int homeGoals, int awayGoals);

// After a knockout tie of the national cup (code 2) or the first continental
// cup (code 4) is decided in `round`.
void KnockoutConfidence(World& w, int code, int round, int winner, int loser);

}  // namespace tornelio
