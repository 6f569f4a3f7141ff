#pragma once
// The entrants and the first-round draw of the national cups.

#include "world/world.h"

namespace tornelio {

// Chooses the entry's cup entrants, draws them into the first round's ties
// and flags them `inCup`. The cup's fixtures must already be generated.
void DrawCup(World& w, int countryLeague);

// A new season's draws: the cup of every entry, then `cupRound` set to 2
// when no country has a round 1. (A new game draws each entry with DrawCup
// and settles a cup day without first-round ties when it opens.)
void DrawAllCups(World& w);

}  // namespace tornelio
