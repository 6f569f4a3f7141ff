/*
 * Groups the club view's selectable clubs by country and division. League entries come first, in
 * list order, with each division's filled slots followed by the country's clubs in division 0.
 * Clubs past numclubesliga follow, one group per country name in the map's alphabetical order.
 * Inside each group clubs are stable-sorted by name, so equal names keep their order.
 */
#include "screens/club_view/club_list.h"

#include <algorithm>
#include <map>

#include "competitions/country_clubs.h"
#include "world/countries.h"

namespace tornelio::screens {
namespace {

ClubListGroup ClubGroupOf(const World& w, std::string country, std::string division,
                          const std::vector<int>& clubs) {
  ClubListGroup group{std::move(country), std::move(division), {}};
  for (int club : clubs)
    group.clubs.push_back({club, w.clubs[club].nome.utf8()});
  std::ranges::stable_sort(group.clubs, {}, &ClubListEntry::name);
  return group;
}

void AddClubGroup(std::vector<ClubListGroup>& groups, ClubListGroup group) {
  // Dropping empty groups means a country without regional clubs shows no regional group.
  if (!group.clubs.empty()) groups.push_back(std::move(group));
}

// One country entry: its divisions' places, then its clubs in no division.
void AddLeagueGroups(const World& w, int entry, std::vector<ClubListGroup>& groups) {
  const CountryLeague& league = w.countryLeagues[entry];
  const std::string country(CountryName(league.countryCode));
  const int places = ClubsPerDivision(w.gs);
  for (int d = 1; d <= league.divisionCount; ++d) {
    std::vector<int> clubs;
    // A slot holding a value outside the club list is skipped.
    for (int slot = 0; slot < places; ++slot)
      if (const int club = league.divisionClubs[d - 1][slot];
          club >= 0 && club < static_cast<int>(w.clubs.size()))
        clubs.push_back(club);
    AddClubGroup(groups, ClubGroupOf(w, country, std::to_string(d) + "ª divisão", clubs));
  }
  // An entry's clubs run from its first club for clubCount clubs, cut at numclubesliga so they
  // stay inside the league block.
  const int first = FirstClubOf(w, entry);
  const int end = std::min<int>(first + league.clubCount, w.gs.numclubesliga);
  std::vector<int> regional;
  for (int club = first; club < end; ++club)
    if (w.clubs[club].divisao == 0) regional.push_back(club);
  AddClubGroup(groups, ClubGroupOf(w, country, kRegionalGroup, regional));
}

}  // namespace

std::vector<ClubListGroup> ClubListGroups(const World& w) {
  std::vector<ClubListGroup> groups;
  for (int entry = 0; entry < static_cast<int>(w.countryLeagues.size()); ++entry)
    AddLeagueGroups(w, entry, groups);
  std::map<std::string, std::vector<int>> others;  // by country name
  // Clubs without a league take the numclubesextra indices after the league block, bounded by the
  // club list's size.
  const int end = std::min<int>(w.gs.numclubesliga + w.gs.numclubesextra, w.clubs.size());
  for (int club = w.gs.numclubesliga; club < end; ++club)
    others[std::string(CountryName(w.clubs[club].pais))].push_back(club);
  for (const auto& [country, clubs] : others)
    AddClubGroup(groups, ClubGroupOf(w, country, kOtherClubsGroup, clubs));
  return groups;
}

}  // namespace tornelio::screens
