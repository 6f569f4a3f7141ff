#pragma once
// Money as the records hold it: a signed 64-bit count of 1/10 000 of a money
// unit. Prices, fees, prizes and account entries are whole units.

#include <cmath>
#include <cstdint>

namespace tornelio {

using Money = std::int64_t;

inline constexpr Money kMoneyScale = 10000;

// Rounds to the nearest integer, halves to the even neighbour.
inline std::int64_t Round(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  auto result = static_cast<std::int64_t>(floor);
  if (diff > 0.5 || (diff == 0.5 && (result % 2) != 0)) ++result;
  return result;
}

// Whole money units of an amount, rounded halves to even.
std::int64_t MoneyToUnits(Money amount);

inline constexpr Money UnitsToMoney(std::int64_t units) {
  return units * kMoneyScale;
}

}  // namespace tornelio
