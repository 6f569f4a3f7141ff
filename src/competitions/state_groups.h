#pragma once
// The levels of the Brazilian state championships at a new game.

#include "world/world.h"

namespace tornelio {

inline constexpr int kStateGroupSize = 6;
inline constexpr int kMaxStateLevels = 4;

// For every state, its Brazilian league clubs ordered by `nivel` (highest
// first, ties at random) fill levels of six from the top, as many full
// levels as there are (at most four); the next six (or fewer) wait in the
// entry pool, the rest stay out. A state with fewer than six clubs is not
// played. Sets `divisaoestadual`, `inStateChamp` and the states' flags.
void FormStateGroups(World& w);

// Recomputes every state's `temhumano` from its clubs' `humano` flags (the
// groups are formed before the coaches choose their clubs).
void MarkStateHumans(World& w);

// Whether the club has a level (not the entry pool) in its state's played
// championship.
bool PlaysStateChampionship(const World& w, const Club& club);

}  // namespace tornelio
