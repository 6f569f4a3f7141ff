#pragma once
// The Copa América of a season.

#include "world/world.h"

namespace tornelio {

// Draws one of the five fixed group compositions and sets the tournament up
// (groups, counters, group numbers and slots, the candidates offered to the
// human coaches). A country without a national team leaves its slot empty.
void SetUpCopaAmerica(World& w);

}  // namespace tornelio
