/*
 * Checks the formations. Every kFormations entry, filled with players whose class suits each code,
 * rates as regular, keeps the keeper code last and reads as the first five characters of its name.
 * A hand-made lineup with four forward codes reads 4-2-4 and is irregular. FormationOfDraw maps a
 * draw from 0 to 99 to a formation number.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/position_codes.h"
#include "engine/rating.h"
#include "matchday/lineup.h"
#include "matchday_world.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

// A human lineup of the codes (slot 11 first), each slot with a player of
// the code's class.
MatchLineup HumanLineup(MatchdayWorld& mw, const std::array<int32, kLineupSlots>& codes) {
  const int club = mw.AddClub(true);
  MatchLineup lineup{};
  for (int i = 0; i < kLineupSlots; ++i) {
    // codes[0] goes to the last slot, the keeper's; codes[1] to codes[10] go to slots 0 to 9.
    const int slot = i == 0 ? kLineupSlots - 1 : i - 1;
    lineup.posicao[slot] = codes[i];
    lineup.titular[slot] = mw.AddPlayer(club, CodeInfo(codes[i]).positionClass);
    mw.w.players[lineup.titular[slot]].emcampo = 1;
  }
  // Rating fills the irregular flag that the tests read.
  RateLineup(mw.w, lineup);
  return lineup;
}

TEST(Formations, EveryFormationIsRegularAndReadsAsItsName) {
  for (const Formation& f : kFormations) {
    MatchdayWorld mw;
    const MatchLineup lineup = HumanLineup(mw, f.codes);
    EXPECT_EQ(lineup.irregular, 0) << f.name;
    const std::string name(f.name);
    EXPECT_EQ(FormationString(lineup), name.substr(0, 5)) << f.name;
    EXPECT_EQ(lineup.posicao[kLineupSlots - 1], kGoalkeeperCode) << f.name;
  }
}

TEST(Formations, HandMadeLineupWithFourForwardCodesIsIrregular) {
  MatchdayWorld mw;
  const MatchLineup lineup = HumanLineup(mw, {1, 18, 19, 20, 21, 11, 13, 2, 9, 6, 8});
  EXPECT_EQ(FormationString(lineup), "4-2-4");
  EXPECT_NE(lineup.irregular, 0);
}

TEST(FormationOfDraw, BandsOfTheComputersChoice) {
  struct Case {
    int r;
    int formation;
  };
  // Bands shown: 0-1 give 1, 2-3 give 2, 4 gives 4, 5-6 give 3, 7-37 give 4, 38-48 give 5, 49-59
  // give 6, 60-64 give 7, 65-71 give 8, 72-97 give 9 and 98-99 give 10.
  const Case cases[] = {{0, 1},  {1, 1},  {2, 2},  {3, 2},  {4, 4},  {5, 3},   {6, 3},
                        {7, 4},  {37, 4}, {38, 5}, {48, 5}, {49, 6}, {59, 6},  {60, 7},
                        {64, 7}, {65, 8}, {71, 8}, {72, 9}, {97, 9}, {98, 10}, {99, 10}};
  for (const Case& c : cases)
    EXPECT_EQ(FormationOfDraw(c.r), c.formation) << "r = " << c.r;
}

}  // namespace
}  // namespace tornelio
