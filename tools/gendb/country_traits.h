#pragma once
// What the generator knows of a country besides its size: the language
// region its names come from, its national colours, where its clubs buy
// foreign players, and where its players go when it has no clubs.

#include <span>
#include <string_view>

#include "colour.h"

namespace tornelio::gendb {

struct WeightedCountry {
  int code;
  int weight;
};

// The name region ("portuguese", "slavic" …) of a country.
std::string_view RegionOf(int country);

// The two colours of a country's flag and national team.
struct CountryColours {
  Rgb primary;
  Rgb secondary;
  Rgb third;  // for three-stripe flags
};
CountryColours ColoursOf(int country);

// Percentage of foreign players in the country's clubs.
int ForeignSharePercent(int country);

// The nationalities a club of the country signs abroad, with weights.
std::span<const WeightedCountry> ForeignMarket(int country);

// The countries whose strongest clubs employ the players of a national
// team that has no clubs of its own; empty for the others.
std::span<const int> AbroadHosts(int country);

}  // namespace tornelio::gendb
