#include "world/random.h"

#include <chrono>

namespace tornelio {

Rng Rng::FromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return Rng(static_cast<std::uint64_t>(ticks));
}

int Rng::Random(int n) {
  if (n <= 1) return 0;
  // Rejection sampling keeps the draw uniform and, unlike the standard
  // distributions, gives the same sequence with every standard library.
  const std::uint64_t range = static_cast<std::uint64_t>(n);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t x;
  do {
    x = engine_();
  } while (x >= limit);
  return static_cast<int>(x % range);
}

double Rng::Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

}  // namespace tornelio
