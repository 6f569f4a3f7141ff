/*
 * Checks grading and development. EventsBySlot groups a match's events, SummarizePlayer derives
 * one player's ticks on the pitch, goals and red cards from them, and MatchGrade gives a grade
 * from 0 to 10. DevelopYoung and DevelopOld change forca as a fraction builds up in evolucao round
 * by round. DevelopPlayers applies them to the clubs a round covers. GradeWorld gives two clubs a
 * match in slot 1 that each test fills in.
 */
#include "matchday/grades.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/match_engine.h"
#include "matchday_world.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

struct GradeWorld : MatchdayWorld {
  int home = AddClub();
  int away = AddClub();
  GradeWorld() {
    w.jogos.assign(kMaxMatchesPerGroup + 1, Match{});
    w.jogos[1].mandante = home;
    w.jogos[1].visitante = away;
  }
  Match& M() { return w.jogos[1]; }
  // Events are tagged with match 1, the slot GradeWorld prepares.
  void Event(int kind, int club, int player, int value, int tick) {
    w.matchEvents.push_back({kind, club, player, value, tick, 1});
  }
};

TEST(SummarizePlayer, TicksPlayedAndEvents) {
  struct Case {
    const char* what;
    std::vector<MatchEvent> events;  // player 1 is the one summarised
    int ticks;
    int goals;
    int redCards;
  };
  // A full match is 182 ticks. Taken off at 100 leaves 100 ticks, brought on at 100 leaves 82, and
  // on at 50 then off at 120 leaves 70. Kinds 4, 14 and 15 each count as a goal, and events of
  // match 2 are ignored. A card's value is not read as a player coming on.
  const Case cases[] = {
      {"whole match", {}, 182, 0, 0},
      {"taken off", {{kSubstitution, 0, 1, 2, 100, 1}}, 100, 0, 0},
      {"brought on", {{kSubstitution, 0, 2, 1, 100, 1}}, 82, 0, 0},
      {"on and off",
       {{kInjurySubstitution, 0, 2, 1, 50, 1}, {kSubstitution, 0, 1, 3, 120, 1}},
       70,
       0,
       0},
      {"goals of three kinds",
       {{4, 0, 1, -1, 10, 1}, {14, 0, 1, -1, 11, 1}, {15, 0, 1, -1, 12, 1}},
       182,
       3,
       0},
      {"another match's events",
       {{4, 0, 1, -1, 10, 2}, {kSubstitution, 0, 1, 2, 20, 2}},
       182,
       0,
       0},
      {"a card value is no player", {{kCardShown, 0, 2, 1, 10, 1}}, 182, 0, 0},
      {"second yellow counts as red", {{kCardShown, 0, 1, kSecondYellow, 10, 1}}, 182, 0, 1},
  };
  for (const Case& c : cases) {
    GradeWorld gw;
    gw.w.matchEvents = c.events;
    const PlayerMatchSummary s = SummarizePlayer(EventsBySlot(gw.w, 1)[1], 1);
    EXPECT_EQ(s.ticksPlayed, c.ticks) << c.what;
    EXPECT_EQ(s.goals, c.goals) << c.what;
    EXPECT_EQ(s.redCards, c.redCards) << c.what;
  }
}

// Brought on at tick 162 of 182, the forward plays 20 ticks; without a goal his grade is 0 for
// every one of the 20 seeds.
TEST(MatchGrade, ForwardOnForTwentyTicksWithoutGoalIsNotGraded) {
  for (int seed = 0; seed < 20; ++seed) {
    GradeWorld gw;
    gw.w.rng.reseed(seed);
    const int forward = gw.AddPlayer(gw.home, 4);
    gw.Event(kSubstitution, gw.home, gw.AddPlayer(gw.home, 4), forward, 162);
    EXPECT_EQ(MatchGrade(gw.w, forward, 1, gw.home, 22, EventsBySlot(gw.w, 1)[1]), 0.0F);
  }
}

TEST(MatchGrade, KeeperWhoFacedTwentyFiveShotsWithoutConcedingGetsSevenToTen) {
  for (int seed = 0; seed < 200; ++seed) {
    GradeWorld gw;
    gw.w.rng.reseed(seed);
    const int keeper = gw.AddPlayer(gw.home, 0);
    // 25 shots by the away side with no goals set, so the keeper conceded none; the grade must
    // land from 7 to 10 for all 200 seeds.
    gw.M().chutes[1] = 25;
    const float grade = MatchGrade(gw.w, keeper, 1, gw.home, 1, EventsBySlot(gw.w, 1)[1]);
    EXPECT_GE(grade, 7.0F);
    EXPECT_LE(grade, 10.0F);
  }
}

