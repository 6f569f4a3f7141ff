/*
 * Finds clubs through each country league's division table for the market's random draws, and
 * tells human clubs from computer clubs. A division holds 10 or 20 places by the game format, and
 * a place may be empty (-1).
 */
#include "market/league_clubs.h"

#include <algorithm>

namespace tornelio {

int DivisionSlots(const World& w) {
  return w.gs.formato == kTenClubFormat ? 10 : 20;
}

int FirstClubOfLeague(const World& w, int countryLeague) {
  const CountryLeague& league = w.countryLeagues[countryLeague];
  // The count is clamped so that a bad division count cannot read past the table. The smallest
  // non-negative entry over all places wins.
  const int divisions = std::clamp<int>(league.divisionCount, 0, kMaxDivisions);
  int first = -1;
  for (int d = 0; d < divisions; ++d) {
    for (int s = 0; s < DivisionSlots(w); ++s) {
      const int club = league.divisionClubs[d][s];
      if (club >= 0 && (first < 0 || club < first)) first = club;
    }
  }
  return first;
}

int RandomRangeStart(World& w) {
  if (w.countryLeagues.size() <= 1) return 0;
  const int entry = w.rng.Random(static_cast<int>(w.countryLeagues.size()));
  return std::max(FirstClubOfLeague(w, entry), 0);
}

int RandomClubOfDivision(World& w, int countryLeague, int division) {
  if (division < 1 || division > kMaxDivisions) return -1;
  const int slot = w.rng.Random(DivisionSlots(w));
  // `division` is 1-based here, while the table rows are 0-based.
  return w.countryLeagues[countryLeague].divisionClubs[division - 1][slot];
}

bool IsHumanClub(const World& w, int club) {
  return club >= 0 && club < static_cast<int>(w.clubs.size()) && w.clubs[club].humano != 0;
}

bool IsComputerClub(const World& w, int club) {
  return club >= 0 && IsLeagueOrExtraClub(w, club) && w.clubs[club].humano == 0;
}

}  // namespace tornelio
