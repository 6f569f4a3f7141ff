/*
 * Checks how energy comes back between matches. RecoverEnergy adds an amount chosen by whether the
 * player took part, his position and his age, caps the result at 100 and clears the took-part
 * flag. ApplyMatchResults counts a substitute who came on as having taken part. Each case builds
 * its own MatchdayWorld and sets energy and flags on one player before comparing the result.
 */
#include <gtest/gtest.h>

#include "engine/match_engine.h"
#include "matchday/results.h"
#include "matchday_world.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

TEST(RecoverEnergy, ByTakingPartPositionAndAge) {
  struct Case {
    int position;
    int age;
    bool played;
    bool star;
    int before;
    int after;
  };
  // Gains are after minus before. An outfield player who took part gains 10 at 26, 20 at 27, 30 at
  // 34 and 50 at 56. A keeper gains 5, 10, 14 and 20 at ages 26, 30, 40 and 60. Resting gains fall
  // from 55 at 25 to 5 at 71, and 90 plus 55 stops at 100.
  const Case cases[] = {
      {3, 26, true, false, 50, 60},  // outfield, took part, up to 26
      {3, 27, true, false, 50, 70},  // 27..33
      {3, 34, true, false, 50, 80},  // 34..45
      {3, 56, true, false, 40, 90},  // 56 and older
      {0, 26, true, false, 50, 55},  // goalkeeper bands 5, 10, 14, 18, 20
      {0, 30, true, false, 50, 60},   {0, 40, true, false, 50, 64},
      {0, 60, true, false, 50, 70},   {3, 25, false, false, 40, 95},  // did not take part: up to 25
      {3, 26, false, false, 40, 80},                                  // 26..35
      {0, 36, false, false, 40, 70},  // keepers recover like the others when resting
      {3, 71, false, false, 40, 45},  {3, 26, true, true, 50, 63},  // a star regains 3 more
      {3, 20, false, false, 90, 100},                               // capped at 100
  };
  for (const Case& c : cases) {
    // A fresh world for each case, so no energy or flag carries from one row to the next.
    MatchdayWorld mw;
    const int club = mw.AddClub(true);
    const int p = mw.AddPlayer(club, c.position, 60, c.age);
    Player& player = mw.w.players[p];
    player.energia = c.before;
    player.jogou = c.played ? 1 : 0;
    player.estrela = c.star ? 1 : 0;
    RecoverEnergy(mw.w, p);
    EXPECT_EQ(player.energia, c.after) << "position " << c.position << " age " << c.age;
    EXPECT_EQ(player.jogou, 0);
  }
}

// From zero energy, the human club's 20-year-old who took part gets exactly 10. The computer
// club's gets a drawn value from 20 to 39, and forty rounds sample the shared generator.
TEST(RecoverEnergy, ComputerPlayerLeftExhaustedIsRefreshed) {
  MatchdayWorld mw;
  const int computer = mw.AddClub(false);
  const int human = mw.AddClub(true);
  for (int i = 0; i < 40; ++i) {
    const int c = mw.AddPlayer(computer, 3, 60, 20);
    const int h = mw.AddPlayer(human, 3, 60, 20);
    for (int p : {c, h}) {
      mw.w.players[p].energia = 0;
      mw.w.players[p].jogou = 1;
      RecoverEnergy(mw.w, p);
    }
    EXPECT_GE(mw.w.players[c].energia, 20);
    EXPECT_LT(mw.w.players[c].energia, 40);
    EXPECT_EQ(mw.w.players[h].energia, 10);
  }
}

// After a match: the starter and the substitute took part, the bench player
// did not.
TEST(ApplyMatchResults, SubstituteRecoversAsOneWhoPlayedBenchPlayerMore) {
  MatchdayWorld mw;
  const int home = mw.AddClub(true);
  const int away = mw.AddClub(true);
  const int starter = mw.AddPlayer(home, 3, 60, 25);
  const int substitute = mw.AddPlayer(home, 3, 60, 25);
  const int bench = mw.AddPlayer(home, 3, 60, 25);
  for (int p : {starter, substitute, bench})
    mw.w.players[p].energia = 40;
  mw.w.players[starter].jogou = 1;
  // Two empty lineups, at indices 0 and 1, for the home and away sides; jogos is sized so that
  // match slot 1 exists.
  mw.w.matchLineups.assign(2, MatchLineup{});
  mw.w.jogos.assign(kMaxMatchesPerGroup + 1, Match{});
  Match& m = mw.w.jogos[1];
  m.mandante = home;
  m.visitante = away;
  m.escalacao1 = 0;
  m.escalacao2 = 1;
  m.jogo = -1;
  // Substitution in match 1 at tick 120: the starter leaves and the substitute, given as the
  // value, comes on.
  mw.w.matchEvents.push_back({kSubstitution, home, starter, substitute, 120, 1});
  ApplyMatchResults(mw.w, 1);
  // For an outfield 25-year-old, taking part gives 40 + 10 = 50 and resting gives 40 + 55 = 95.
  // The substitute's jogou was never set, so only the substitution event makes him count as having
  // played.
  EXPECT_EQ(mw.w.players[starter].energia, 50);
  EXPECT_EQ(mw.w.players[substitute].energia, 50);
  EXPECT_EQ(mw.w.players[bench].energia, 95);
}

}  // namespace
}  // namespace tornelio
