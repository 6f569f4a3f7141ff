#include "world/money.h"

#include <cmath>

namespace tornelio {

std::int64_t Round(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  auto result = static_cast<std::int64_t>(floor);
  if (diff > 0.5 || (diff == 0.5 && (result % 2) != 0)) ++result;
  return result;
}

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
