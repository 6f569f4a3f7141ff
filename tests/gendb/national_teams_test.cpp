// National teams for the three tournaments, and club players enough for
// every one of them to call up a squad whichever leagues a game plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "generated_database.h"
#include "reference_lists.h"
#include "world/countries.h"
#include "world/player_tables.h"

namespace tornelio::testing {
namespace {

// The Mexico team file must carry continent class 4 whatever ContinentOf gives for the country;
// ExpectedContinent applies this override.
constexpr int kMexicoTeamContinent = 4;

// A set, because the lists overlap (29 is both a Copa América team and a World Cup host), so each
// country is checked once.
std::set<int> TournamentCountries() {
  std::set<int> countries(kCopaAmericaTeams.begin(), kCopaAmericaTeams.end());
  countries.insert(kEuroTeams.begin(), kEuroTeams.end());
  countries.insert(kWorldCupHosts.begin(), kWorldCupHosts.end());
  return countries;
}

int ExpectedContinent(int country) {
  return country == kMexico ? kMexicoTeamContinent : ContinentOf(country);
}

TEST(GeneratedNationalTeams, EveryTournamentCountryHasATeam) {
  for (int country : TournamentCountries()) {
    EXPECT_TRUE(Database().nationalTeams.contains(country)) << CountryName(country);
  }
}

TEST(GeneratedNationalTeams, EveryTeamFileIsUsableWithAFullSquad) {
  ASSERT_FALSE(Database().nationalTeams.empty());
  EXPECT_EQ(Database().unreadableNationalTeamFiles, 0);
  for (const auto& [code, team] : Database().nationalTeams) {
    SCOPED_TRACE(std::string(CountryName(code)));
    EXPECT_EQ(team.pais, code);
    EXPECT_EQ(team.continente, ExpectedContinent(code));
    EXPECT_TRUE(UsableNationalTeam(team));
    EXPECT_EQ(team.valido, 1);
    EXPECT_EQ(team.valido, NationalTeamValidity(team));
    EXPECT_GE(team.nivel, 1);
    EXPECT_LE(team.nivel, 25);
    EXPECT_FALSE(team.escudo.empty());
    EXPECT_FALSE(team.tecnico.empty());
    EXPECT_GE(team.numjogadores, 23);
    EXPECT_LE(team.numjogadores, kNationalTeamSlots);

    std::array<int, kPositionCount> perPosition{}, starters{};
    int filled = 0;
    // Scans every slot, not just the first numjogadores, so empty slots may sit between players;
    // the filled count must still equal numjogadores.
    for (int s = 0; s < kNationalTeamSlots; ++s) {
      if (IsEmptySlot(team.nome[s])) continue;
      ++filled;
      EXPECT_LE(team.nome[s].size(), 20u);
      // Asserted before posicao indexes the per-position arrays.
      ASSERT_GE(team.posicao[s], 0);
      ASSERT_LT(team.posicao[s], kPositionCount);
      ++perPosition[team.posicao[s]];
      if (team.titular[s] != 0) ++starters[team.posicao[s]];
      EXPECT_TRUE(CharacteristicFitsPosition(team.caracteristica1[s], team.posicao[s]));
      EXPECT_TRUE(CharacteristicFitsPosition(team.caracteristica2[s], team.posicao[s]));
    }
    EXPECT_EQ(filled, team.numjogadores);
    EXPECT_GE(perPosition[kGoleiro], 3);
    EXPECT_EQ(starters[kGoleiro], 1);
    // Together with the single-keeper check this asks for exactly eleven starters, one of them a
    // keeper.
    EXPECT_EQ(starters[0] + starters[1] + starters[2] + starters[3] + starters[4], 11);
  }
}

TEST(GeneratedNationalTeams, EveryContinentCanFillItsWorldCupPlaces) {
  std::array<int, 6> perContinent{};
  // Counts teams by their continent class so each class can be compared with its World Cup places.
  for (const auto& [code, team] : Database().nationalTeams)
    ++perContinent[team.continente];
  for (int continent = 0; continent < 6; ++continent) {
    EXPECT_GE(perContinent[continent], kWorldCupTeamsPerContinent[continent])
        << "continent " << continent;
  }
}

// The fewest clubs any game has: from every country of the extra-club list,
// only the clubs certain to be among its strongest `quota`, whatever order
// the game gives clubs of equal level. A played league only adds clubs.
std::vector<const ClubEntry*> ClubsOfEveryGame() {
  // Drops any club that could miss its country's quota under a different ordering of equal levels.
  std::vector<const ClubEntry*> pool;
  for (int position = 0; position < static_cast<int>(kExtraCountries.size()); ++position) {
    auto clubs = Database().ValidClubsOf(kExtraCountries[position]);
    std::ranges::sort(clubs, std::greater<>(),
                      [](const ClubEntry* e) { return e->club.header.nivel; });
    const std::size_t quota = ExtraQuota(position);
    // Worked case: quota 12 with the clubs at sorted indexes 11 and 12 both level 15 gives cut 15.
    // Every level-15 club is removed, including the one at index 11, leaving fewer than 12 clubs
    // but only certain ones. A country with no more clubs than its quota keeps them all.
    if (clubs.size() > quota) {
      const int cut = clubs[quota]->club.header.nivel;
      std::erase_if(clubs, [&](const ClubEntry* e) { return e->club.header.nivel <= cut; });
    }
    pool.insert(pool.end(), clubs.begin(), clubs.end());
  }
  return pool;
}

TEST(GeneratedNationalTeams, EveryGameHoldsEnoughPlayersForEachTeamToCallUp) {
  // Indexed by player nationality, then position; operator[] gives a zeroed array to a country
  // without players, so its check fails instead of throwing.
  std::map<int, std::array<int, kPositionCount>> available;
  for (const ClubEntry* entry : ClubsOfEveryGame()) {
    const ClubSquad& squad = entry->club.squad;
    for (int s = 0; s < kClubSlots; ++s) {
      if (!IsEmptySlot(squad.nome[s])) ++available[squad.nacionalidade[s]][squad.posicao[s]];
    }
  }
  for (const auto& [code, team] : Database().nationalTeams) {
    for (int position = 0; position < kPositionCount; ++position) {
      EXPECT_GE(available[code][position], kCallUpQuota[position])
          << CountryName(code) << ", position " << kPositionNames[position];
    }
  }
}

}  // namespace
}  // namespace tornelio::testing
