/*
 * Validates a freshly parsed World before it may replace the game. Each check is an independent
 * predicate over the world. CheckSavedWorld runs them in the order of kChecks and stops at the
 * first failure, since all_of short-circuits. Index fields accept -1 as "none" wherever the game
 * uses that value, but the current human club must name a real club.
 */
#include "files/saved_game_checks.h"

#include <algorithm>
#include <iterator>

#include "files/saved_game_format.h"

namespace tornelio {
namespace {

// The year kFirstYear + temporada must stay a four-digit calendar year.
constexpr int kLastSeason = 9999 - kFirstYear;

// An index into a table of `size` elements, or -1 for none.
bool IsIndexOrNone(int32 index, std::size_t size) {
  // Example: with size 5, the values -1 and 0..4 pass, while -2 and 5 fail. The cast to size_t
  // happens only after the index is known to be non-negative.
  return index == -1 || (index >= 0 && static_cast<std::size_t>(index) < size);
}

bool IsIndex(int32 index, std::size_t size) {
  // The same range without -1, for references that must always point at an element.
  return index != -1 && IsIndexOrNone(index, size);
}

bool HasEnoughClubsAndPlayers(const World& w) {
  return w.clubs.size() >= kMinSavedClubs && w.players.size() >= kMinSavedPlayers;
}

bool HasCalendarPosition(const World& w) {
  // The season is capped at kLastSeason so that kFirstYear + temporada never exceeds 9999.
  return w.gs.currentDay >= 1 && w.gs.currentDay <= kCalendarDays && w.gs.temporada >= 1 &&
         w.gs.temporada <= kLastSeason &&
         (w.gs.formato == kTwentyClubFormat || w.gs.formato == kTenClubFormat);
}

bool HasClubRanges(const World& w) {
  const GameState& gs = w.gs;
  // Both counts are added as size_t, so a large pair cannot overflow int before being compared
  // with the club table.
  return gs.numclubesliga >= 0 && gs.numclubesextra >= 0 &&
         static_cast<std::size_t>(gs.numclubesliga) + static_cast<std::size_t>(gs.numclubesextra) <=
             w.clubs.size();
}

bool HasHumanCoaches(const World& w) {
  const GameState& gs = w.gs;
  // The count must lie between 1 and the capacity of the humanClubs array.
  if (gs.humanClubCount < 1 || gs.humanClubCount > static_cast<int>(std::size(gs.humanClubs))) {
    return false;
  }
  if (!IsIndex(gs.humanClub, w.clubs.size())) return false;
  const auto clubOk = [&](int32 club) { return IsIndexOrNone(club, w.clubs.size()); };
  const auto coachOk = [&](int32 coach) { return IsIndexOrNone(coach, w.coaches.size()); };
  // Every slot of both arrays is checked, including slots beyond humanClubCount.
  return std::ranges::all_of(gs.humanClubs, clubOk) &&
         std::ranges::all_of(gs.humanCoachIds, coachOk);
}

bool HasPlayerClubs(const World& w) {
  return std::ranges::all_of(
      w.players, [&](const Player& p) { return IsIndexOrNone(p.clube, w.clubs.size()); });
}

bool HasClubCoaches(const World& w) {
  return std::ranges::all_of(
      w.clubs, [&](const Club& c) { return IsIndexOrNone(c.tecnico, w.coaches.size()); });
}

bool HasLeagueClubs(const World& w) {
  return std::ranges::all_of(w.countryLeagues, [&](const CountryLeague& league) {
    // divisionCount is bounded before it is used to index divisionClubs and standings.
    if (league.divisionCount < 0 || league.divisionCount > kMaxDivisions) return false;
    for (int d = 0; d < league.divisionCount; ++d) {
      const auto clubOk = [&](int32 club) { return IsIndexOrNone(club, w.clubs.size()); };
      if (!std::ranges::all_of(league.divisionClubs[d], clubOk) ||
          !std::ranges::all_of(league.standings[d], clubOk)) {
        return false;
      }
    }
    return true;
  });
}

// A new check takes effect only once it is listed here; the list order is the order in which the
// checks run.
constexpr bool (*kChecks[])(const World&) = {
    HasEnoughClubsAndPlayers, HasCalendarPosition, HasClubRanges,  HasHumanCoaches,
    HasPlayerClubs,           HasClubCoaches,      HasLeagueClubs,
};

}  // namespace

bool CheckSavedWorld(const World& w) {
  return std::ranges::all_of(kChecks, [&](auto check) { return check(w); });
}

}  // namespace tornelio
