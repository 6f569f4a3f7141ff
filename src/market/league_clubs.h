#pragma once
// Finding clubs by league for the market's random draws.

#include "world/world.h"

namespace tornelio {

// Clubs per division: 10 or 20 by the league format.
int DivisionSlots(const World& w);

// The lowest club index of a country's leagues, -1 when it has none.
int FirstClubOfLeague(const World& w, int countryLeague);

// Where the market's random ranges start: the first club of a random league
// country when more than one country is played, else club 0.
int RandomRangeStart(World& w);

// A random club of the country's division (one of its 10 or 20 places); -1
// for an empty place.
int RandomClubOfDivision(World& w, int countryLeague, int division);

bool IsHumanClub(const World& w, int club);

// A league or extra club not coached by a human.
bool IsComputerClub(const World& w, int club);

}  // namespace tornelio
