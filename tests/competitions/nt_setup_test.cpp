/*
 * Tests how the national-team tournaments are drawn. It checks the World Cup's host and
 * continental places across many seeds. It also checks how short continents are made up and how a
 * field that cannot fill every group cancels the event. The fixed groups of the
 * only-national-teams mode, the host rotation and the Euro pots are checked too. The helpers read
 * the result back from the stored `NtState` groups, where -1 marks an empty slot.
 */
#include "competitions/nt_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "competitions/nt_tournament.h"
#include "season_world.h"
#include "world/countries.h"

namespace tornelio::competitions {
namespace {

// Continent numbers as returned by `ContinentOf`, used as indices into the six per-continent
// counts.
constexpr int kEurope = 0;
constexpr int kSouthAmerica = 1;
constexpr int kOceania = 5;

// Adds up to `count` national teams of the continent (besides those already
// present), each with the given level.
void AddTeamsOf(World& w, int continent, int count, int nivel = 10) {
  // Walks the country codes in order and skips other continents and countries that already have a
  // national team. It stops after `count` additions, or earlier when the continent runs out.
  for (int code = 0; code < kCountryCount && count > 0; ++code) {
    if (ContinentOf(code) != continent || NationalTeamClub(w, code) >= 0) continue;
    test::AddNationalTeam(w, code, nivel);
    --count;
  }
}

std::vector<int> Participants(const World& w) {
  std::vector<int> teams;
  const NtState nt = LoadNtState(w.gs);
  for (const auto& group : nt.groups)
    for (int club : group)
      if (club >= 0) teams.push_back(club);
  return teams;
}

std::array<int, 6> PerContinent(const World& w, const std::vector<int>& teams) {
  std::array<int, 6> count{};
  for (int club : teams)
    ++count[ContinentOf(w.clubs[club].pais)];
  return count;
}

struct WorldCupTest : testing::Test {
  WorldCupTest() : w(test::MakeSeasonWorld(2)) {
    test::AddCountry(w, kBrasil, 20);
    w.gs.worldCupEnabled = 1;
  }
  // Brasil (the first host) and plenty of teams on every continent.
  void AddFullWorld() {
    test::AddNationalTeam(w, kBrasil, 20);
    // Counts per continent 0..5. European teams get level 15 and the rest level 5.
    const std::array<int, 6> counts = {20, 7, 8, 8, 5, 2};
    for (int c = 0; c < 6; ++c)
      AddTeamsOf(w, c, counts[c], c == kEurope ? 15 : 5);
  }
  World w;
};

TEST_F(WorldCupTest, HostAndContinentalPlacesFillEightSeededGroups) {
  AddFullWorld();
  const int host = NationalTeamClub(w, kBrasil);
  std::set<int> southAmericanPlaces;
  for (int seed = 0; seed < 30; ++seed) {
    w.rng.reseed(seed);
    // Enabled again before every draw, so each seed starts from the same setting.
    w.gs.worldCupEnabled = 1;
    ASSERT_TRUE(SetUpWorldCup(w));
    const std::vector<int> teams = Participants(w);
    ASSERT_EQ(teams.size(), 32u);
    EXPECT_EQ(std::set<int>(teams.begin(), teams.end()).size(), 32u);
    auto count = PerContinent(w, teams);
    --count[kSouthAmerica];  // the host
    // Apart from the host there are 13 + 5 + 5 + 3 + 5 places. With the host that makes 32. South
    // America and Oceania share five places between them.
    EXPECT_EQ(count[kEurope], 13);
    EXPECT_EQ(count[2], 5);
    EXPECT_EQ(count[3], 5);
    EXPECT_EQ(count[4], 3);
    EXPECT_EQ(count[kSouthAmerica] + count[kOceania], 5);
    southAmericanPlaces.insert(count[kSouthAmerica]);

    const NtState nt = LoadNtState(w.gs);
    std::vector<int> heads;
    for (const auto& group : nt.groups) {
      heads.push_back(group[0]);
      const int continent = ContinentOf(w.clubs[group[0]].pais);
      EXPECT_TRUE(continent == kEurope || continent == kSouthAmerica);
      for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(w.clubs[group[slot]].ntGroupSlot, slot + 1);
        EXPECT_EQ(w.clubs[group[slot]].inNtTournament, 1);
      }
    }
    EXPECT_NE(std::find(heads.begin(), heads.end(), host), heads.end());
  }
  // Over 30 seeds South America sometimes gets 4 places and sometimes 5, so the place shared with
  // Oceania goes either way.
  EXPECT_EQ(southAmericanPlaces, (std::set<int>{4, 5}));
}

TEST_F(WorldCupTest, HostWithoutNationalTeamGivesEuropeAFourteenthPlace) {
  const std::array<int, 6> counts = {20, 7, 8, 8, 5, 2};
  for (int c = 0; c < 6; ++c)
    AddTeamsOf(w, c, counts[c]);
  // Brasil hosts the first World Cup but has no national team.
  w.nationalTeams.erase(std::remove_if(w.nationalTeams.begin(), w.nationalTeams.end(),
                                       [](const NationalTeam& t) { return t.pais == kBrasil; }),
                        w.nationalTeams.end());
  ASSERT_TRUE(SetUpWorldCup(w));
  const auto count = PerContinent(w, Participants(w));
  // With no host team the freed place goes to Europe: 14 + 5 + 5 + 3 + 5 = 32.
  EXPECT_EQ(count[kEurope], 14);
  EXPECT_EQ(count[kSouthAmerica] + count[kOceania], 5);
}

TEST_F(WorldCupTest, ShortContinentsAreMadeUpFromTheOtherTeams) {
  test::AddNationalTeam(w, kBrasil, 20);
  const std::array<int, 6> counts = {20, 7, 8, 2, 5, 2};  // Asia has 2 of 5
  for (int c = 0; c < 6; ++c)
    AddTeamsOf(w, c, counts[c]);
  ASSERT_TRUE(SetUpWorldCup(w));
  EXPECT_EQ(Participants(w).size(), 32u);
  EXPECT_EQ(w.gs.worldCupEnabled, 1);
}

TEST_F(WorldCupTest, GroupThatCannotBeFilledCancelsTheWorldCup) {
  test::AddNationalTeam(w, kBrasil, 20);
  // 31 teams cannot fill eight groups of four, so the draw fails. It also switches the World Cup
  // off and leaves no club flagged as taking part.
  AddTeamsOf(w, kEurope, 30);  // 31 national teams in all
  EXPECT_FALSE(SetUpWorldCup(w));
  EXPECT_EQ(w.gs.worldCupEnabled, 0);
  EXPECT_TRUE(std::none_of(w.clubs.begin(), w.clubs.end(),
                           [](const Club& c) { return c.inNtTournament != 0; }));
}

TEST_F(WorldCupTest, OnlyModePlaysTheFixedGroups) {
  AddFullWorld();
  w.gs.ntOnlyMode = 1;
  ASSERT_TRUE(SetUpWorldCup(w));
  const NtState nt = LoadNtState(w.gs);
  // Brasil heads group G; the fixed countries missing here leave empty slots.
  EXPECT_EQ(nt.groups[6][0], NationalTeamClub(w, kBrasil));
  EXPECT_EQ(nt.groups[0][1], NationalTeamClub(w, kMexico));
}

TEST(WorldCupHost, TableInOrderAndStartingOver) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "Brasil"},    {1, "Rússia"}, {2, "Catar"},     {3, "Espanha"},
      {4, "Argentina"}, {5, "Itália"}, {6, "México"},    {7, "Inglaterra"},
      {8, "Portugal"},  {9, "Japão"},  {10, "Alemanha"}, {11, "Brasil"},
  };
  // Eleven hosts in turn; index 11 starts over at the first host.
  for (const auto& [index, name] : cases)
    EXPECT_EQ(WorldCupHostName(index), name) << index;
}

