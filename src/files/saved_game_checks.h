#pragma once
// The consistency checks a loaded world must pass before it replaces the
// game: the counts the game relies on and the indices it would follow
// without looking, so a damaged file is refused instead of crashing later.

#include "world/world.h"

namespace tornelio {

// True when every check passes.
bool CheckSavedWorld(const World& w);

}  // namespace tornelio
