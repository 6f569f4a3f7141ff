/*
 * Tests fixture generation and lookup: round-robin pairings, the league, state, late-division, cup
 * and continental schedules, and the two search helpers. Each generator test builds a season
 * world, fills divisions or groups, builds the calendar, and appends fixtures to w.fixtures, then
 * checks them against the dates the calendar holds for that event. Dates are looked up by index
 * from round and turn, so each test shows how the calendar's date list is laid out for that
 * competition. Order in w.fixtures matters, since FindFixture and FixtureOf return the first
 * fixture that matches.
 */
#include "competitions/fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "season_world.h"
#include "world/calendar.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using test::AddCountry;
using test::FillDivisionsInOrder;
using test::MakeSeasonWorld;

// One round of the Berger table for n clubs: matches 1..n/2 as 1-based (home, away) pairs.
std::vector<std::pair<int, int>> Round(int n, int round) {
  std::vector<std::pair<int, int>> pairs;
  for (int m = 1; m <= n / 2; ++m) {
    const Pairing p = BergerPairing(n, round, m);
    pairs.emplace_back(p.home, p.away);
  }
  return pairs;
}

TEST(BergerPairing, RoundsOneAndTwoOfTwentyClubs) {
  // In round 1 club i meets club n + 1 - i, with the lower number at home.
  const std::vector<std::pair<int, int>> round1 = {{1, 20}, {2, 19}, {3, 18}, {4, 17}, {5, 16},
                                                   {6, 15}, {7, 14}, {8, 13}, {9, 12}, {10, 11}};
  const std::vector<std::pair<int, int>> round2 = {{20, 11}, {12, 10}, {13, 9}, {14, 8}, {15, 7},
                                                   {16, 6},  {17, 5},  {18, 4}, {19, 3}, {1, 2}};
  EXPECT_EQ(Round(20, 1), round1);
  EXPECT_EQ(Round(20, 2), round2);
}

// For n = 20, clubs 1..10 host 10 matches and clubs 11..20 host 9, which adds up to 190 = 19
// rounds of 10 matches.
TEST(BergerPairing, EveryPairMeetsOnceAndTheFirstHalfHasOneHomeMatchMore) {
  for (int n : {6, 10, 20}) {
    std::set<std::pair<int, int>> met;
    std::map<int, int> home;
    // A single round robin of n clubs takes n - 1 rounds.
    for (int r = 1; r < n; ++r) {
      std::set<int> playing;
      for (const auto& [h, a] : Round(n, r)) {
        // Each club may appear only once per round, and each unordered pair only once in all the
        // rounds.
        EXPECT_TRUE(playing.insert(h).second && playing.insert(a).second) << n << " round " << r;
        EXPECT_TRUE(met.insert({std::min(h, a), std::max(h, a)}).second) << n << " " << h << a;
        ++home[h];
      }
      EXPECT_EQ(static_cast<int>(playing.size()), n);
    }
    for (int club = 1; club <= n; ++club) {
      EXPECT_EQ(home[club], club <= n / 2 ? n / 2 : n / 2 - 1) << n << " club " << club;
    }
  }
}

TEST(FourClubPairing, IsTheFixedTable) {
  // Three rounds of two matches; club 1 hosts twice and every other club once.
  const Pairing expected[3][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {4, 2}}, {{4, 1}, {2, 3}}};
  for (int r = 1; r <= 3; ++r) {
    for (int m = 1; m <= 2; ++m) {
      EXPECT_EQ(FourClubPairing(r, m).home, expected[r - 1][m - 1].home);
      EXPECT_EQ(FourClubPairing(r, m).away, expected[r - 1][m - 1].away);
    }
  }
}

