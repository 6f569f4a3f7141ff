/*
 * Tests the season calendar. BuildCalendar fills one year of CalendarDay slots with event codes,
 * based on the league format, the season number and the competition switches in GameState, and
 * DatesOf counts the resulting dates. PlaceEvent, NextEventDay, AdvanceToFirstEventDay and
 * HumanPlaysOn are then checked against calendars built from MakeSeasonWorld, sometimes with slots
 * overwritten by hand. Every test builds its own World, and BuildCalendar runs before anything
 * reads w.calendar.
 */
#include "world/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "season_world.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using test::MakeSeasonWorld;

// Turns every competition switch on so BuildCalendar lays out the full pattern. A test that needs
// one competition off clears its flag after this call.
void EnableEverything(GameState& gs) {
  gs.cupEnabled = gs.stateChampsEnabled = gs.continental1Enabled = gs.continental2Enabled = 1;
  gs.worldCupEnabled = gs.copaAmericaEnabled = gs.euroEnabled = 1;
}

int Count(const World& w, int code) {
  return static_cast<int>(DatesOf(w, code).size());
}

// Formats 2 and 4 differ only in league dates (38 against 18). Season 1 gets no continental, club
// world cup or super cup dates, and super cup dates appear only from season 3.
TEST(BuildCalendar, DatesCountsPerFormatAndSeason) {
  struct Case {
    int formato;
    int temporada;  // 1 = 2011 (Copa América), 2 = 2012 (Eurocopa), 4 = 2014 (World Cup)
    int league, cup, state, cont1, clubWorld, cont2, superCup;
    int tournament, tournamentDays;
  };
  // kEvBlocked in the season-3 tournament column matches none of the three tournament codes, so
  // the loop below expects zero days for each tournament and no restore day.
  const Case cases[] = {
      {2, 1, 38, 10, 12, 0, 0, 0, 0, kEvCopaAmerica, 6},
      {2, 2, 38, 10, 12, 14, 3, 14, 0, kEvEuro, 6},
      {2, 3, 38, 10, 12, 14, 3, 14, 2, kEvBlocked, 0},
      {2, 4, 38, 10, 12, 14, 3, 14, 2, kEvWorldCup, 7},
      {4, 1, 18, 10, 12, 0, 0, 0, 0, kEvCopaAmerica, 6},
      {4, 2, 18, 10, 12, 14, 3, 14, 0, kEvEuro, 6},
      {4, 3, 18, 10, 12, 14, 3, 14, 2, kEvBlocked, 0},
      {4, 4, 18, 10, 12, 14, 3, 14, 2, kEvWorldCup, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "formato " << c.formato << " season " << c.temporada);
    World w = MakeSeasonWorld(c.formato, c.temporada);
    EnableEverything(w.gs);
    BuildCalendar(w);
    EXPECT_EQ(Count(w, kEvLeague), c.league);
    EXPECT_EQ(Count(w, kEvCup), c.cup);
    EXPECT_EQ(Count(w, kEvState), c.state);
    EXPECT_EQ(Count(w, kEvCont1), c.cont1);
    EXPECT_EQ(Count(w, kEvClubWorld), c.clubWorld);
    EXPECT_EQ(Count(w, kEvCont2), c.cont2);
    EXPECT_EQ(Count(w, kEvSuperCup), c.superCup);
    // At most one national tournament may have dates in a season.
    for (int nt : {kEvWorldCup, kEvCopaAmerica, kEvEuro}) {
      EXPECT_EQ(Count(w, nt), nt == c.tournament ? c.tournamentDays : 0) << nt;
    }
    EXPECT_EQ(Count(w, kEvRestore), c.tournament == kEvBlocked ? 0 : 1);
    // Whatever is enabled, the last slot of the year stays empty.
    EXPECT_EQ(w.calendar[kCalendarDays - 1].eventCode, kEvNone);
  }
}

