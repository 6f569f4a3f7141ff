/*
 * Tests ForEachMatch, which calls a callback once for each match slot 1..count on the pool sized
 * by SetMatchThreads. Every slot is called exactly once and slot 0 never, whatever the thread
 * count. An exception from one slot reaches the caller only after all the other slots have run,
 * and the pool stays usable afterwards.
 */
#include "matchday/match_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace tornelio {
namespace {

TEST(ForEachMatch, CallsEverySlotOnceWhateverTheThreads) {
  for (int threads : {1, 2, 8}) {
    SetMatchThreads(threads);
    EXPECT_EQ(MatchThreads(), threads);
    for (int count : {0, 1, 5, 40}) {
      // count + 1 entries let the slot number index directly, and at() throws on any slot beyond
      // count.
      std::vector<std::atomic<int>> calls(count + 1);
      ForEachMatch(count, [&](int slot) { ++calls.at(slot); });
      EXPECT_EQ(calls[0], 0);
      for (int slot = 1; slot <= count; ++slot)
        EXPECT_EQ(calls[slot], 1) << threads << " threads, " << count << " matches, " << slot;
    }
  }
  SetMatchThreads(0);
  EXPECT_GE(MatchThreads(), 1);
}

TEST(ForEachMatch, AFailingMatchFailsTheGroupAndThePoolPlaysOn) {
  SetMatchThreads(2);
  std::atomic<int> done = 0;
  EXPECT_THROW(ForEachMatch(10,
                            [&](int slot) {
                              if (slot == 4) throw std::out_of_range("dia");
                              ++done;
                            }),
               std::out_of_range);
  EXPECT_EQ(done, 9);
  ForEachMatch(10, [&](int) { ++done; });
  EXPECT_EQ(done, 19);
  SetMatchThreads(0);
}

}  // namespace
}  // namespace tornelio