TEST(GenerateLeagueFixtures, EveryPairMeetsTwiceOnceAtEachGroundOnTheLeagueDates) {
  struct Case {
    int formato;
    int clubs;
    int divisions;
    int perClub;
  };
  // Format 2 puts 40 clubs in 2 divisions of 20, so 19 opponents twice gives 38 matches; format 4
  // puts 30 clubs in 3 divisions of 10, giving 18.
  for (const Case& c : {Case{2, 40, 2, 38}, Case{4, 30, 3, 18}}) {
    World w = MakeSeasonWorld(c.formato);
    const int league = AddCountry(w, 29, c.clubs);
    FillDivisionsInOrder(w, league, c.divisions);
    BuildCalendar(w);
    GenerateLeagueFixtures(w, league);
    const std::vector<Date> dates = DatesOf(w, kEvLeague);
    // League dates per turn; for format 2, turn 2 round 1 reads dates[19].
    const int rounds = c.perClub / 2;

    std::map<int, int> games;
    std::set<std::pair<int, int>> homeAway;
    for (const Fixture& f : w.fixtures) {
      ++games[f.homeClub];
      ++games[f.awayClub];
      EXPECT_EQ(w.clubs[f.homeClub].divisao, w.clubs[f.awayClub].divisao);
      // Ordered pairs must be unique, so each pair meets once at each ground.
      EXPECT_TRUE(homeAway.insert({f.homeClub, f.awayClub}).second);
      EXPECT_EQ(f.competition, kEvLeague);
      EXPECT_EQ(f.key, league);
      EXPECT_EQ(f.tieNumber, -1);
      EXPECT_EQ(f.date, dates[(f.turn - 1) * rounds + f.round - 1]);
    }
    EXPECT_EQ(games.size(), static_cast<std::size_t>(c.clubs));
    for (const auto& [club, count] : games)
      EXPECT_EQ(count, c.perClub) << club;
    // Turn 2 repeats turn 1 with the grounds exchanged, in the same order.
    const std::size_t half = w.fixtures.size() / 2;
    // Turn 2 starts exactly halfway and repeats turn 1 in order with the grounds swapped.
    EXPECT_EQ(w.fixtures[half].homeClub, w.fixtures[0].awayClub);
    EXPECT_EQ(w.fixtures[half].round, 1);
    EXPECT_EQ(w.fixtures[half].turn, 2);
  }
}

TEST(GenerateLeagueFixtures, OrderIsRoundThenDivisionThenMatch) {
  World w = MakeSeasonWorld(4);
  const int league = AddCountry(w, 29, 20);
  FillDivisionsInOrder(w, league, 2);
  BuildCalendar(w);
  GenerateLeagueFixtures(w, league);
  // Two divisions of ten each play 45 pairs twice, 2 × 90 = 180 fixtures.
  ASSERT_EQ(w.fixtures.size(), 180u);
  // A division of ten plays five matches per round, so index 5 is division 2's first match and
  // index 10 starts round 2.
  EXPECT_EQ(w.fixtures[0].homeClub, 0);  // division 1 slot 1 against slot 10
  EXPECT_EQ(w.fixtures[0].awayClub, 9);
  EXPECT_EQ(w.fixtures[5].homeClub, 10);  // division 2, same round
  EXPECT_EQ(w.fixtures[10].round, 2);
}

// Tie numbers read from leg 1 of each tie, at the even indices.
std::vector<int> TieNumbers(const World& w) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < w.fixtures.size(); i += 2)
    numbers.push_back(w.fixtures[i].tieNumber);
  return numbers;
}

// Inclusive count from from down to to.
std::vector<int> Countdown(int from, int to) {
  std::vector<int> v;
  for (int n = from; n >= to; --n)
    v.push_back(n);
  return v;
}

TEST(GenerateCupFixtures, TieNumbersCountDownFrom31) {
  struct Case {
    int formato;
    int divisions;
    int firstRound;
    int lastTie;
  };
  // A 32-club cup has 16 + 8 + 4 + 2 + 1 = 31 ties numbered 31 down to 1; a 16-club cup starts at
  // round 2 and its 15 ties run from 31 down to 17.
  const Case cases[] = {
      {2, 2, 1, 1},
      {2, 1, 2, 17},
      {4, 3, 1, 1},
      {4, 2, 2, 17},
  };
  for (const Case& c : cases) {
    World w = MakeSeasonWorld(c.formato);
    w.gs.cupEnabled = 1;
    const int league = AddCountry(w, 29, 40);
    FillDivisionsInOrder(w, league, c.divisions);
    BuildCalendar(w);
    GenerateCupFixtures(w, league);
    EXPECT_EQ(TieNumbers(w), Countdown(31, c.lastTie)) << c.formato << " " << c.divisions;
    EXPECT_EQ(w.fixtures.front().round, c.firstRound);
  }
}

