#pragma once
// Room for the tables every played match adds to.

#include "world/world.h"

namespace tornelio {

// Reserves the match reports, the starters' grades and the report events
// for the season's fixtures and a margin for the knockout rounds drawn
// later. Grown by doubling instead, each table would hold its old and its
// new copy at once near the season's end, the largest world's peak of
// memory; room reserved and never written costs no memory.
void ReserveSeasonTables(World& w);

}  // namespace tornelio
