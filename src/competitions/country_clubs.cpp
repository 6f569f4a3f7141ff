/*
 * Finds where an entry's clubs start by summing the earlier entries' club counts, and gives the
 * division width for the format.
 */
#include "competitions/country_clubs.h"

namespace tornelio {

int FirstClubOf(const World& w, int countryLeague) {
  int first = 0;
  for (int i = 0; i < countryLeague; ++i)
    first += w.countryLeagues[i].clubCount;
  return first;
}

int ClubsPerDivision(const GameState& gs) {
  return gs.formato == kTenClubFormat ? 10 : kDivisionSlots;
}

}  // namespace tornelio
