#pragma once
// Integer rounding to the nearest, halves to even, as every rounding of the
// match engine. Working on integer ratios keeps results exact where a
// product of binary fractions would land a hair off a half.

#include <cstdint>

namespace tornelio {

// num / den rounded; den > 0. Without branches: the ratings run it for
// every player of a lineup, and the signs and halves come unpredictably.
constexpr int RoundDiv(std::int64_t num, std::int64_t den) {
  std::int64_t q = num / den;
  std::int64_t r = num % den;
  const std::int64_t negative = r >> 63;  // all ones when r < 0: floor division
  r += den & negative;
  q += negative;
  const std::int64_t twice = 2 * r;
  q += static_cast<std::int64_t>((twice > den) | ((twice == den) & ((q & 1) != 0)));
  return static_cast<int>(q);
}

// value * num / den rounded.
constexpr int RoundScale(int value, int num, int den) {
  return RoundDiv(static_cast<std::int64_t>(value) * num, den);
}

// base + k * (defending - attacking) rounded, with k = kTenths / 10.
constexpr int Shift(int base, int attacking, int defending, int kTenths) {
  return RoundDiv(static_cast<std::int64_t>(base) * 10 + kTenths * (defending - attacking), 10);
}

}  // namespace tornelio
