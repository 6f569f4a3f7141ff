#pragma once
// Where the clubs of one CountryLeagues entry lie in Clubs.

#include "world/world.h"

namespace tornelio {

// The clubs of the entries are appended to Clubs contiguously, in entry
// order, so entry i's clubCount clubs start after those of entries 0..i-1.
int FirstClubOf(const World& w, int countryLeague);

// Clubs of one division row held in a country entry: 10 in the 10-club
// format (`formato` 4), else 20.
int ClubsPerDivision(const GameState& gs);

}  // namespace tornelio
