/*
 * Books money into 32-bit club accounts by summing in 64 bits and clamping to the int32 range, and
 * finds a club's account row by index.
 */
#include "market/market_accounts.h"

#include <algorithm>
#include <limits>

namespace tornelio {

int32 ClampToInt32(std::int64_t amount) {
  constexpr std::int64_t kLow = std::numeric_limits<int32>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<int32>::max();
  return static_cast<int32>(std::clamp(amount, kLow, kHigh));
}

void AddToAccount(int32& account, std::int64_t amount) {
  // The account is widened before adding, so a maximum-valued account plus 1 stays at the maximum.
  account = ClampToInt32(static_cast<std::int64_t>(account) + amount);
}

ClubAccount* AccountsOf(World& w, int club) {
  if (club < 0 || club >= static_cast<int>(w.clubAccounts.size())) return nullptr;
  return &w.clubAccounts[club];
}

}  // namespace tornelio