TEST(MatchGrade, AlwaysWithinZeroToTen) {
  for (int seed = 0; seed < 300; ++seed) {
    GradeWorld gw;
    gw.w.rng.reseed(seed);
    // A separate generator draws the case, so the world's own generator, reseeded with the same
    // seed, is left for MatchGrade.
    Rng draws(seed);
    // Position 0 to 4 and strength 1 to 100. Below, goals run 0 to 6 and shots are at least the
    // goals, with up to three shots on target and two cards of value 1 to 3.
    const int player = gw.AddPlayer(gw.away, draws.Random(5), 1 + draws.Random(100));
    Match& m = gw.M();
    for (int s = 0; s < 2; ++s) {
      m.gols[s] = draws.Random(7);
      m.chutes[s] = m.gols[s] + draws.Random(30);
      m.posse[s] = draws.Random(120);
      m.desarmes[s] = draws.Random(40);
    }
    for (int i = draws.Random(4); i > 0; --i)
      gw.Event(kShotOnTarget, gw.away, player, -1, 10 + i);
    for (int i = draws.Random(3); i > 0; --i)
      gw.Event(kCardShown, gw.away, player, 1 + draws.Random(3), 30 + i);
    const int code = draws.Random(26);  // 0 stands for an unknown code
    const float grade =
        MatchGrade(gw.w, player, 1, gw.away, code == 0 ? -1 : code, EventsBySlot(gw.w, 1)[1]);
    EXPECT_GE(grade, 0.0F) << "seed " << seed;
    EXPECT_LE(grade, 10.0F) << "seed " << seed;
  }
}

struct DevelopCase {
  const char* what;
  int age;
  int strength;
  int morale;
  int nivel;
  int division;
  int formato;
  bool states;
  int rounds;
  int strengthAfter;
};

// Each round adds to evolucao and forca moves as it builds up. At 0.591 a round, one round gives
// nothing and two give a point. In division 4 a weak 40-year-old loses 2 points in 10 rounds,
// while division 1 keeps him. Division 3 caps growth at 60, division 2 at 80, and strength never
// passes 100.
TEST(Development, RoundsOfGrowthAndDecline) {
  const DevelopCase cases[] = {
      // (33 - 31) * 1.5 / 30 = 0.1 a round: a point every tenth round.
      {"old strong player, tenth round", 33, 80, 2, 10, 1, 4, false, 10, 79},
      {"old strong player, ninth round", 33, 80, 2, 10, 1, 4, false, 9, 80},
      {"k = 0.8 is below 1: no decline", 32, 40, 2, 10, 1, 4, false, 100, 40},
      {"weak player of division 1 is kept", 40, 30, 2, 10, 1, 4, false, 100, 30},
      {"the same in division 4 declines", 40, 30, 2, 10, 4, 4, false, 10, 28},
      // 11/18 + 0.01 - 0.03 = 0.591 a round.
      {"young talent, one round", 17, 45, 3, 20, 1, 4, false, 1, 45},
      {"young talent, two rounds", 17, 45, 3, 20, 1, 4, false, 2, 46},
      {"division 3 stops growth at 60", 18, 60, 3, 20, 3, 4, false, 40, 60},
      {"division 2 lets 79 reach 80", 18, 79, 3, 20, 2, 4, false, 40, 80},
      {"never above 100", 17, 100, 3, 20, 1, 4, false, 40, 100},
      // 1/43 - 0.05 < 0: the fraction still grows 0.01 a round.
      {"weak club, divisions of 20 with states", 25, 80, 2, 5, 1, 2, true, 99, 80},
      {"weak club, hundredth round", 25, 80, 2, 5, 1, 2, true, 101, 81},
  };
  for (const DevelopCase& c : cases) {
    MatchdayWorld mw;
    mw.w.gs.formato = c.formato;
    mw.w.gs.stateChampsEnabled = c.states ? 1 : 0;
    const int club = mw.AddClub(false, c.division, c.nivel);
    const int p = mw.AddPlayer(club, 3, c.strength, c.age);
    mw.w.players[p].moral = c.morale;
    // Over 31 the old rule runs, otherwise the young one, once per round.
    for (int r = 0; r < c.rounds; ++r) {
      if (c.age > 31) {
        DevelopOld(mw.w, p);
      } else {
        DevelopYoung(mw.w, p);
      }
    }
    EXPECT_EQ(mw.w.players[p].forca, c.strengthAfter) << c.what;
  }
}

TEST(Development, YoungStepOfTheTable) {
  MatchdayWorld mw;
  mw.w.gs.stateChampsEnabled = 0;
  const int club = mw.AddClub(false, 1, 20);
  const int p = mw.AddPlayer(club, 3, 45, 17);
  DevelopYoung(mw.w, p);
  // One step for a 17-year-old of strength 45 at a division-1 club of nivel 20 with state
  // championships off adds 11/18 + 0.01 - 0.03, about 0.591.
  EXPECT_NEAR(mw.w.players[p].evolucao, 11.0 / 18 + 0.01 - 0.03, 1e-6);
}

// A league round (true) develops only the club with a division, here division 1 and not 0; a round
// with false reaches the outsider as well.
TEST(DevelopPlayers, LeagueRoundKeepsToClubsOfADivision) {
  MatchdayWorld mw;
  const int inDivision = mw.AddClub(false, 1, 20);
  const int outsider = mw.AddClub(false, 0, 20);
  const int a = mw.AddPlayer(inDivision, 3, 45, 17);
  const int b = mw.AddPlayer(outsider, 3, 45, 17);
  DevelopPlayers(mw.w, true);
  EXPECT_GT(mw.w.players[a].evolucao, 0.0F);
  EXPECT_EQ(mw.w.players[b].evolucao, 0.0F);
  DevelopPlayers(mw.w, false);
  EXPECT_GT(mw.w.players[b].evolucao, 0.0F);
}

}  // namespace
}  // namespace tornelio
