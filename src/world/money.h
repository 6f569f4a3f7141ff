#pragma once
// Money as the records hold it: a signed 64-bit count of 1/10 000 of a money
// unit. Prices, fees, prizes and account entries are whole units.

#include <cstdint>

namespace tornelio {

using Money = std::int64_t;

inline constexpr Money kMoneyScale = 10000;

// Rounds to the nearest integer, halves to the even neighbour.
std::int64_t Round(double value);

// Whole money units of an amount, rounded halves to even.
std::int64_t MoneyToUnits(Money amount);

inline constexpr Money UnitsToMoney(std::int64_t units) { return units * kMoneyScale; }

}  // namespace tornelio
