/*
 * Tests the domestic cup draw, which splits each country's entrants into a home pot and an away
 * pot for the first-leg matches of the cup's first round. Each test builds a country with its
 * divisions filled in club order, builds the calendar and the empty cup bracket, and runs the
 * draw, and Draw collects who played home and away in leg 1. The cases cover the ten-club and
 * twenty-club division formats, human clubs lifted into the draw, clubs excluded by a continental
 * flag from the second season on, a 16-club cup starting at round 2, and flags from earlier
 * seasons being cleared.
 */
#include "competitions/cup_draw.h"

#include <gtest/gtest.h>

#include <set>

#include "competitions/fixtures.h"
#include "season_world.h"
#include "world/calendar.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using test::AddCountry;
using test::FillDivisionsInOrder;
using test::MakeSeasonWorld;

// Result of one draw: all entrants, plus the split of leg 1 into home and away clubs.
struct DrawnCup {
  std::set<int> entrants;
  // Filled with leg 1 home clubs; in the 32-club cases these are pot A.
  std::set<int> homeInLeg1;  // pot A of a 32-club cup
  std::set<int> awayInLeg1;  // pot B
};

// Draws the cup of entry 0 and checks the legs mirror each other.
DrawnCup Draw(World& w) {
  // The calendar and the empty bracket must exist before DrawAllCups can place clubs in it.
  BuildCalendar(w);
  GenerateCupFixtures(w, 0);
  DrawAllCups(w);
  DrawnCup cup;
  // Leg 1 of the first tie in the starting round; the legs of each tie sit next to each other, so
  // tie k starts at first + 2k.
  const int first = FindFixture(w, 0, kEvCup, w.gs.cupRound);
  // A cup starting at round 1 has 32 clubs in 16 ties; one starting at round 2 has 16 clubs in 8
  // ties.
  const int ties = w.gs.cupRound == 1 ? 16 : 8;
  for (int k = 0; k < ties; ++k) {
    const Fixture& leg1 = w.fixtures[first + 2 * k];
    const Fixture& leg2 = w.fixtures[first + 2 * k + 1];
    EXPECT_EQ(leg1.homeClub, leg2.awayClub);
    EXPECT_EQ(leg1.awayClub, leg2.homeClub);
    cup.entrants.insert({leg1.homeClub, leg1.awayClub});
    cup.homeInLeg1.insert(leg1.homeClub);
    cup.awayInLeg1.insert(leg1.awayClub);
  }
  // inCup must be set on every entrant and on no other club, so a draw that misses one or marks an
  // extra club fails here.
  for (int c = 0; c < static_cast<int>(w.clubs.size()); ++c) {
    EXPECT_EQ(w.clubs[c].inCup != 0, cup.entrants.count(c) == 1) << c;
  }
  return cup;
}

// Inclusive range, so Range(0, 15) holds 16 clubs.
std::set<int> Range(int first, int last) {
  std::set<int> s;
  for (int c = first; c <= last; ++c)
    s.insert(c);
  return s;
}

TEST(DrawCup, TenClubFormatFourDivisionsPotsAndHumanClubBelow) {
  // Format 4 uses divisions of ten: 45 clubs fill clubs 0..39 into four divisions and leave 40..44
  // without one.
  World w = MakeSeasonWorld(4);
  AddCountry(w, 11, 45);
  FillDivisionsInOrder(w, 0, 4);
  w.clubs[39].humano = 1;  // last slot of division 4
  const DrawnCup cup = Draw(w);
  EXPECT_EQ(w.gs.cupRound, 1);
  // Pot A is clubs 0..15: all of division 1 (0..9) and division 2 slots 1..6 (10..15).
  EXPECT_EQ(cup.homeInLeg1, Range(0, 15));  // division 1 and slots 1..6 of division 2
  std::set<int> potB = Range(16, 19);       // slots 7..10 of division 2
  potB.insert(39);                          // the human club
  for (int c = 20; c <= 30; ++c)
    potB.insert(c);
  // Pot B is 16..30 plus human club 39, sixteen clubs; the human club takes the last place, so
  // club 31 is left out.
  EXPECT_EQ(cup.awayInLeg1, potB);
}

TEST(DrawCup, TenClubFormatThreeDivisionsTakesClubsWithoutADivision) {
  World w = MakeSeasonWorld(4);
  AddCountry(w, 11, 35);
  FillDivisionsInOrder(w, 0, 3);
  const DrawnCup cup = Draw(w);
  // With 35 clubs in three divisions (0..29), pot B's last two places go to clubs 30 and 31, which
  // have no division.
  EXPECT_EQ(cup.awayInLeg1, Range(16, 31));
}