TEST(GenerateCupFixtures, TiesAreEmptyTwoLeggedAndDatedByRound) {
  World w = MakeSeasonWorld(2);
  w.gs.cupEnabled = 1;
  const int league = AddCountry(w, 29, 40);
  FillDivisionsInOrder(w, league, 2);
  BuildCalendar(w);
  GenerateCupFixtures(w, league);
  const std::vector<Date> dates = DatesOf(w, kEvCup);
  // 31 ties of two legs each give 62 fixtures, all with -1 clubs until the draw.
  ASSERT_EQ(w.fixtures.size(), 62u);
  std::map<int, int> tiesPerRound;
  for (std::size_t i = 0; i < w.fixtures.size(); ++i) {
    const Fixture& f = w.fixtures[i];
    const int leg = static_cast<int>(i % 2);
    EXPECT_EQ(f.homeClub, -1);
    EXPECT_EQ(f.awayClub, -1);
    EXPECT_EQ(f.competition, kEvCup);
    // Each round owns two consecutive cup dates, leg 1 then leg 2: round 3 leg 2 reads dates[5].
    EXPECT_EQ(f.date, dates[2 * (f.round - 1) + leg]);
    // The turn of leg 1 is the tie's 1-based place within its round, and leg 2 copies it; the
    // third tie of round 1 has turn 3 in both legs.
    const int expectedTurn = leg == 0 ? ++tiesPerRound[f.round] : w.fixtures[i - 1].turn;
    EXPECT_EQ(f.turn, expectedTurn);
  }
  EXPECT_EQ(tiesPerRound, (std::map<int, int>{{1, 16}, {2, 8}, {3, 4}, {4, 2}, {5, 1}}));
}

TEST(GenerateStateFixtures, EveryLevelOfEveryPlayedStatePlaysADoubleRoundRobin) {
  World w = MakeSeasonWorld(2);
  w.gs.stateChampsEnabled = 1;
  AddCountry(w, 29, 18);
  // Every state group is cleared to -1 first, so only the two states filled below hold clubs.
  for (auto& s : w.states) {
    for (auto& g : s.grupos)
      std::fill(std::begin(g), std::end(g), -1);
  }
  // State 25 gets two levels of six, clubs 0..5 and 6..11, and state 18 one level, clubs 12..17.
  for (int i = 0; i < 12; ++i)
    w.states[25].grupos[i / 6][i % 6] = i;
  w.states[25].numgrupos = 2;
  w.states[25].disputado = 1;
  for (int i = 0; i < 6; ++i)
    w.states[18].grupos[0][i] = 12 + i;
  w.states[18].numgrupos = 1;
  w.states[18].disputado = 1;
  BuildCalendar(w);
  GenerateStateFixtures(w);
  const std::vector<Date> dates = DatesOf(w, kEvState);

  // A group of six plays 15 pairs twice, 30 fixtures: 30 for state 18 and 60 for state 25.
  ASSERT_EQ(w.fixtures.size(), 30u + 60u);
  EXPECT_EQ(w.fixtures.front().key, 18);  // state order
  EXPECT_EQ(w.fixtures.back().key, 25);
  std::map<int, int> games;
  for (const Fixture& f : w.fixtures) {
    ++games[f.homeClub];
    ++games[f.awayClub];
    EXPECT_EQ(f.competition, kEvState);
    // State dates hold five rounds per turn, so turn 2 round r reads dates[r + 4] and turn 2 round
    // 1 reads dates[5].
    EXPECT_EQ(f.date, dates[f.turn == 1 ? f.round - 1 : f.round + 4]);
    // Groups were filled in runs of six, so clubs of one level share the same value of club / 6.
    EXPECT_EQ(f.homeClub / 6, f.awayClub / 6);  // both of the same level
  }
  for (const auto& [club, count] : games)
    EXPECT_EQ(count, 10) << club;
}

