/*
 * Builds the ranking selectors' items from the world's country leagues, always ending with the
 * international item, and finds items by country. HumanCountryItem picks the starting item from
 * the human club's country.
 */
#include "screens/common/ranking_countries.h"

#include "world/countries.h"

namespace tornelio::screens {
namespace {

// The club whose turn it is, else the first human club; -1 when none.
int RankingHumanClub(const World& w) {
  // A negative humanClub means nobody holds the turn, and the first entry of humanClubs is used
  // instead. A negative or out-of-range result becomes -1.
  const int club = w.gs.humanClub >= 0 ? w.gs.humanClub : w.gs.humanClubs[0];
  return club >= 0 && club < static_cast<int>(w.clubs.size()) ? club : -1;
}

}  // namespace

std::vector<RankingCountry> RankingCountries(const World& w) {
  std::vector<RankingCountry> items;
  for (const CountryLeague& league : w.countryLeagues)
    items.push_back({league.countryCode, std::string(CountryName(league.countryCode))});
  items.push_back({kInternational, std::string(kInternationalName)});
  return items;
}

int RankingCountryItem(const std::vector<RankingCountry>& items, int country) {
  // The first item with the country wins if it appears twice.
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (items[i].country == country) return i;
  return -1;
}

int HumanCountryItem(const World& w, const std::vector<RankingCountry>& items) {
  const int club = RankingHumanClub(w);
  // Without a human club, Brasil is looked up; if that country has no item, item 0 is used.
  const int item = RankingCountryItem(items, club >= 0 ? w.clubs[club].pais : kBrasil);
  return item >= 0 ? item : 0;
}

}  // namespace tornelio::screens
