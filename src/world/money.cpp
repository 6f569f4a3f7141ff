#include "world/money.h"

#include <cmath>

namespace tornelio {

std::int64_t MoneyToUnits(Money amount) {
  // Integer arithmetic: a double cannot hold every 64-bit amount exactly.
  std::int64_t units = amount / kMoneyScale;
  std::int64_t rest = amount % kMoneyScale;
  if (rest < 0) {
    rest += kMoneyScale;
    --units;
  }
  const std::int64_t half = kMoneyScale / 2;
  if (rest > half || (rest == half && (units % 2) != 0)) ++units;
  return units;
}

}  // namespace tornelio