TEST(GenerateContinentalFixtures, GroupsThenKnockoutBracketsOfBothZones) {
  World w = MakeSeasonWorld(2, 2);
  w.gs.continental1Enabled = 1;
  // Zone 1 groups hold clubs 100..131 and zone 2 groups hold clubs 200..231; the continental1
  // event reads the Libertadores and Champions groups.
  for (int g = 0; g < 8; ++g) {
    for (int s = 0; s < 4; ++s) {
      w.gs.libertadoresGroups[g][s] = 100 + 4 * g + s;
      w.gs.championsGroups[g][s] = 200 + 4 * g + s;
    }
  }
  BuildCalendar(w);
  GenerateContinentalFixtures(w, kEvCont1);
  const std::vector<Date> dates = DatesOf(w, kEvCont1);
  ASSERT_EQ(dates.size(), 14u);
  // Each group of four plays 12 matches, 8 × 12 per zone; each zone's knockout then has 15 ties of
  // two legs.
  ASSERT_EQ(w.fixtures.size(), 2u * 8 * 12 + 2u * 15 * 2);

  const Fixture& first = w.fixtures[0];
  EXPECT_EQ(std::make_pair(first.homeClub, first.awayClub), std::make_pair(100, 101));
  EXPECT_EQ(first.key, 1);
  EXPECT_EQ(first.date, dates[0]);
  // A group turn has 3 rounds of 2 matches, so index 6 opens turn 2 and the six group dates are
  // split three per turn.
  const Fixture& returnLeg = w.fixtures[6];  // group 1, turn 2, round 1
  EXPECT_EQ(std::make_pair(returnLeg.homeClub, returnLeg.awayClub), std::make_pair(101, 100));
  EXPECT_EQ(returnLeg.date, dates[3]);
  // Zone 1's 96 group matches come first, so zone 2's groups start at index 96.
  EXPECT_EQ(w.fixtures[96].homeClub, 200);  // Europe follows
  EXPECT_EQ(w.fixtures[96].key, 2);

  // Both zones' group matches take indices 0..191, so zone 1's knockout from round 4 starts at 192
  // and zone 2's 30 fixtures later.
  const int knockout = FindFixture(w, 1, kEvCont1, 4);
  ASSERT_EQ(knockout, 192);
  EXPECT_EQ(w.fixtures[knockout].homeClub, -1);
  EXPECT_EQ(w.fixtures[knockout].turn, 1);
  EXPECT_EQ(w.fixtures[knockout + 1].turn, 2);
  EXPECT_EQ(w.fixtures[knockout + 1].date, dates[7]);
  EXPECT_EQ(FindFixture(w, 2, kEvCont1, 4), 192 + 30);
  // Date layout: six group dates, then two per knockout round from round 4, so round 4 uses dates
  // 6 and 7 and the final, round 7, starts at 12.
  EXPECT_EQ(w.fixtures[FindFixture(w, 1, kEvCont1, 7)].date, dates[12]);
}

TEST(GenerateContinentalFixtures, MissingGroupClubsPlayNoMatch) {
  World w = MakeSeasonWorld(2, 2);
  for (int g = 0; g < 8; ++g) {
    for (int s = 0; s < 4; ++s)
      w.gs.sulAmericanaGroups[g][s] = w.gs.europaGroups[g][s] = 4 * g + s;
  }
  // A -1 slot removes the 3 pairs of that club in group 1, 6 fixtures; kEvCont2 reads the
  // Sul-Americana and Europa groups.
  w.gs.sulAmericanaGroups[0][3] = -1;
  BuildCalendar(w);  // no continental dates: fixtures stay undated
  GenerateContinentalFixtures(w, kEvCont2);
  EXPECT_EQ(w.fixtures.size(), 2u * 8 * 12 - 6 + 60);
  EXPECT_EQ(w.fixtures[0].date, 0.0);
  EXPECT_EQ(w.fixtures[0].competition, kEvCont2);
}

