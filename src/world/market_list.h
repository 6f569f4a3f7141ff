#pragma once
// The list of players for sale, rebuilt from the for-sale flags after a new
// game's loading and after every load of a saved game.

#include "world/world.h"

namespace tornelio {

// marketList becomes (player, club, 1) for every listed player of a league
// or extra club, in player order.
void RebuildMarketList(World& w);

}  // namespace tornelio
