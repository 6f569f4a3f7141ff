#pragma once
// The country selector of the ranking screens: the played countries with
// "Internacional" last.
#include <string>
#include <vector>

#include "career/rankings.h"
#include "world/world.h"

namespace tornelio::screens {

// One entry of a country selector: a played country, or kInternational.
struct RankingCountry {
  int country = kInternational;
  std::string name;
};

// The played countries in league order, then "Internacional".
std::vector<RankingCountry> RankingCountries(const World& w);

// Where a selector starts when it has no coach to follow: the human club's
// country, else Brasil; the item of that country, else the first.
int HumanCountryItem(const World& w, const std::vector<RankingCountry>& items);

// The item of `country` in the list; -1 when it is not there.
int RankingCountryItem(const std::vector<RankingCountry>& items, int country);

}  // namespace tornelio::screens