TEST(DrawCup, TwentyClubFormatHumanInDivisionTwoAlwaysEnters) {
  // Format 2 uses divisions of twenty: 40 clubs give division 1 as 0..19 and division 2 as 20..39.
  World w = MakeSeasonWorld(2);
  AddCountry(w, 11, 40);
  FillDivisionsInOrder(w, 0, 2);
  w.clubs[38].humano = 1;
  const DrawnCup cup = Draw(w);
  EXPECT_EQ(cup.homeInLeg1, Range(0, 15));
  // Pot B is 16..30 plus human club 38 from division 2, so club 31 drops out.
  std::set<int> potB = Range(16, 30);
  potB.insert(38);
  EXPECT_EQ(cup.awayInLeg1, potB);
}

TEST(DrawCup, BrazilFromTheSecondSeasonLeavesOutTheLibertadoresClubs) {
  // The second argument is taken as the season; in season 2 the four clubs flagged inCont1 leave
  // the cup and both pots move up by four.
  World w = MakeSeasonWorld(2, 2);
  AddCountry(w, 29, 40);
  FillDivisionsInOrder(w, 0, 2);
  for (int c : {0, 1, 2, 3})
    w.clubs[c].inCont1 = 1;
  const DrawnCup cup = Draw(w);
  EXPECT_EQ(cup.homeInLeg1, Range(4, 19));
  EXPECT_EQ(cup.awayInLeg1, Range(20, 35));
}

TEST(DrawCup, BrazilInTheFirstSeasonUsesTheUsualPots) {
  // The same flag in season 1 changes nothing: pot A still starts at club 0.
  World w = MakeSeasonWorld(2, 1);
  AddCountry(w, 29, 40);
  FillDivisionsInOrder(w, 0, 2);
  w.clubs[0].inCont1 = 1;
  EXPECT_EQ(Draw(w).homeInLeg1, Range(0, 15));
}

TEST(DrawCup, SixteenClubCupStartsAtRoundTwoWithHumanClubsFirst) {
  World w = MakeSeasonWorld(4);
  // 25 clubs in two divisions of ten give 20 division clubs, too few for 32, so the cup starts at
  // round 2 with 16.
  AddCountry(w, 11, 25);
  FillDivisionsInOrder(w, 0, 2);
  w.clubs[19].humano = 1;
  const DrawnCup cup = Draw(w);
  EXPECT_EQ(w.gs.cupRound, 2);
  std::set<int> expected = Range(0, 14);
  // The human club 19 is taken first, and clubs 0..14 fill the other fifteen places, leaving club
  // 15 out.
  expected.insert(19);
  EXPECT_EQ(cup.entrants, expected);
}

TEST(DrawCup, EntrantsFromEarlierSeasonsLoseTheirMarkAndTheDrawVaries) {
  World w = MakeSeasonWorld(2);
  AddCountry(w, 11, 20);
  FillDivisionsInOrder(w, 0, 1);
  AddCountry(w, 3, 3);  // no division: an empty draw
  // Every club starts marked, as if left over from the previous season's cup.
  for (Club& c : w.clubs)
    c.inCup = 1;
  w.gs.cupEnabled = 1;
  BuildCalendar(w);
  GenerateCupFixtures(w, 0);
  // Entry 1 has three clubs and no division, so its bracket exists but no club can be drawn into
  // it.
  GenerateCupFixtures(w, 1);
  DrawAllCups(w);
  for (int c = 0; c < 23; ++c)
    EXPECT_EQ(w.clubs[c].inCup, c < 16 ? 1 : 0) << c;
  // The undrawn bracket of entry 1 keeps -1 in its first round-2 tie.
  EXPECT_EQ(w.fixtures[FindFixture(w, 1, kEvCup, 2)].homeClub, -1);
  std::set<int> firstOpponents;
  // Fresh worlds with 20 seeds must give more than three different home clubs in the first
  // fixture, so the draw depends on the random state.
  for (int i = 0; i < 20; ++i) {
    World again = MakeSeasonWorld(2);
    again.rng.reseed(i);
    AddCountry(again, 11, 20);
    FillDivisionsInOrder(again, 0, 1);
    BuildCalendar(again);
    GenerateCupFixtures(again, 0);
    DrawCup(again, 0);
    firstOpponents.insert(again.fixtures[0].homeClub);
  }
  EXPECT_GT(firstOpponents.size(), 3u);
}

}  // namespace
}  // namespace tornelio
