#pragma once
// The referees of the day.

#include "world/world.h"

namespace tornelio {

// Ranks the 42 referees by "Técnica", best first, ties by a random key 0..49,
// and stores the six best domestic ones in `arbitrosNacionais` and the six
// best international ones in `arbitrosInternacionais` (referee numbers).
void DrawReferees(World& w);

}  // namespace tornelio
