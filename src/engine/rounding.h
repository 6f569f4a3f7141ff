#pragma once
// Integer rounding to the nearest, halves to even, as every rounding of the
// match engine. Working on integer ratios keeps results exact where a
// product of binary fractions would land a hair off a half.

#include <cstdint>

namespace tornelio {

// num / den rounded; den > 0.
constexpr int RoundDiv(std::int64_t num, std::int64_t den) {
  std::int64_t q = num / den;
  std::int64_t r = num % den;
  if (r < 0) {  // floor division
    r += den;
    --q;
  }
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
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
