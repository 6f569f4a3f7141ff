/*
 * Tests how state groups are formed from a country's clubs, how human marks are refreshed and how
 * group fixtures are generated. The fixture holds clubs 0..9 of country 11 and Paulista clubs
 * 10..49 with levels 39 down to 0. Next come Baianos 50..57 with levels 8 down to 1, then Acre
 * clubs 58..62. Groups of six are filled from the strongest club down. Full groups become played
 * levels, and the group after them is the entry pool.
 */
#include "competitions/state_groups.h"

#include <gtest/gtest.h>

#include <set>

#include "competitions/fixtures.h"
#include "season_world.h"
#include "world/calendar.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

constexpr int kSaoPaulo = 25;
constexpr int kAcre = 0;
constexpr int kBahia = 4;

// Brazil with 40 Paulista clubs (levels 39 down to 0), 8 Baianos and 5 from
// Acre, after an Argentine league whose clubs sit in the same state numbers.
struct StateGroupsTest : testing::Test {
  StateGroupsTest() : w(test::MakeSeasonWorld(2)) {
    // These clubs share the Paulista state number, so they show that only country-29 clubs enter.
    test::AddCountry(w, 11, 10, {30}, kSaoPaulo);
    std::vector<int> levels;
    for (int i = 39; i >= 0; --i)
      levels.push_back(i);
    test::AddCountry(w, 29, 40, levels, kSaoPaulo);
    for (int i = 0; i < 8; ++i)
      AddBrazilian(kBahia, 8 - i);
    for (int i = 0; i < 5; ++i)
      AddBrazilian(kAcre, 5);
    w.gs.stateChampsEnabled = 1;
  }

  // These clubs are appended outside AddCountry, so the league entry's count and numclubesliga are
  // raised by hand to match.
  void AddBrazilian(int state, int nivel) {
    Club c{};
    c.pais = 29;
    c.estado = state;
    c.nivel = nivel;
    w.clubs.push_back(c);
    ++w.countryLeagues[1].clubCount;
    ++w.gs.numclubesliga;
  }

  std::set<int> Group(int state, int g) const {
    std::set<int> clubs;
    for (int club : w.states[state].grupos[g])
      clubs.insert(club);
    return clubs;
  }

  World w;
};

std::set<int> Range(int first, int last) {
  std::set<int> s;
  for (int c = first; c <= last; ++c)
    s.insert(c);
  return s;
}

TEST_F(StateGroupsTest, FullLevelsFromTheStrongestThenTheEntryPool) {
  FormStateGroups(w);
  const State& sp = w.states[kSaoPaulo];
  EXPECT_EQ(sp.numgrupos, 4);
  EXPECT_EQ(sp.disputado, 1);
  // Group g holds clubs 10+6g..15+6g. Groups 0..3 are the four levels, and group 4 (34..39) is the
  // pool.
  for (int g = 0; g < 5; ++g)
    EXPECT_EQ(Group(kSaoPaulo, g), Range(10 + 6 * g, 15 + 6 * g)) << g;
  for (int c = 10; c < 50; ++c) {
    // Pool clubs 34..39 get state division 5 and are flagged. Clubs 40..49 get 0 and stay out.
    const int expected = c < 40 ? (c - 10) / 6 + 1 : 0;
    EXPECT_EQ(w.clubs[c].divisaoestadual, expected) << c;
    EXPECT_EQ(w.clubs[c].inStateChamp, expected > 0 ? 1 : 0) << c;
  }
  for (int c = 0; c < 10; ++c)
    EXPECT_EQ(w.clubs[c].divisaoestadual, 0);  // not Brazilian
}

TEST_F(StateGroupsTest, APartialPoolKeepsItsStrongestClubFirst) {
  FormStateGroups(w);
  const State& ba = w.states[kBahia];
  EXPECT_EQ(ba.numgrupos, 1);
  // Eight clubs make one full level, 50..55. The two left over start the pool in slot order, and
  // its other slots stay -1.
  EXPECT_EQ(Group(kBahia, 0), Range(50, 55));
  EXPECT_EQ(ba.grupos[1][0], 56);
  EXPECT_EQ(ba.grupos[1][1], 57);
  for (int s = 2; s < 6; ++s)
    EXPECT_EQ(ba.grupos[1][s], -1);
  EXPECT_EQ(w.clubs[57].divisaoestadual, 2);
}

TEST_F(StateGroupsTest, AStateWithFewerThanSixClubsIsNotPlayed) {
  FormStateGroups(w);
  const State& ac = w.states[kAcre];
  EXPECT_EQ(ac.numgrupos, 0);
  EXPECT_EQ(ac.disputado, 0);
  // Five clubs are too few for a level, so Acre's groups keep their -1 fill.
  EXPECT_EQ(Group(kAcre, 0), std::set<int>{-1});
  EXPECT_EQ(w.clubs[58].inStateChamp, 0);
  EXPECT_EQ(w.states[7].disputado, 0);
}

TEST_F(StateGroupsTest, HumanMarksFollowTheClubsChosenLater) {
  FormStateGroups(w);
  EXPECT_EQ(w.states[kBahia].temhumano, 0);
  w.clubs[57].humano = 1;  // waiting in the pool
  // The mark is recomputed from the clubs as they are now, not kept from group forming.
  MarkStateHumans(w);
  EXPECT_EQ(w.states[kBahia].temhumano, 1);
  EXPECT_EQ(w.states[kSaoPaulo].temhumano, 0);
}

TEST_F(StateGroupsTest, PlayedLevelsGetTheirFixtures) {
  FormStateGroups(w);
  BuildCalendar(w);
  GenerateStateFixtures(w);
  // 30 fixtures per level: 4 Paulista levels and 1 Baiano level.
  EXPECT_EQ(w.fixtures.size(), 5u * 30u);
  std::set<int> playing;
  for (const Fixture& f : w.fixtures) {
    // Every fixture is between two clubs of the same level.
    EXPECT_EQ(w.clubs[f.homeClub].divisaoestadual, w.clubs[f.awayClub].divisaoestadual);
    playing.insert(f.homeClub);
  }
  EXPECT_EQ(playing.count(40), 0u);  // the Paulista pool does not play
}

}  // namespace
}  // namespace tornelio
