#pragma once
// The season calendar: 366 day slots, each with the event code of the
// competition played on it.

#include <vector>

#include "world/world.h"

namespace tornelio {

// The national-team tournament of the season in `temporada` whose option is
// on: kEvWorldCup, kEvCopaAmerica or kEvEuro; kEvBlocked when there is none.
int TournamentOfSeason(const GameState& gs);

// Fills the 366 days for the season in `temporada` from the options: day d
// is 1 January of the year plus d - 1, and the season pattern of `formato`
// is placed slot by slot. Any other `formato` leaves every day without event.
void BuildCalendar(World& w);

// Gives `code` to the first free day (code -1) of the weekday (1 = Sunday ..
// 7 = Saturday) on or after the last slot placed (the first one on or after
// day 5). Returns the day number, or -1 when the year is full.
int PlaceEvent(World& w, int weekday, int code);

// Moves `currentDay` to the next day with a positive code, or with code 0
// and an unplayed friendly on its date; to day 366 when none is left.
void NextEventDay(World& w);

// The dates of every day carrying `code`, in calendar order.
std::vector<Date> DatesOf(const World& w, int code);

// Whether a human-controlled club or national team plays in the matches of
// the current day when its code is `code`.
bool HumanPlaysOn(const World& w, int code);

// The first day of a new game: currentDay <- 1, then on to the first event
// day, and `phase` <- that day's code.
void AdvanceToFirstEventDay(World& w);

}  // namespace tornelio
