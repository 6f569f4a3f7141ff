#pragma once
// The world's random generator. One per world, seedable, so that the same
// seed and the same inputs give the same game. Independent streams derived
// from it let parts of a day (the matches of a group) draw apart from each
// other and still give the same game whatever order they run in.

#include <array>
#include <cstdint>

namespace tornelio {

// xoshiro256**: small state, fast, and good enough for a game; seeded
// through splitmix64 so that any seed, 0 included, gives a usable state.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) { reseed(seed); }

  void reseed(std::uint64_t seed) {
    for (std::uint64_t& word : state_)
      word = SplitMix(seed);
  }

  // A generator independent of others derived from the same `base` with a
  // different `key` (a match slot, say).
  static Rng Stream(std::uint64_t base, std::uint64_t key) {
    std::uint64_t k = key;
    return Rng(base ^ SplitMix(k));
  }

  // The next 64 random bits.
  std::uint64_t Next() {
    const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotate(state_[3], 45);
    return result;
  }

  // A uniform integer 0..n-1; 0 when n is 1 or less. Inline because the
  // match engine draws several times per tick. Multiply-shift with
  // rejection keeps the draw exactly uniform; the division that sets the
  // rejection bound runs only in the rare case a draw falls near it.
  int Random(int n) {
    if (n <= 1) return 0;
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t product = (Next() >> 32) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
      const std::uint32_t bound = (0u - range) % range;
      while (low < bound) {
        product = (Next() >> 32) * range;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<int>(product >> 32);
  }

  // True with probability a/b: never when a <= 0, always when a >= b.
  bool Chance(int a, int b) { return a >= Random(b) + 1; }

  // A uniform double in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

  bool operator==(const Rng& other) const { return state_ == other.state_; }

 private:
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::array<std::uint64_t, 4> state_{};
};

// A seed from the clock and the system's entropy, for a world started
// without one.
std::uint64_t ClockSeed();

}  // namespace tornelio
