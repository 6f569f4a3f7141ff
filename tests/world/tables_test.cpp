/*
 * Pins the built-in lookup tables: country names, league adjectives, cup phrases and continent
 * classes by country code, Brazilian state texts, club reputation names, ticket prices, starting
 * capacities and starting money, and the referee roster. Each lookup takes an index and returns a
 * text or a number, and the out-of-range cases here give an empty text or zero instead of failing.
 * The tests check chosen entries first, then sweep a whole range for counts, ordering and whether
 * each text fits its fixed-size code-page record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "world/brazil_states.h"
#include "world/club_tables.h"
#include "world/countries.h"
#include "world/fixed_string.h"
#include "world/referees.h"

namespace tornelio {
namespace {

// ---- Countries ----

TEST(Countries, NamesAtTheirCodes) {
  const std::pair<int, std::string_view> cases[] = {
      {0, "Afeganistão"},  {18, "Bahrain "},       {29, "Brasil"},
      {105, "Montenegro"}, {131, "México"},        {166, "São Cristovão e Neves"},
      {201, "Zimbabue"},   {202, "Personalizado"},
  };
  for (const auto& [code, name] : cases)
    EXPECT_EQ(CountryName(code), name) << code;
  EXPECT_EQ(CountryName(kBrasil), "Brasil");
  EXPECT_EQ(CountryName(kMexico), "México");
}

// Storing each name in a 30-byte FixedString and reading it back catches a name with a character
// outside Windows-1252 or longer than 30 bytes after conversion; the set must end with 202
// distinct names.
TEST(Countries, EveryRealCountryHasANameThatFitsTheRecords) {
  std::set<std::string_view> names;
  for (int code = 0; code < kCountryCount; ++code) {
    const std::string_view name = CountryName(code);
    ASSERT_FALSE(name.empty()) << code;
    names.insert(name);
    FixedString<30> stored{};
    stored.assignUtf8(name);
    EXPECT_EQ(stored.utf8(), name) << "not representable in Windows-1252: " << name;
  }
  EXPECT_EQ(names.size(), 202u);
}

TEST(Countries, CodesOutOfRangeGiveEmptyTexts) {
  for (int code : {-1, 203, 1000}) {
    EXPECT_EQ(CountryName(code), "") << code;
    EXPECT_EQ(LeagueAdjective(code), "") << code;
    EXPECT_EQ(CountryOfPhrase(code), "") << code;
    EXPECT_EQ(ContinentOf(code), 0) << code;
    EXPECT_FALSE(HasLeagueAdjective(code)) << code;
  }
}

// Exactly 27 codes carry a league adjective of their own, and they are the entries of the sorted
// LeagueCountries list, from 3 to 198; any other code in the loop gets its country name back from
// LeagueAdjective.
TEST(Countries, LeagueAdjectivesBelongToTheTwentySevenLeagueCountries) {
  const auto& leagues = LeagueCountries();
  EXPECT_TRUE(std::is_sorted(leagues.begin(), leagues.end()));
  EXPECT_EQ(leagues.front(), 3);
  EXPECT_EQ(leagues.back(), 198);
  int count = 0;
  for (int code = 0; code <= kCustomChampionship; ++code) {
    const bool listed = std::find(leagues.begin(), leagues.end(), code) != leagues.end();
    EXPECT_EQ(HasLeagueAdjective(code), listed) << code;
    if (!listed) {
      EXPECT_EQ(LeagueAdjective(code), CountryName(code)) << code;
    }
    count += HasLeagueAdjective(code);
  }
  EXPECT_EQ(count, 27);

  EXPECT_EQ(LeagueAdjective(kBrasil), "Brasileiro");
  EXPECT_EQ(LeagueAdjective(3), "Alemão");
  EXPECT_EQ(LeagueAdjective(180), "Suiço");
  EXPECT_EQ(LeagueAdjective(198), "Venezuelano");
  EXPECT_EQ(LeagueAdjective(kCustomChampionship), "Personalizado");
  EXPECT_EQ(LeagueAdjective(18), "Bahrain ");
}

// As with adjectives, a code without a phrase of its own gives its plain country name, here for
// 42.
TEST(Countries, CupPhrases) {
  const std::pair<int, std::string_view> cases[] = {
      {29, "do Brasil"},    {3, "da Alemanha"},     {131, "do México"},
      {154, "de Portugal"}, {202, "Personalizada"}, {42, "Chile"},  // no phrase: the country's name
  };
  for (const auto& [code, phrase] : cases)
    EXPECT_EQ(CountryOfPhrase(code), phrase) << code;
}

// Class 0 gathers Europe and every code listed in no other class, and class 1 joins South America
// with México.
TEST(Countries, ContinentClasses) {
  const std::pair<int, int> cases[] = {
      {3, 0},  {97, 0},  {2, 0},              // Europe, listed nowhere
      {29, 1}, {11, 1},  {131, 1}, {198, 1},  // South America and México
      {1, 2},  {201, 2}, {57, 2},             // Africa
      {0, 3},  {107, 3}, {199, 3},            // Asia
      {68, 4}, {38, 4},  {189, 4},            // North and Central America
      {14, 5}, {143, 5}, {197, 5},            // Oceania
  };
  for (const auto& [code, continent] : cases)
    EXPECT_EQ(ContinentOf(code), continent) << code;

  // Indexing perClass by the result relies on ContinentOf returning 0 to 5 for each code; the six
  // expected counts sum to 202.
  int perClass[6] = {};
  for (int code = 0; code < kCountryCount; ++code)
    ++perClass[ContinentOf(code)];
  const int expected[6] = {55, 11, 50, 45, 34, 7};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(perClass[c], expected[c]) << "class " << c;
}

// ---- Brazilian states ----

TEST(BrazilStates, TextsOfEveryState) {
  struct Case {
    int state;
    std::string_view name, code, adjective;
  };
  const Case cases[] = {
      {0, "Acre", "AC", "Acreano"},
      {7, "Espírito Santos", "ES", "Capixaba"},
      {11, "Mato Grosso Sul", "MS", "Sul-matogrossense"},
      {18, "Rio de Janeiro", "RJ", "Carioca"},
      {22, "Rio Grande Sul", "RS", "Gaúcho"},
      {25, "São Paulo", "SP", "Paulista"},
      {26, "Tocantins", "TO", "Tocantinense"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StateName(c.state), c.name);
    EXPECT_EQ(StateCode(c.state), c.code);
    EXPECT_EQ(StateAdjective(c.state), c.adjective);
  }
}

// Comparing string views makes the strictly increasing check alphabetical, so state numbers follow
// the order of their two-letter codes.
TEST(BrazilStates, CodesAreTwoLettersInAlphabeticalOrder) {
  for (int s = 0; s < kStateCount; ++s) {
    EXPECT_EQ(StateCode(s).size(), 2u) << s;
    EXPECT_FALSE(StateName(s).empty()) << s;
    EXPECT_FALSE(StateAdjective(s).empty()) << s;
    if (s > 0) {
      EXPECT_LT(StateCode(s - 1), StateCode(s)) << s;
    }
  }
  // Both ends just outside the range, -1 and kStateCount, give empty texts for all three lookups.
  for (int s : {-1, kStateCount}) {
    EXPECT_EQ(StateName(s), "");
    EXPECT_EQ(StateCode(s), "");
    EXPECT_EQ(StateAdjective(s), "");
  }
}

// ---- Club tables ----

TEST(ClubTables, ReputationNames) {
  // Reputation levels run from 0 to 5; anything else gives an empty name.
  EXPECT_EQ(ReputationName(0), "Municipal");
  EXPECT_EQ(ReputationName(3), "Nacional");
  EXPECT_EQ(ReputationName(5), "Mundial");
  EXPECT_EQ(ReputationName(6), "");
  EXPECT_EQ(ReputationName(-1), "");
}

// Both tables are indexed first by division, and the starting capacities of rows 0 and 4 must be
// identical.
TEST(ClubTables, TicketPricesAndCapacitiesByDivision) {
  EXPECT_EQ(kTicketPrices[0].setor[3], 25);
  EXPECT_EQ(kTicketPrices[1].setor[0], 10);
  EXPECT_EQ(kTicketPrices[1].setor[3], 80);
  EXPECT_EQ(kTicketPrices[4].setor[3], 30);
  EXPECT_EQ(kStartCapacities[1][1], 40000);
  EXPECT_EQ(kStartCapacities[3][3], 100);
  EXPECT_EQ(kStartCapacities[0], kStartCapacities[4]);
}

// The true flag gives more money at every division; divisions other than 1 to 3, including -1 and
// 9, get the same amounts as 0 and 4.
TEST(ClubTables, StartMoneyDependsOnDivisionAndStateChampionships) {
  struct Case {
    int division;
    std::int64_t with, without;
  };
  const Case cases[] = {
      {0, 2'500'000, 2'000'000},  {1, 15'000'000, 12'000'000}, {2, 12'000'000, 10'000'000},
      {3, 10'000'000, 7'000'000}, {4, 2'500'000, 2'000'000},   {-1, 2'500'000, 2'000'000},
      {9, 2'500'000, 2'000'000},  // treated as no division
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartMoney(c.division, true), c.with) << c.division;
    EXPECT_EQ(StartMoney(c.division, false), c.without) << c.division;
  }
}

// ---- Referees ----

TEST(Referees, GradesAndScopesInNumberOrder) {
  // Each array holds 42 grades, one per referee in number order; referee n is read at index n - 1
  // because numbers start at 1.
  const int tecnica[kRefereeCount] = {3, 3, 3, 3, 4, 5, 5, 5, 4, 5, 3, 3, 3, 3,
                                      3, 3, 4, 5, 3, 5, 5, 3, 3, 5, 4, 5, 4, 5,
                                      5, 5, 5, 4, 5, 5, 5, 4, 5, 4, 4, 4, 4, 4};
  const int rigor[kRefereeCount] = {3, 3, 4, 5, 4, 2, 4, 5, 3, 3, 3, 5, 5, 5, 2, 4, 4, 4, 3, 3, 5,
                                    5, 2, 4, 4, 4, 2, 3, 3, 3, 5, 5, 4, 4, 3, 4, 4, 4, 5, 5, 5, 2};
  for (int n = 1; n <= kRefereeCount; ++n) {
    const BuiltInReferee& r = Referee(n);
    EXPECT_EQ(r.tecnica, tecnica[n - 1]) << n;
    EXPECT_EQ(r.rigor, rigor[n - 1]) << n;
    // The first 25 referees have scope 29 and the rest scope 1.
    EXPECT_EQ(r.escopo, n <= 25 ? 29 : 1) << n;
  }
}

// As for countries, a 25-byte round trip rejects a name outside Windows-1252 or too long for the
// record, and the set checks that no two referees share a name.
TEST(Referees, NamesAreDistinctAndFitTheCodePage) {
  std::set<std::string_view> names;
  for (int n = 1; n <= kRefereeCount; ++n) {
    const std::string_view name = Referee(n).nome;
    names.insert(name);
    FixedString<25> stored{};
    stored.assignUtf8(name);
    EXPECT_EQ(stored.utf8(), name) << n;
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kRefereeCount));
}

TEST(Referees, NumbersOutOfRangeGiveAnEmptyEntry) {
  // Numbers 0 and 43 lie just outside the 1 to 42 range and return an entry with an empty name and
  // zero grade rather than failing.
  for (int n : {0, -1, 43}) {
    EXPECT_EQ(Referee(n).nome, "");
    EXPECT_EQ(Referee(n).tecnica, 0);
  }
}

}  // namespace
}  // namespace tornelio
