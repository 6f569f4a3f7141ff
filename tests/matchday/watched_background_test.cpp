// A group played on the clock, with nobody acting, ends as the same group
// played at once in the background.

#include <gtest/gtest.h>

#include <string>

#include "matchday/runner.h"
#include "matchday_world.h"

namespace tornelio {
namespace {

template <class T>
std::string RecordBytes(const std::vector<T>& values) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

// Four computer clubs in two league fixtures, from one seed; their country is
// watched or not (another country, without fixtures, is watched anyway, so
// the choice is not forced onto the first). Only computer clubs play: no
// human injury or penalty screen answers anything, and their lineups (a
// keeper and two centre-backs each) are never irregular, so the watched
// group plays every scheduled goal as the background does.
std::string PlayedGroup(bool watched) {
  testing::MatchdayWorld mw;
  World& w = mw.w;
  w.rng.reseed(2024);
  int clubs[4];
  for (int i = 0; i < 4; ++i) {
    clubs[i] = mw.AddClub();
    mw.AddSquad(clubs[i], 45 + 7 * i);
  }
  CountryLeague other{};
  other.countryCode = 3;
  other.watched = 1;
  w.countryLeagues.push_back(other);
  w.countryLeagues[0].watched = watched ? 1 : 0;
  w.competitions.push_back({1, 29, 1});
  mw.AddFixture(clubs[0], clubs[1]);
  mw.AddFixture(clubs[2], clubs[3]);

  MatchDayRunner runner(w);
  runner.OpenMatchDay();
  EXPECT_EQ(runner.DayClosed(), !watched);
  while (!runner.DayClosed())
    if (runner.ClockTick().groupEnded) runner.EndOfGroup();
  for (const MatchLineup& lineup : w.matchLineups)
    EXPECT_EQ(lineup.irregular, 0);
  return RecordBytes(w.fixtures) + RecordBytes(w.relatorios) + RecordBytes(w.eventosRelatorio) +
         RecordBytes(w.players) + RecordBytes(w.clubs);
}

TEST(WatchedGroup, WithNobodyActingEndsAsTheBackgroundDoes) {
  const std::string background = PlayedGroup(false);
  EXPECT_TRUE(PlayedGroup(true) == background);
}

}  // namespace
}  // namespace tornelio
