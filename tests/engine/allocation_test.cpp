// The tick loop of a background match allocates nothing once the day's
// tables are reserved.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine_fixture.h"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

// The replacements below pair malloc with free; GCC cannot see that once it
// inlines them into standard containers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace tornelio {
namespace {

TEST(BackgroundMatch, TheTickLoopAllocatesNothing) {
  counting = true;
  {
    std::vector<int> probe(50);
    volatile int sink = probe[7];
    (void)sink;
  }
  counting = false;
  ASSERT_EQ(allocations, 1) << "the counter sees allocations";

  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    testing::EngineWorld e;
    e.w.rng.reseed(seed);
    Match& m = e.TypicalMatch();
    if (seed % 2 == 0) e.Lineup(m.escalacao1).irregular = 1;  // open-play goals count too
    StartMatchDay(e.day);
    ScheduleGoals(e.day, 1);
    allocations = 0;
    counting = true;
    for (int t = 1; t <= kMaxTicks; ++t) {
      if (t <= 182 || t <= m.fim) PlayTick(e.day, 1);
      PlayScheduledGoals(e.day, 1, t);
    }
    counting = false;
    EXPECT_EQ(allocations, 0) << "seed " << seed;
    EXPECT_GT(e.w.matchEvents.size(), 0u);
  }
}

}  // namespace
}  // namespace tornelio
