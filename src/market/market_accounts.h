#pragma once
// Booking a move's money into the clubs' 32-bit season accounts. Sums that
// would leave the int32 range stop at its limit instead of wrapping.

#include <cstdint>

#include "world/world.h"

namespace tornelio {

// The int32 nearest to `amount`.
int32 ClampToInt32(std::int64_t amount);

// account += amount, clamped to the int32 range.
void AddToAccount(int32& account, std::int64_t amount);

// The club's accounts, or nullptr for a club without accounts (a national
// team).
ClubAccount* AccountsOf(World& w, int club);

}  // namespace tornelio
