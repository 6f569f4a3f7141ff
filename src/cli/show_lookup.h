#pragma once
// The clubs, countries and divisions named on the `show` command line;
// each ends the command with a clear message when the name is unknown.

#include <optional>
#include <string>

#include "world/world.h"

namespace tornelio::cli {

// The first club whose name matches, ignoring letter case (accented
// letters included).
int ClubNamed(const World& w, const std::string& name);

// The league of the country given by code or name; without one, the first
// country played.
const CountryLeague& LeagueOf(const World& w, const std::optional<std::string>& country);

// The division 1..divisionCount of the league; 1 when not given.
int DivisionOf(const CountryLeague& league, std::optional<int> division);

}  // namespace tornelio::cli
