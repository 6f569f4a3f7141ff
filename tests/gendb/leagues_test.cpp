// Which leagues the game offers on the generated database, how they split
// into divisions, and which clubs it can take as extra clubs.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "generated_database.h"
#include "reference_lists.h"
#include "world/countries.h"
#include "world/records/coach.h"

namespace tornelio::testing {
namespace {

// The game offers a country's league when it has more than this many valid
// club files.
constexpr int kOfferedAbove = 21;

// Division counts of a new game for n clubs, with divisions of 20 and of 10.
int DivisionsOfTwenty(int n) {
  return n >= 82 ? 4 : n >= 62 ? 3 : n >= 42 ? 2 : 1;
}
int DivisionsOfTen(int n) {
  return n >= 42 ? 4 : n >= 32 ? 3 : 2;
}

int ValidClubs(int country) {
  const auto counts = Database().ValidClubCounts();
  const auto found = counts.find(country);
  return found == counts.end() ? 0 : found->second;
}

TEST(GeneratedLeagues, ExactlyTheCountriesWithALeagueAdjectiveAreOffered) {
  ASSERT_FALSE(Database().clubs.empty());
  std::set<int> offered;
  for (const auto& [country, count] : Database().ValidClubCounts()) {
    if (count > kOfferedAbove) offered.insert(country);
  }
  const auto& leagues = LeagueCountries();
  EXPECT_EQ(offered, std::set<int>(leagues.begin(), leagues.end()));
}

TEST(GeneratedLeagues, EveryLeagueSplitsIntoSeveralDivisionsWithClubsLeftOutside) {
  std::set<int> countsOfTwenty;
  for (int country : LeagueCountries()) {
    const int n = ValidClubs(country);
    SCOPED_TRACE(std::string(CountryName(country)) + ": " + std::to_string(n) + " clubs");
    const int twenty = DivisionsOfTwenty(n);
    const int ten = DivisionsOfTen(n);
    EXPECT_GE(twenty, 2);
    EXPECT_EQ(ten, 4);
    EXPECT_GE(n - 20 * twenty, 2) << "outsiders with divisions of 20";
    EXPECT_GE(n - 10 * ten, 2) << "outsiders with divisions of 10";
    countsOfTwenty.insert(twenty);
  }
  EXPECT_EQ(countsOfTwenty, (std::set<int>{2, 3, 4})) << "every division count of 20 clubs occurs";
}

TEST(GeneratedLeagues, TheTenBiggestLeaguesHaveFourFullDivisionsAndOutsiders) {
  for (int country : kBiggestLeagues) {
    EXPECT_GE(ValidClubs(country), 86) << CountryName(country);
  }
  for (int country : LeagueCountries()) {
    if (std::ranges::find(kBiggestLeagues, country) != kBiggestLeagues.end()) continue;
    EXPECT_GE(ValidClubs(country), 44) << CountryName(country);
    EXPECT_LE(ValidClubs(country), 80) << CountryName(country);
  }
}

TEST(GeneratedLeagues, BrazilCoversEveryStateWithTheBigStatesDeep) {
  std::array<int, kStateCount> perState{};
  for (const ClubEntry* entry : Database().ValidClubsOf(kBrasil)) {
    const int state = entry->club.header.estado & 0xFF;
    ASSERT_LT(state, kStateCount) << entry->file;
    ++perState[state];
  }
  for (int state = 0; state < kStateCount; ++state)
    EXPECT_GE(perState[state], 6) << "state " << state;
  // São Paulo, Rio de Janeiro, Minas Gerais, Rio Grande Sul, Paraná: enough
  // for several state levels of six.
  for (int state : {25, 18, 10, 22, 17})
    EXPECT_GE(perState[state], 12) << "state " << state;
  EXPECT_GE(perState[25], 24);

  const int n = ValidClubs(kBrasil);
  EXPECT_GE(n, 240);
  EXPECT_LE(n, 260);
  // The fourth level built from the state championships needs at least 32
  // clubs outside the national divisions.
  EXPECT_GE(n - 4 * 20, 32);
}

TEST(GeneratedLeagues, CountriesWithoutALeagueStayBelowTheOfferThreshold) {
  for (const auto& [country, count] : Database().ValidClubCounts()) {
    if (HasLeagueAdjective(country)) continue;
    EXPECT_LE(count, kOfferedAbove) << CountryName(country);
  }
}

TEST(GeneratedLeagues, ExtraCountriesMeetTheirQuotas) {
  for (int position = 0; position < static_cast<int>(kExtraCountries.size()); ++position) {
    const int country = kExtraCountries[position];
    EXPECT_GE(ValidClubs(country), ExtraQuota(position)) << CountryName(country);
  }
}

TEST(GeneratedLeagues, ZoneAndClubWorldCupCountriesHaveTenClubsOrMore) {
  std::set<int> countries(kSouthAmericanZone.begin(), kSouthAmericanZone.end());
  countries.insert(kEuropeanZone.begin(), kEuropeanZone.end());
  countries.insert(kClubWorldCupCountries.begin(), kClubWorldCupCountries.end());
  for (int country : countries)
    EXPECT_GE(ValidClubs(country), 10) << CountryName(country);
}

// Continental cups and the club world championship mean something only when
// the strongest leagues hold the strongest clubs.
TEST(GeneratedLeagues, TheStrongestLeaguesHoldTheStrongestClubs) {
  std::map<int, int> best;
  for (const ClubEntry& entry : Database().clubs) {
    int& level = best[entry.club.header.pais];
    level = std::max<int>(level, entry.club.header.nivel);
  }
  int bestOutsideTheBigLeagues = 0;
  for (const auto& [country, level] : best) {
    if (std::ranges::find(kBiggestLeagues, country) == kBiggestLeagues.end()) {
      bestOutsideTheBigLeagues = std::max(bestOutsideTheBigLeagues, level);
    }
  }
  for (int country : kBiggestLeagues)
    EXPECT_GT(best[country], bestOutsideTheBigLeagues) << CountryName(country);
}

}  // namespace
}  // namespace tornelio::testing
