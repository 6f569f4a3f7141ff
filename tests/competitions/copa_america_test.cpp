/*
 * Tests the Copa América setup, which fills three groups of four national teams and resets the
 * shared national-tournament state. Each test builds a season world with one league country and
 * national teams added in list order, calls SetUpCopaAmerica, and reads the result back through
 * LoadNtState. The checks cover which compositions the groups may take, the flags and 1-based
 * group and slot numbers written on each participant, the blocks of candidates offered to coaches,
 * and a slot left empty when an invited country has no team.
 */
#include "competitions/copa_america.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "competitions/nt_tournament.h"
#include "season_world.h"
#include "world/countries.h"

namespace tornelio {
namespace {

// Country codes given national teams in this order, so the team at position i gets level 10 + i
// and is the i-th national club appended after the league clubs.
const std::vector<int> kCopaCountries = {46, 151, 26, 198, 11, 131, 195, 60, 29, 150, 51, 42, 68};

// Maps a group's four slots to its clubs' country names, with "-" for a negative slot; as a set it
// ignores slot order, and a fully empty group collapses to {"-"}.
std::set<std::string> Names(const World& w, const int32 (&group)[4]) {
  std::set<std::string> names;
  for (int club : group)
    names.insert(club < 0 ? "-" : std::string(CountryName(w.clubs[club].pais)));
  return names;
}

struct CopaAmericaTest : testing::Test {
  // Format 2 world with one 20-club league country; the thirteen listed teams get rising levels
  // from 10 to 22, then one more team outside the list.
  CopaAmericaTest() : w(test::MakeSeasonWorld(2)) {
    test::AddCountry(w, 29, 20);
    for (std::size_t i = 0; i < kCopaCountries.size(); ++i) {
      test::AddNationalTeam(w, kCopaCountries[i], 10 + static_cast<int>(i));
    }
    test::AddNationalTeam(w, 3, 30);  // Alemanha: not invited
  }
  World w;
};

// The first and fifth variants hold the same three groups in a rotated order, and because whole
// vectors are compared, group order counts and they are different compositions.
TEST_F(CopaAmericaTest, ThreeGroupsOfOneOfTheFiveCompositions) {
  const std::vector<std::vector<std::set<std::string>>> variants = {
      {{"Colômbia", "Peru", "Bolivia", "Venezuela"},
       {"Argentina", "México", "Uruguai", "Equador"},
       {"Brasil", "Paraguai", "Costa Rica", "Chile"}},
      {{"Colômbia", "Chile", "Equador", "Venezuela"},
       {"Brasil", "México", "Peru", "Paraguai"},
       {"Argentina", "Uruguai", "Bolivia", "Costa Rica"}},
      {{"Brasil", "Colômbia", "Equador", "Peru"},
       {"Uruguai", "Paraguai", "México", "Venezuela"},
       {"Argentina", "Bolivia", "EUA", "Chile"}},
      {{"Argentina", "Chile", "Bolivia", "México"},
       {"Brasil", "Peru", "EUA", "Equador"},
       {"Colômbia", "Venezuela", "Paraguai", "Uruguai"}},
      {{"Brasil", "Paraguai", "Costa Rica", "Chile"},
       {"Colômbia", "Peru", "Bolivia", "Venezuela"},
       {"Argentina", "México", "Uruguai", "Equador"}},
  };
  // Indices of the variants matched; 40 reseeded draws must hit all five of them.
  std::set<int> seen;
  for (int seed = 0; seed < 40; ++seed) {
    w.rng.reseed(seed);
    // Called again on the same world after each reseed, so every draw overwrites the previous one
    // instead of adding to it.
    SetUpCopaAmerica(w);
    const NtState nt = LoadNtState(w.gs);
    const std::vector<std::set<std::string>> groups = {
        Names(w, nt.groups[0]), Names(w, nt.groups[1]), Names(w, nt.groups[2])};
    const auto found = std::find(variants.begin(), variants.end(), groups);
    ASSERT_NE(found, variants.end());
    seen.insert(static_cast<int>(found - variants.begin()));
    // Groups past the third must be left entirely empty.
    for (int g = 3; g < kNtMaxGroups; ++g)
      EXPECT_EQ(Names(w, nt.groups[g]), std::set<std::string>{"-"});
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(CopaAmericaTest, ParticipantsGetGroupSlotAndFlagAndCountersStart) {
  // Both counters start at 1 so the test can see SetUpCopaAmerica reset them to 0.
  w.gs.ntCallUpsDone = 1;
  w.gs.ntFlag = 1;
  // The team added after the list sits at numclubesliga plus the list size, as long as national
  // teams are appended after the league clubs in the order added.
  const int germany = w.gs.numclubesliga + static_cast<int>(kCopaCountries.size());
  w.clubs[germany].inNtTournament = 1;  // left over from another tournament
  SetUpCopaAmerica(w);
  const NtState nt = LoadNtState(w.gs);
  EXPECT_EQ(nt.ntStage, 1);
  EXPECT_EQ(nt.roundCounter, 1);
  EXPECT_EQ(nt.ntFinished, 0);
  EXPECT_EQ(nt.humanTeamCount, 0);
  EXPECT_TRUE(std::all_of(std::begin(nt.humanTeams), std::end(nt.humanTeams),
                          [](int t) { return t == -1; }));
  EXPECT_EQ(w.gs.ntCallUpsDone, 0);
  EXPECT_EQ(w.gs.ntFlag, 0);
  // Every slot of the three groups must hold a team carrying its 1-based group number and slot, so
  // 3 groups of 4 give 12 participants.
  int participants = 0;
  for (int g = 0; g < 3; ++g) {
    for (int s = 0; s < 4; ++s) {
      const Club& team = w.clubs[nt.groups[g][s]];
      EXPECT_EQ(team.ntGroupNumber, g + 1);
      EXPECT_EQ(team.ntGroupSlot, s + 1);
      EXPECT_EQ(team.inNtTournament, 1);
      ++participants;
    }
  }
  EXPECT_EQ(participants, 12);
  // A flag left from an earlier tournament is cleared for a team that is not drawn.
  EXPECT_EQ(w.clubs[germany].inNtTournament, 0);
}

TEST_F(CopaAmericaTest, CoachesAreOfferedTheRankingInBlocksOfEight) {
  SetUpCopaAmerica(w);
  const NtState nt = LoadNtState(w.gs);
  std::vector<int> offered;
  // Block 0 holds eight teams offered in falling level order; reversed iterators let is_sorted
  // check that the levels do not increase.
  for (int i = 0; i < 8; ++i)
    offered.push_back(w.clubs[nt.candidates[0][i]].nivel);
  EXPECT_TRUE(std::is_sorted(offered.rbegin(), offered.rend()));
  // The other four of the 12 participants make up block 1, each strictly below the weakest team of
  // block 0; the rest of block 1 and all of block 2 stay -1.
  for (int i = 0; i < 4; ++i) {
    ASSERT_GE(nt.candidates[1][i], 0);
    EXPECT_LT(w.clubs[nt.candidates[1][i]].nivel, offered.back());
  }
  for (int i = 4; i < 8; ++i)
    EXPECT_EQ(nt.candidates[1][i], -1);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(nt.candidates[2][i], -1);
}

TEST(CopaAmerica, ACountryWithoutANationalTeamLeavesAnEmptySlot) {
  // No league country is added, so the only national team is club 0.
  World w = test::MakeSeasonWorld(2);
  test::AddNationalTeam(w, 29, 20);
  SetUpCopaAmerica(w);
  const NtState nt = LoadNtState(w.gs);
  int filled = 0;
  for (const auto& group : nt.groups)
    filled += static_cast<int>(
        std::count_if(std::begin(group), std::end(group), [](int c) { return c >= 0; }));
  // Only one slot in all the groups is filled; the other invited countries have no team and leave
  // -1.
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(nt.candidates[0][0], 0);
  EXPECT_EQ(nt.candidates[0][1], -1);
  EXPECT_EQ(w.clubs[0].inNtTournament, 1);
}

}  // namespace
}  // namespace tornelio