TEST(BuildCalendar, RestoreDayIsTheThursdayBeforeTheTournament) {
  World w = MakeSeasonWorld(2, 4);
  EnableEverything(w.gs);
  BuildCalendar(w);
  const std::vector<Date> restore = DatesOf(w, kEvRestore);
  const std::vector<Date> worldCup = DatesOf(w, kEvWorldCup);
  ASSERT_EQ(restore.size(), 1u);
  // Weekday counts from Sunday as 0, so 4 is a Thursday, while PlaceEvent takes weekdays counted
  // from 1.
  EXPECT_EQ(Weekday(restore[0]), 4);
  // Date subtraction gives days, so the tournament opens on the Sunday three days after the
  // restore day.
  EXPECT_EQ(worldCup.front() - restore[0], 3);
}

TEST(BuildCalendar, LeagueAndCupDatesDoNotMoveWhenOtherCompetitionsAreOff) {
  for (int formato : {2, 4}) {
    for (int temporada : {1, 2, 4}) {
      World all = MakeSeasonWorld(formato, temporada);
      EnableEverything(all.gs);
      BuildCalendar(all);
      World few = MakeSeasonWorld(formato, temporada);
      // Only the cup is switched on here, so any shift in league or cup dates caused by other
      // competitions would show up as a mismatch.
      few.gs.cupEnabled = 1;
      BuildCalendar(few);
      EXPECT_EQ(DatesOf(all, kEvLeague), DatesOf(few, kEvLeague)) << formato << " " << temporada;
      EXPECT_EQ(DatesOf(all, kEvCup), DatesOf(few, kEvCup)) << formato << " " << temporada;
      EXPECT_EQ(Count(few, kEvState) + Count(few, kEvCont1) + Count(few, kEvCopaAmerica), 0);
    }
  }
}

TEST(BuildCalendar, TournamentSwitchedOffLeavesNoRestoreDay) {
  World w = MakeSeasonWorld(2, 1);
  EnableEverything(w.gs);
  w.gs.copaAmericaEnabled = 0;
  BuildCalendar(w);
  EXPECT_EQ(Count(w, kEvCopaAmerica), 0);
  EXPECT_EQ(Count(w, kEvRestore), 0);
  // With Copa América off in season 1, the expected 39 blocked slots (6 + 14 + 3 + 14 + 2) remain,
  // with no tournament or restore dates.
  EXPECT_EQ(Count(w, kEvBlocked), 6 + 14 + 3 + 14 + 2);  // N, K1, W, K2, R
}

TEST(BuildCalendar, DaysRunFromTheFirstOfJanuaryAndTheFirstSlotIsOnOrAfterDayFive) {
  World w = MakeSeasonWorld(2, 1);
  BuildCalendar(w);
  EXPECT_EQ(w.calendar[0].dayNumber, 1);
  EXPECT_EQ(w.calendar[0].date, MakeDate(2011, 1, 1));
  // 2011 has 365 days, so index 365 is day 366 and already falls on 1 January of the next year.
  EXPECT_EQ(w.calendar[365].dayNumber, 366);
  EXPECT_EQ(w.calendar[365].date, MakeDate(2012, 1, 1));
  // 5 January 2011 is a Wednesday: the first Sunday slot is the 9th.
  for (int d = 1; d < 9; ++d)
    EXPECT_EQ(w.calendar[d - 1].eventCode, kEvNone) << d;
  // Index 8 is day 9, 9 January 2011, the first Sunday on or after day five.
  EXPECT_EQ(w.calendar[8].eventCode, kEvFriendly);
}

TEST(BuildCalendar, UnknownFormatLeavesNoEvents) {
  // Format 3 has no pattern, so no slot gets an event even with every switch on.
  World w = MakeSeasonWorld(3, 1);
  EnableEverything(w.gs);
  BuildCalendar(w);
  EXPECT_TRUE(std::all_of(w.calendar.begin(), w.calendar.end(),
                          [](const CalendarDay& d) { return d.eventCode == kEvNone; }));
}

