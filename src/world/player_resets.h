#pragma once
// The day's passes that set a field of every player to a fixed value. Each
// reads only the players it may change (ClubRosters::ForEachToReset), so
// the retired players, who pile up season after season, cost nothing.

#include "world/world.h"

namespace tornelio {

// Every player's energia full, the placeholder's too.
void RestoreEveryonesEnergy(World& w);

// Every player's jogou and emcampo cleared, the placeholder's too.
void ClearMatchFlags(World& w);

// Every player's forca in 1..100 and idade in 16..70, recemchegado cleared.
void KeepPlayersInBounds(World& w);

}  // namespace tornelio
