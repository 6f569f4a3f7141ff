#pragma once
// The computer clubs' own market: the yearly transfer window, the
// replacement bought after a human club took a club's only player of a
// position, and the few moves after each league day.

#include <cstdint>

#include "world/player_tables.h"
#include "world/world.h"

namespace tornelio {

extern const int kMinPerPosition[kPositionCount];
extern const int kBuyCapPerPosition[kPositionCount];
extern const int kKeepPerPosition[kPositionCount];

// The most players per position a club wants; row -1 for clubs outside the
// league or without a division, else the reputation class.
int MaxPerPosition(int row, int position);

// A computer club buys a player of the position near `strength` costing at
// most `budget` money units. Returns the player, -1 when none was found.
int BuyReplacement(World& w, int club, int position, int strength, std::int64_t budget);

// The yearly window, run once by the season roll-over.
void RunTransferWindow(World& w);

// How many moves follow the league day now current.
int LeagueDayTransferCount(World& w);

// The moves between computer clubs after a league day. Returns how many
// happened.
int TransfersAfterLeagueDay(World& w);

}  // namespace tornelio