// Only division 4 gets fixtures: 20 clubs, 190 pairs twice, 380 fixtures on the league dates, with
// turn 2 round 1 at dates[19].
TEST(GenerateLateDivision, FourthDivisionSlotsPlayOnTheLeagueDates) {
  World w = MakeSeasonWorld(2);
  const int league = AddCountry(w, 29, 80);
  FillDivisionsInOrder(w, league, 4);
  BuildCalendar(w);
  GenerateLateDivision(w, league);
  const std::vector<Date> dates = DatesOf(w, kEvLeague);
  ASSERT_EQ(w.fixtures.size(), 380u);
  for (const Fixture& f : w.fixtures) {
    EXPECT_EQ(w.clubs[f.homeClub].divisao, 4);
    EXPECT_EQ(f.date, dates[f.turn == 1 ? f.round - 1 : f.round + 18]);
  }
}

TEST(GenerateDomesticFixtures, LeaguesThenStatesThenCups) {
  World w = MakeSeasonWorld(2);
  w.gs.cupEnabled = 1;
  w.gs.stateChampsEnabled = 1;
  const int league = AddCountry(w, 29, 20);
  FillDivisionsInOrder(w, league, 1);
  for (int i = 0; i < 6; ++i)
    w.states[3].grupos[0][i] = i;
  w.states[3].numgrupos = 1;
  w.states[3].disputado = 1;
  BuildCalendar(w);
  GenerateDomesticFixtures(w);
  // 380 league fixtures for one division of 20, then 30 for the state's group of six, then 30 for
  // a 16-club cup with 15 ties.
  ASSERT_EQ(w.fixtures.size(), 380u + 30u + 30u);
  EXPECT_EQ(w.fixtures[379].competition, kEvLeague);
  EXPECT_EQ(w.fixtures[380].competition, kEvState);
  EXPECT_EQ(w.fixtures[410].competition, kEvCup);
}

TEST(FindFixture, FirstFixtureOfKeyCompetitionAndRound) {
  World w = MakeSeasonWorld(2);
  // As the lookups below show, arguments are home, away, round, date, tie number, turn, key and
  // competition.
  AppendFixture(w, 1, 2, 1, 10.0, -1, 1, 0, kEvLeague);
  AppendFixture(w, 3, 4, 2, 11.0, -1, 1, 0, kEvLeague);
  AppendFixture(w, 5, 6, 2, 11.0, -1, 1, 1, kEvLeague);
  AppendFixture(w, 7, 8, 2, 12.0, -1, 1, 1, kEvLeague);
  // Fixtures 1 and 2 are both round 2, so the key decides the match; round 1 under key 2 finds
  // nothing.
  EXPECT_EQ(FindFixture(w, 0, kEvLeague, 2), 1);
  EXPECT_EQ(FindFixture(w, 1, kEvLeague, 2), 2);
  EXPECT_EQ(FindFixture(w, 1, kEvCup, 2), -1);
  EXPECT_EQ(FindFixture(w, 2, kEvLeague, 1), -1);
}

TEST(FixtureOf, FirstFixtureOfTheClubOnTheDate) {
  World w = MakeSeasonWorld(2);
  AppendFixture(w, 1, 2, 1, 10.0, -1, 1, 0, kEvLeague);
  AppendFixture(w, 3, 1, 2, 11.0, -1, 1, 0, kEvLeague);
  AppendFixture(w, 1, 4, 2, 11.0, -1, 1, 0, kEvCup);
  // An undrawn tie has -1 clubs, yet looking up club -1 on its date still gives -1.
  AppendFixture(w, -1, -1, 1, 10.0, 31, 1, 0, kEvCup);  // not yet drawn
  EXPECT_EQ(FixtureOf(w, 1, 10.0), 0);
  EXPECT_EQ(FixtureOf(w, 1, 11.0), 1);  // away side, first of two
  EXPECT_EQ(FixtureOf(w, 4, 11.0), 2);
  EXPECT_EQ(FixtureOf(w, 2, 11.0), -1);
  EXPECT_EQ(FixtureOf(w, -1, 10.0), -1);
}

}  // namespace
}  // namespace tornelio