// Adds the 24 teams of three pots of eight. `potOf` returns the 0-based pot of a club, or -1.
TEST(Euro, GroupsComeFromTheShuffledPots) {
  World w = test::MakeSeasonWorld(2);
  const std::vector<std::vector<std::string>> pots = {
      {"Alemanha", "Inglaterra", "Espanha", "Itália", "França", "Holanda", "Portugal",
       "Rep. Tcheca"},
      {"Grécia", "Rússia", "Suécia", "Turquia", "Polônia", "Ucrânia", "Dinamarca", "Croácia"},
      {"Romênia", "Noruega", "Sérvia", "Bulgaria", "Eslováquia", "Suiça", "Bélgica", "Irlanda"},
  };
  auto potOf = [&](int club) {
    for (int p = 0; p < 3; ++p)
      for (const auto& name : pots[p])
        if (CountryName(w.clubs[club].pais) == name) return p;
    return -1;
  };
  for (const auto& pot : pots)
    for (const auto& name : pot)
      test::AddNationalTeam(w, CountryCodeNamed(name), 10);
  // Slot pots per group: A and B take two of pot 1 and two of pot 2; C and D
  // one of pot 3 in the last slot.
  const std::array<std::array<int, 4>, 4> expected = {
      {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 2}, {0, 0, 1, 2}}};
  std::set<int> firstHeads;
  for (int seed = 0; seed < 20; ++seed) {
    w.rng.reseed(seed);
    SetUpEuro(w);
    const NtState nt = LoadNtState(w.gs);
    std::set<int> teams;
    for (int g = 0; g < 4; ++g)
      for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(potOf(nt.groups[g][slot]), expected[g][slot]);
        teams.insert(nt.groups[g][slot]);
      }
    EXPECT_EQ(teams.size(), 16u);
    // Only four groups are drawn, so the fifth group's head stays empty.
    EXPECT_EQ(nt.groups[4][0], -1);
    firstHeads.insert(nt.groups[0][0]);
  }
  EXPECT_GT(firstHeads.size(), 1u);  // the pots are shuffled
}

}  // namespace
}  // namespace tornelio::competitions