TEST(PlaceEvent, TakesTheNextMatchingWeekdayAfterTheLastSlotIncludingBlockedOnes) {
  // Trace: Sunday (1) gives day 9. Wednesday (4) gives day 12. The next Wednesday after that
  // blocked slot is day 19. Thursday (5) after day 19 is day 20. Sunday after day 20 is day 23.
  World w = MakeSeasonWorld(0, 1);  // 2011, no pattern
  BuildCalendar(w);
  EXPECT_EQ(PlaceEvent(w, 1, kEvLeague), 9);    // Sunday 9 January
  EXPECT_EQ(PlaceEvent(w, 4, kEvBlocked), 12);  // Wednesday 12
  EXPECT_EQ(PlaceEvent(w, 4, kEvCup), 19);      // after the blocked slot
  EXPECT_EQ(PlaceEvent(w, 5, kEvCont2), 20);    // Thursday 20
  EXPECT_EQ(PlaceEvent(w, 1, kEvLeague), 23);
}

TEST(PlaceEvent, ReturnsMinusOneWhenTheYearIsFull) {
  World w = MakeSeasonWorld(0, 1);
  BuildCalendar(w);
  w.calendar[kCalendarDays - 2].eventCode = kEvLeague;
  // Adding 1 converts Weekday's 0-based value to PlaceEvent's numbering, which asks for that
  // slot's own weekday. The next such day lies seven days on, past the end of the calendar, so the
  // result is -1.
  EXPECT_EQ(PlaceEvent(w, Weekday(w.calendar[kCalendarDays - 2].date) + 1, kEvLeague), -1);
}

// Hand-set slots on an empty format-0 calendar: day 10 blocked, day 15 friendly, day 20 league.
struct NextEventDayTest : testing::Test {
  NextEventDayTest() : w(MakeSeasonWorld(0, 1)) {
    BuildCalendar(w);
    w.calendar[9].eventCode = kEvBlocked;
    w.calendar[14].eventCode = kEvFriendly;
    w.calendar[19].eventCode = kEvLeague;
  }
  World w;
};

TEST_F(NextEventDayTest, SkipsBlockedDaysAndFriendlyDaysWithoutAFriendly) {
  NextEventDay(w);
  EXPECT_EQ(w.gs.currentDay, 20);
}

TEST_F(NextEventDayTest, StopsOnAFriendlyDayWithAnUnplayedFriendly) {
  test::AddCountry(w, 29, 2);
  // The friendly is dated to day 15. Closing it through encerrado below makes day 15 count as
  // empty again.
  w.friendlies.push_back({0, 1, 0, {}, w.calendar[14].date});
  NextEventDay(w);
  EXPECT_EQ(w.gs.currentDay, 15);
  w.friendlies[0].encerrado = 1;
  // Resetting to day 1 makes the second search start from the beginning again.
  w.gs.currentDay = 1;
  NextEventDay(w);
  EXPECT_EQ(w.gs.currentDay, 20);
}

// No event follows day 20, so the day moves to 366, one past the year's 365 days, and stays there
// on later calls.
TEST_F(NextEventDayTest, ReachesDay366AfterTheLastEventAndStaysThere) {
  w.gs.currentDay = 20;
  NextEventDay(w);
  EXPECT_EQ(w.gs.currentDay, 366);
  NextEventDay(w);
  EXPECT_EQ(w.gs.currentDay, 366);
}

TEST(AdvanceToFirstEventDay, PhaseIsTheCodeOfTheFirstEventDay) {
  struct Case {
    int formato;
    bool states;
    bool cup;
    int phase;
  };
  const Case cases[] = {
      {2, true, true, kEvState},
      {2, false, true, kEvLeague},
      {4, false, true, kEvCup},  // the 10-club pattern has a cup date before its first round
      {4, false, false, kEvLeague},
  };
  for (const Case& c : cases) {
    World w = MakeSeasonWorld(c.formato, 1);
    w.gs.stateChampsEnabled = c.states;
    w.gs.cupEnabled = c.cup;
    // Starting at day 200 shows that the first event day is searched from the start of the year,
    // not from the current day.
    w.gs.currentDay = 200;
    BuildCalendar(w);
    AdvanceToFirstEventDay(w);
    EXPECT_EQ(w.gs.phase, c.phase) << c.formato << c.states << c.cup;
    // currentDay counts from 1, so its slot is one index lower.
    EXPECT_EQ(w.calendar[w.gs.currentDay - 1].eventCode, c.phase);
    EXPECT_EQ(DatesOf(w, c.phase).front(), Today(w));
  }
}

