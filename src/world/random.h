#pragma once
// The world's random generator. One per world, seedable, so that the same
// seed and the same inputs give the same game.

#include <cstdint>
#include <random>

namespace tornelio {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : engine_(seed) {}

  void reseed(std::uint64_t seed) { engine_.seed(seed); }

  // A uniform integer 0..n-1; 0 when n is 1 or less. Inline because the
  // match engine draws several times per tick.
  int Random(int n) {
    if (n <= 1) return 0;
    // Rejection sampling keeps the draw uniform and, unlike the standard
    // distributions, gives the same sequence with every standard library.
    const auto range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t x;
    do {
      x = engine_();
    } while (x >= limit);
    return static_cast<int>(x % range);
  }

  // True with probability a/b: never when a <= 0, always when a >= b.
  bool Chance(int a, int b) { return a >= Random(b) + 1; }

  // A uniform double in [0, 1).
  double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

  bool operator==(const Rng& other) const { return engine_ == other.engine_; }

 private:
  std::mt19937_64 engine_;
};

// A seed from the clock and the system's entropy, for a world started
// without one.
std::uint64_t ClockSeed();

}  // namespace tornelio
