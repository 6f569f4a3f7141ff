// The turn's squad events and the death of a very old player.

#include "club/squad_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "chronicle/news.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

// Values of Email::assunto that NewsCount filters on. The tests expect the squad events to write
// these subjects for a bench complaint, a quarrel and a fans' attack.
constexpr int kComplaint = 11;
constexpr int kQuarrel = 13;
constexpr int kFansAttack = 14;

// Club 0 is the human club with `squad` players (1..squad); club 1 has one
// player of its own.
class SquadEventsTest : public ::testing::Test {
 protected:
  // Resets the whole world, so each call starts with no e-mails. Player 0 belongs to no club, so
  // the human squad is exactly indices 1..squad, and every player starts at morale 3.
  void Build(int squad) {
    w = World{3};
    w.gs.numclubesliga = 2;
    w.gs.humanClub = 0;
    w.gs.formato = 2;
    w.gs.currentDay = 1;
    // The news test dates day 2 from calendar[1], so day 1 reads its date from calendar[0].
    w.calendar[0].date = MakeDate(2011, 2, 1);
    w.clubs.resize(2);
    // Confidence 50 is well above the under-20 line that allows a fans' attack, so that event
    // stays off unless a test lowers it.
    w.clubs[0].confiancatorcida = 50;
    w.players.resize(squad + 2);
    w.players[0].clube = -1;
    for (int i = 1; i <= squad; ++i)
      w.players[i].clube = 0;
    w.players[squad + 1].clube = 1;
    for (Player& p : w.players)
      p.moral = 3;
  }

  // Rows of one subject: 11 complaint, 13 quarrel, 14 fans' attack.
  int NewsCount(int subject) const {
    int n = 0;
    for (const Email& e : w.emails)
      if (e.assunto == subject) ++n;
    return n;
  }

  World w{3};
};

// Each call lowers a positive recovery counter by one and raises morale by one only when the
// counter reaches zero. For example, 1/1 becomes 2/0, 2/3 becomes 2/2, and 3/1 stays at the cap of
// 3. Morale outside 1..3 is clamped (0 to 1, 5 to 3), and a zero counter leaves morale 1 as it is.
TEST_F(SquadEventsTest, MoraleRecoversAndStaysWithinOneToThree) {
  struct Case {
    int moral;
    int recovery;
    int moralAfter;
    int recoveryAfter;
  };
  const std::vector<Case> cases = {{1, 1, 2, 0}, {2, 3, 2, 2}, {3, 1, 3, 0},
                                   {0, 0, 1, 0}, {5, 0, 3, 0}, {1, 0, 1, 0}};
  Build(1);
  for (const Case& c : cases) {
    w.players[1].moral = c.moral;
    w.players[1].recuperamoral = c.recovery;
    SquadMoodEvents(w);
    EXPECT_EQ(w.players[1].moral, c.moralAfter) << c.moral << "/" << c.recovery;
    EXPECT_EQ(w.players[1].recuperamoral, c.recoveryAfter) << c.moral << "/" << c.recovery;
  }
}

// The complaint is random but possible only above a limit set by the format. With format 2, 11
// bench games can trigger it and 10 never do; with format 4 the line falls between 7 and 8.
TEST_F(SquadEventsTest, BenchComplaintAboveTheFormatsLimit) {
  struct Case {
    int format;
    int benchGames;
    bool canComplain;
  };
  const std::vector<Case> cases = {{2, 10, false}, {2, 11, true}, {4, 7, false}, {4, 8, true}};
  for (const Case& c : cases) {
    Build(1);
    w.gs.formato = c.format;
    bool complained = false;
    for (int turn = 0; turn < 100 && !complained; ++turn) {
      // The inputs are set again every turn, so a turn without a complaint cannot change what the
      // next turn sees.
      w.players[1].semjogar = c.benchGames;
      w.players[1].moral = 3;
      w.players[1].recuperamoral = 0;
      SquadMoodEvents(w);
      complained = w.players[1].reclamou != 0;
    }
    EXPECT_EQ(complained, c.canComplain) << c.format << "/" << c.benchGames;
    if (!complained) continue;
    // A complaint clears the bench count and costs one morale point (3 to 2). It writes exactly
    // one complaint row, naming the player.
    EXPECT_EQ(w.players[1].semjogar, 0);
    EXPECT_EQ(w.players[1].moral, 2);
    EXPECT_EQ(NewsCount(kComplaint), 1);
    EXPECT_EQ(w.emails.back().jogador, 1);
  }
}

