/*
 * Builds a season's calendar and moves the current day through it. BuildCalendar clears every day,
 * then places the season pattern slot by slot with PlaceEvent. Each slot lands on the first free
 * day of its weekday on or after the last slot already placed, so the pattern keeps its order
 * through the year. Slots of competitions that are off still take their day as blocked.
 * NextEventDay and AdvanceToFirstEventDay then step gs.currentDay onto days with something to
 * play.
 */
#include "world/calendar.h"

#include <algorithm>

#include "world/event_codes.h"
#include "world/friendly_days.h"
#include "world/season_pattern.h"

namespace tornelio {
namespace {

// Day 5 is the earliest day PlaceEvent can use, so days 1 to 4 never get an event.
constexpr int kFirstPlacingDay = 5;

int Year(const GameState& gs) {
  return kFirstYear + gs.temporada;
}

// The code a pattern slot gets this season; kEvBlocked when its competition
// is off, so that later slots stay where they are.
int SlotCode(const GameState& gs, SlotKind kind, int tournament) {
  // Continental cups and the club world slot start in the second season; the super cup starts in
  // the third, and only when both continental cups are on.
  const bool continental = gs.continental1Enabled && gs.temporada >= 2;
  switch (kind) {
    case SlotKind::F:
      return kEvFriendly;
    case SlotKind::L:
      return kEvLeague;
    case SlotKind::C:
      return gs.cupEnabled ? kEvCup : kEvBlocked;
    case SlotKind::S:
      return gs.stateChampsEnabled ? kEvState : kEvBlocked;
    case SlotKind::K1:
      return continental ? kEvCont1 : kEvBlocked;
    case SlotKind::W:
      return continental ? kEvClubWorld : kEvBlocked;
    case SlotKind::K2:
      return gs.continental2Enabled && gs.temporada >= 2 ? kEvCont2 : kEvBlocked;
    case SlotKind::R:
      return gs.temporada >= 3 && gs.continental1Enabled && gs.continental2Enabled ? kEvSuperCup
                                                                                   : kEvBlocked;
    case SlotKind::N:
      return tournament;
    case SlotKind::E:
      return kEvRestore;
    case SlotKind::NF:
      return tournament == kEvWorldCup ? kEvWorldCup : kEvFriendly;
  }
  return kEvBlocked;
}

int CodeOf(const World& w, int day) {
  return w.calendar[day - 1].eventCode;
}

}  // namespace

int TournamentOfSeason(const GameState& gs) {
  // The national-team tournament rotates on the year modulo 4: remainder 2 gives the World Cup, 3
  // the Copa América and 0 the Euro. Remainder 1, or a tournament whose option is off, gives
  // kEvBlocked.
  switch (Year(gs) % 4) {
    case 2:
      return gs.worldCupEnabled ? kEvWorldCup : kEvBlocked;
    case 3:
      return gs.copaAmericaEnabled ? kEvCopaAmerica : kEvBlocked;
    case 0:
      return gs.euroEnabled ? kEvEuro : kEvBlocked;
    default:
      return kEvBlocked;
  }
}

void BuildCalendar(World& w) {
  const Date firstDay = MakeDate(Year(w.gs), 1, 1);
  for (int d = 1; d <= kCalendarDays; ++d) {
    w.calendar[d - 1] = CalendarDay{};
    w.calendar[d - 1].dayNumber = d;
    w.calendar[d - 1].date = firstDay + (d - 1);
    w.calendar[d - 1].eventCode = kEvNone;
  }
  const int tournament = TournamentOfSeason(w.gs);
  for (const PatternSlot& slot : SeasonPattern(w.gs.formato)) {
    // The tournament-end slot is dropped in a year without a tournament, while other slots whose
    // competition is off are still placed as kEvBlocked.
    if (slot.kind == SlotKind::E && tournament == kEvBlocked) continue;
    PlaceEvent(w, slot.weekday, SlotCode(w.gs, slot.kind, tournament));
  }
}

int PlaceEvent(World& w, int weekday, int code) {
  // The scan runs backwards to find the last day already given a code, blocked days included, and
  // placing continues from that day. On an empty calendar nothing is found, so placing starts at
  // day 5.
  int start = kFirstPlacingDay;
  for (int d = kCalendarDays; d >= kFirstPlacingDay; --d) {
    if (CodeOf(w, d) >= 0 || CodeOf(w, d) == kEvBlocked) {
      start = d;
      break;
    }
  }
  for (int d = start; d <= kCalendarDays; ++d) {
    CalendarDay& day = w.calendar[d - 1];
    // Weekday counts from 0 while the slot's weekday counts from 1, hence the +1.
    if (day.eventCode == kEvNone && Weekday(day.date) + 1 == weekday) {
      day.eventCode = code;
      return d;
    }
  }
  return -1;
}

void NextEventDay(World& w) {
  // The search starts the day after the current one. A friendly day counts only while a friendly
  // on its date is still unplayed, and day 366 is where the search stops when nothing else is
  // left.
  for (int d = std::max(1, w.gs.currentDay + 1); d <= kCalendarDays; ++d) {
    const int code = CodeOf(w, d);
    const bool event =
        code > 0 || (code == kEvFriendly && UnplayedFriendlyOn(w, w.calendar[d - 1].date, false));
    if (event || d == kCalendarDays) {
      w.gs.currentDay = d;
      return;
    }
  }
}

std::vector<Date> DatesOf(const World& w, int code) {
  std::vector<Date> dates;
  for (const CalendarDay& day : w.calendar) {
    if (day.eventCode == code) dates.push_back(day.date);
  }
  return dates;
}

void AdvanceToFirstEventDay(World& w) {
  w.gs.currentDay = 1;
  // The search starts at day 2, but events are never placed before day 5, so nothing is missed.
  NextEventDay(w);
  w.gs.phase = CodeOf(w, w.gs.currentDay);
}

}  // namespace tornelio