struct HumanPlaysOnTest : testing::Test {
  HumanPlaysOnTest() : w(MakeSeasonWorld(2, 1)) {
    test::AddCountry(w, 29, 4);
    BuildCalendar(w);
    // Day 9 is the first scheduled slot of the format-2 season-1 calendar.
    w.gs.currentDay = 9;
  }
  World w;
};

TEST_F(HumanPlaysOnTest, LeagueDaysNeedAHumanClub) {
  EXPECT_FALSE(HumanPlaysOn(w, kEvLeague));
  w.clubs[2].humano = 1;
  EXPECT_TRUE(HumanPlaysOn(w, kEvLeague));
}

// In round 1 a human club in the cup needs a cup fixture with key 0 and round 1. From cupRound 2
// on, no fixture is checked: with the fixtures cleared, the result is still true.
TEST_F(HumanPlaysOnTest, CupRoundOneNeedsTheCountrysRoundOneFixtures) {
  w.clubs[1].humano = 1;
  w.clubs[1].inCup = 1;
  w.fixtures.push_back({});
  w.fixtures[0].competition = kEvCup;
  w.fixtures[0].key = 0;
  w.fixtures[0].round = 2;
  EXPECT_FALSE(HumanPlaysOn(w, kEvCup));
  w.fixtures[0].round = 1;
  EXPECT_TRUE(HumanPlaysOn(w, kEvCup));
  w.clubs[1].inCup = 0;
  EXPECT_FALSE(HumanPlaysOn(w, kEvCup));
  w.gs.cupRound = 2;
  w.clubs[1].inCup = 1;
  w.fixtures.clear();
  EXPECT_TRUE(HumanPlaysOn(w, kEvCup));
}

// A human club in the state championship counts only once states[0].disputado is set, and no
// longer counts when stateRound is 8.
TEST_F(HumanPlaysOnTest, StateDaysNeedAPlayedStateStillRunning) {
  w.clubs[0].humano = 1;
  w.clubs[0].inStateChamp = 1;
  EXPECT_FALSE(HumanPlaysOn(w, kEvState));
  w.states[0].disputado = 1;
  EXPECT_TRUE(HumanPlaysOn(w, kEvState));
  w.gs.stateRound = 8;
  EXPECT_FALSE(HumanPlaysOn(w, kEvState));
}

TEST_F(HumanPlaysOnTest, FriendlyDaysNeedAHumanInAnUnplayedFriendlyOfToday) {
  w.friendlies.push_back({0, 1, 0, {}, Today(w)});
  EXPECT_FALSE(HumanPlaysOn(w, kEvFriendly));
  w.clubs[1].humano = 1;
  EXPECT_TRUE(HumanPlaysOn(w, kEvFriendly));
  // Moving the friendly to tomorrow shows that only friendlies dated today count.
  w.friendlies[0].data = Today(w) + 1;
  EXPECT_FALSE(HumanPlaysOn(w, kEvFriendly));
}

TEST_F(HumanPlaysOnTest, ClubWorldCupLooksOnlyAtTheGamesOfTheCurrentStage) {
  w.clubs[3].humano = 1;
  w.clubWorldCup[2].clubB = 3;  // a semi-final
  // Stage 1 does not look at entry 2, so the human club there is ignored until stage 2.
  w.gs.clubWorldCupStage = 1;
  EXPECT_FALSE(HumanPlaysOn(w, kEvClubWorld));
  w.gs.clubWorldCupStage = 2;
  EXPECT_TRUE(HumanPlaysOn(w, kEvClubWorld));
}

TEST_F(HumanPlaysOnTest, TournamentDaysNeedAHumanNationalTeamStillIn) {
  const int team = test::AddNationalTeam(w, 29, 20);
  w.clubs[team].humano = 1;
  EXPECT_FALSE(HumanPlaysOn(w, kEvCopaAmerica));
  w.clubs[team].inNtTournament = 1;
  EXPECT_TRUE(HumanPlaysOn(w, kEvCopaAmerica));
}

}  // namespace
}  // namespace tornelio