TEST_F(SquadEventsTest, AQuarrelNeedsTwoDifferentPlayers) {
  Build(1);
  // With one player, 2000 turns give no quarrel, because a quarrel needs two different players of
  // the squad.
  for (int turn = 0; turn < 2000; ++turn)
    SquadMoodEvents(w);
  EXPECT_EQ(NewsCount(kQuarrel), 0) << "a squad of one never quarrels";

  Build(2);
  for (int turn = 0; turn < 2000 && NewsCount(kQuarrel) == 0; ++turn)
    SquadMoodEvents(w);
  ASSERT_EQ(NewsCount(kQuarrel), 1);
  const Email& e = w.emails.back();
  EXPECT_NE(e.jogador, e.outro);
  for (int p : {1, 2}) {
    // Both quarrellers drop to morale 1, with a recovery counter of 4 that the morale test shows
    // being counted down.
    EXPECT_EQ(w.players[p].moral, 1);
    EXPECT_EQ(w.players[p].recuperamoral, 4);
  }
  EXPECT_EQ(w.players[3].moral, 3) << "the other club's player is left alone";
}

TEST_F(SquadEventsTest, FansAttackOnlyBelowTwentyConfidence) {
  Build(3);
  // Confidence 20 is not below the line, so 1000 turns give no attack; at 19 an attack can follow.
  w.clubs[0].confiancatorcida = 20;
  for (int turn = 0; turn < 1000; ++turn)
    SquadMoodEvents(w);
  EXPECT_EQ(NewsCount(kFansAttack), 0);

  w.clubs[0].confiancatorcida = 19;
  for (int turn = 0; turn < 1000 && NewsCount(kFansAttack) == 0; ++turn)
    SquadMoodEvents(w);
  ASSERT_EQ(NewsCount(kFansAttack), 1);
  // The victim named in the row must be a human-club player, left at morale 1 with a recovery
  // counter of 4.
  const Player& victim = w.players[w.emails.back().jogador];
  EXPECT_EQ(victim.clube, 0);
  EXPECT_EQ(victim.moral, 1);
  EXPECT_EQ(victim.recuperamoral, 4);
}

TEST_F(SquadEventsTest, CountsThePlayersByMorale) {
  Build(5);
  const std::vector<int> morale = {1, 2, 2, 3, 3};
  for (int i = 0; i < 5; ++i)
    w.players[i + 1].moral = morale[i];
  w.players[6].moral = 1;  // another club
  // The counts cover only the human squad: morale 1, 2, 2, 3, 3 gives low 1, middle 2 and high 2,
  // and player 6's morale 1 is not counted.
  const MoraleCounts counts = SquadMoodEvents(w);
  EXPECT_EQ(counts.low, 1);
  EXPECT_EQ(counts.middle, 2);
  EXPECT_EQ(counts.high, 2);
}

TEST_F(SquadEventsTest, AnOldPlayerDiesAndTheClubLosesFivePoints) {
  struct Case {
    int age;
    bool canDie;
  };
  // Death is possible from age 53 and never at 52 within 100 checks.
  const std::vector<Case> cases = {{52, false}, {53, true}, {61, true}};
  for (const Case& c : cases) {
    Build(12);
    w.players[4].idade = c.age;
    // Only the human club's players are checked, so the other club's 70-year-old keeps club 1.
    w.players[13].idade = 70;  // another club's player never dies here
    std::optional<int> dead;
    for (int turn = 0; turn < 100 && !dead; ++turn)
      dead = PlayerDeathCheck(w);
    EXPECT_EQ(dead.has_value(), c.canDie) << c.age;
    EXPECT_EQ(w.players[13].clube, 1);
    if (!dead) continue;
    EXPECT_EQ(*dead, 4);
    EXPECT_EQ(w.players[4].clube, -1);
    // The penalty is taken from a league total that starts at 0, so the total ends at -5. The
    // squad count is 11 after one of the twelve players leaves.
    EXPECT_EQ(w.clubs[0].compPoints[kEvLeague], -5) << "points may go negative";
    EXPECT_EQ(w.clubs[0].numjogadores, 11);
  }
}

TEST_F(SquadEventsTest, AtMostOnePlayerDiesPerCheck) {
  Build(3);
  for (int p = 1; p <= 3; ++p)
    w.players[p].idade = 65;
  // With all three players old enough, one check removes player 1 alone and the penalty is taken
  // once.
  EXPECT_EQ(PlayerDeathCheck(w), 1);
  EXPECT_EQ(w.players[2].clube, 0);
  EXPECT_EQ(w.clubs[0].compPoints[kEvLeague], -5);
}

}  // namespace
}  // namespace tornelio
