#include "world/random.h"

#include <chrono>

namespace tornelio {

Rng Rng::FromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return Rng(static_cast<std::uint64_t>(ticks));
}

}  // namespace tornelio
