/*
 * Shifts a 32-bit std::random_device draw into the high half of the seed and XORs in the steady
 * clock's tick count.
 */
#include "world/random.h"

#include <chrono>
#include <random>

namespace tornelio {

std::uint64_t ClockSeed() {
  std::random_device device;
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(ticks);
}

}  // namespace tornelio
