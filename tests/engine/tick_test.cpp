/*
 * Tests PlayTick, the per-tick step of a match, and the helpers it relies on. PlaceBall forces a
 * ball position and state before a tick, so a test can repeat one situation thousands of times and
 * check where the ball, possession and match state end up. Other tests run whole matches from
 * StartMatchDay and ScheduleGoals and check the counters that build up. Energy drain, stoppage
 * time, the goal cap and scorer choice are pinned by direct calls.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tornelio {
namespace {

using testing::EngineWorld;
using testing::kFourFourTwo;

// Puts the ball at `zone` (the side's own view) for `side`, in open play.
void PlaceBall(Match& m, int side, int zone) {
  m.posse_lado = side;
  // Zones are stored from the home side's view, 1..12, so the away side's own zone z is stored as
  // 13 - z; its zone 11 becomes 2.
  m.zona = side == kHomeSide ? zone : 13 - zone;
  m.estado = kOpenPlay;
  m.tick = 10;  // the next tick, 11, has no substitution and no energy loss
}

int Shots(const Match& m) {
  return m.chutes[0] + m.chutes[1];
}

// Ball at zones 1..3 of the side's own view, for both sides: thousands of ticks must give no shot
// and no goal.
TEST(PlayTick, NoShotsFromTheOwnGoalRow) {
  for (int side : {kHomeSide, kAwaySide}) {
    for (int zone : {1, 2, 3}) {
      EngineWorld e;
      Match& m = e.TypicalMatch();
      e.Lineup(m.escalacao1).irregular = 1;  // open-play goals would count
      StartMatchDay(e.day);
      for (int i = 0; i < 3000; ++i) {
        PlaceBall(m, side, zone);
        PlayTick(e.day, 1);
        ASSERT_EQ(Shots(m), 0) << "side " << side << " zone " << zone;
        ASSERT_EQ(m.gols[0] + m.gols[1], 0);
      }
    }
  }
}

// The away side at its own zone 11, stored as zone 2, must shoot on more than a fifth of 500
// ticks.
TEST(PlayTick, ShotsComeFromInFrontOfGoal) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  StartMatchDay(e.day);
  for (int i = 0; i < 500; ++i) {
    PlaceBall(m, kAwaySide, 11);
    PlayTick(e.day, 1);
  }
  EXPECT_GT(Shots(m), 100);
}

TEST(PlayTick, APassIntoAnUncoveredZoneIsLost) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  MatchLineup& home = e.Lineup(m.escalacao1);
  // Codes 14 and 16 are the only ones in zone 8.
  SendOff(e.w, home, home.titular[4]);
  SendOff(e.w, home, home.titular[5]);
  // With both zone-8 players sent off, the home attack value for zone 8 is 0.
  ASSERT_EQ(home.ataque[7], 0);
  StartMatchDay(e.day);
  PlaceBall(m, kHomeSide, 8);
  m.estado = kPassed;
  m.passes[0] = 5;
  // The away side takes the ball in the same stored zone. The pass comes back out of the passes
  // count, 5 to 4, and is counted as misplaced.
  PlayTick(e.day, 1);
  EXPECT_EQ(m.posse_lado, kAwaySide);
  EXPECT_EQ(m.zona, 8);
  EXPECT_EQ(m.estado, kPassIntoEmptyZone);
  EXPECT_EQ(m.passes[0], 4);
  EXPECT_EQ(m.passeserrados[0], 1);
}

// With neither lineup irregular, a shot on target from zone 11 gives the away side the kick-off at
// zone 8. It returns no event and adds no shot and no goal, so goals in a regular match come only
// from the schedule.
TEST(PlayTick, OpenPlayGoalsOfARegularMatchLeaveNoTrace) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  StartMatchDay(e.day);
  int goalsAtKickOff = 0;
  for (int i = 0; i < 4000; ++i) {
    PlaceBall(m, kHomeSide, 11);
    const int shotsBefore = Shots(m);
    const int event = PlayTick(e.day, 1);
    if (m.zona == 8 && m.posse_lado == kAwaySide && m.estado == kOpenPlay) {
      ++goalsAtKickOff;  // a shot on target: the ball goes to the away kick-off spot
      EXPECT_EQ(event, -1);
      EXPECT_EQ(Shots(m), shotsBefore);
    }
  }
  EXPECT_GT(goalsAtKickOff, 0);
  EXPECT_EQ(m.gols[0], 0);
}

TEST(PlayTick, PossessionCountsEveryTickAndEnergyStaysInRange) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    EngineWorld e;
    e.w.rng.reseed(seed);
    Match& m = e.TypicalMatch(seed % 5 == 0);
    StartMatchDay(e.day);
    ScheduleGoals(e.day, 1);
    int played = 0;
    for (int t = 1; t <= kMaxTicks; ++t) {
      // The t <= 182 part keeps play going past tick 180, where stoppage time replaces fim; after
      // that the match plays until fim. Scheduled goals are offered for every t up to kMaxTicks.
      if (t <= 182 || t <= m.fim) {
        const int event = PlayTick(e.day, 1);
        ++played;
        if (event >= 0) {
          const MatchEvent& ev = e.w.matchEvents[event];
          EXPECT_NE(ev.kind, kShotOnTarget);  // regular match: no open-play goals
          EXPECT_EQ(ev.tick, m.tick);
        }
      }
      PlayScheduledGoals(e.day, 1, t);
    }
    // m.tick counts the ticks played, and each played tick credits possession to exactly one side.
    EXPECT_EQ(m.tick, played);
    EXPECT_EQ(m.posse[0] + m.posse[1], played);
    EXPECT_GE(m.fim, 184);
    EXPECT_LE(m.fim, kMaxTicks);
    EXPECT_GE(m.substituicoes[0], 0);
    EXPECT_GE(m.substituicoes[1], 0);
    for (const Player& p : e.w.players) {
      // Player 0 is the fixture's clubless placeholder and is skipped.
      if (p.clube < 0) continue;
      EXPECT_GE(p.energia, 1);
      EXPECT_LE(p.energia, 100);
    }
  }
}

// One DrainEnergy call on a single lineup player: his slot, the tick, his age and star flag, with
// the energy before the call and the energy expected after it.
struct DrainCase {
  const char* name;
  int slot;  // 10 = the goalkeeper's slot
  int tick;
  int age;
  bool star;
  int energyBefore;
  int energyAfter;
};

// Outfield players lose more with age: 26 loses 1, 27 loses 2, 35 loses 3 and 95 loses 10. A star
// from 35 up gets one back. The keeper loses nothing up to tick 90 and 1 after it, and a star
// keeper of 40 even gains one in the first half. Energy never drops below 1.
TEST(DrainEnergy, ByAgeAndKeepersOnlyInTheSecondHalf) {
  const DrainCase cases[] = {
      {"keeper, first half", 10, 15, 25, false, 90, 90},
      {"keeper, tick 90", 10, 90, 25, false, 90, 90},
      {"keeper, second half", 10, 105, 25, false, 90, 89},
      {"outfield 26", 0, 15, 26, false, 90, 89},
      {"outfield 27", 0, 15, 27, false, 90, 88},
      {"outfield 35", 0, 15, 35, false, 90, 87},
      {"star 35 regains one", 0, 15, 35, true, 90, 88},
      {"star 33 does not", 0, 15, 33, true, 90, 88},
      {"keeper star 40, first half", 10, 15, 40, true, 90, 91},
      {"age 95", 0, 15, 95, false, 90, 80},
      {"never below 1", 0, 15, 50, false, 3, 1},
      {"never above 100", 0, 15, 40, true, 100, 97},
      {"age 0 loses nothing", 0, 15, 0, false, 90, 90},
  };
  for (const DrainCase& c : cases) {
    EngineWorld e;
    MatchLineup& l = e.Lineup(e.AddLineup(e.AddClub(), kFourFourTwo));
    Player& p = e.P(l.titular[c.slot]);
    p.idade = c.age;
    p.estrela = c.star;
    p.energia = c.energyBefore;
    DrainEnergy(e.w, l, c.tick);
    EXPECT_EQ(p.energia, c.energyAfter) << c.name;
  }
}

// Each tick starts as a home set piece at zone 8. After any set-piece event, the ball goes to the
// away side in open play.
TEST(PlayTick, SetPiecesAfterAnInjuryCheck) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  StartMatchDay(e.day);
  const MatchLineup& home = e.Lineup(m.escalacao1);
  constexpr int kTicks = 40000;
  int freeKickGoals = 0, penaltyGoals = 0, penaltiesMissed = 0;
  for (int i = 0; i < kTicks; ++i) {
    PlaceBall(m, kHomeSide, 8);
    m.estado = kSetPiece;
    const int event = PlayTick(e.day, 1);
    if (event < 0) continue;
    const MatchEvent& ev = e.w.matchEvents[event];
    ASSERT_EQ(ev.club, m.mandante);
    ASSERT_EQ(m.posse_lado, kAwaySide);
    ASSERT_EQ(m.estado, kOpenPlay);
    if (ev.kind == kFreeKickGoal) {
      ++freeKickGoals;
      EXPECT_EQ(m.zona, 8);  // the away kick-off spot
    } else if (ev.kind == kPenaltyGoal) {
      ++penaltyGoals;
    } else {
      ASSERT_EQ(ev.kind, kPenaltyMissed);
      EXPECT_EQ(ev.value, 2);
      EXPECT_EQ(m.zona, 11);  // the away goal-kick spot
      ++penaltiesMissed;
    }
  }
  // Free kick on Random(100) <= 90, else a penalty. Taker and keeper both
  // rated 60: free kicks go in on Random(100) <= 2, penalties on <= 75.
  EXPECT_NEAR(freeKickGoals / double(kTicks), 0.91 * 0.03, 0.004);
  EXPECT_NEAR(penaltyGoals / double(kTicks), 0.09 * 0.76, 0.005);
  EXPECT_NEAR(penaltiesMissed / double(kTicks), 0.09 * 0.24, 0.004);
  // batedor starts at -1 in the fixture and is set to the slot-10 player once he takes the set
  // pieces.
  EXPECT_EQ(e.w.clubs[m.mandante].batedor, home.titular[9]);  // slot 10 takes them
  // Every free-kick and penalty goal goes on the home score, and every penalty, scored or missed,
  // goes on its penalty count.
  EXPECT_EQ(m.gols[0], freeKickGoals + penaltyGoals);
  EXPECT_EQ(m.penaltis[0], penaltyGoals + penaltiesMissed);
}

// From kCardCheck with the home side on the ball, a card goes to the visiting side. The match then
// moves to kInjuryCheck with possession unchanged.
TEST(PlayTick, AFoulLeadsToACardCheckOnTheFoulingSide) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  StartMatchDay(e.day);
  int cards = 0;
  constexpr int kTicks = 20000;
  for (int i = 0; i < kTicks; ++i) {
    PlaceBall(m, kHomeSide, 5);
    m.estado = kCardCheck;
    const int event = PlayTick(e.day, 1);
    if (event < 0 || e.w.matchEvents[event].kind != kCardShown) continue;
    ++cards;
    EXPECT_EQ(e.w.matchEvents[event].club, m.visitante);
    EXPECT_EQ(m.estado, kInjuryCheck);
    EXPECT_EQ(m.posse_lado, kHomeSide);
    // The booked list is cleared and the away players are put back on the pitch, so a card in one
    // iteration cannot change the next.
    e.day.matchSlots[1].booked.clear();
    for (int p : e.Lineup(m.escalacao2).titular)
      e.P(p).emcampo = 1;
  }
  EXPECT_NEAR(cards / double(kTicks), 0.06, 0.006);
}

// At tick 30 an on-pitch 25-year-old loses 1, while the off-pitch starter and the bench player
// keep 100.
TEST(DrainEnergy, PlayersOffThePitchKeepTheirEnergy) {
  EngineWorld e;
  MatchLineup& l = e.Lineup(e.AddLineup(e.AddClub(), kFourFourTwo));
  e.P(l.titular[0]).emcampo = 0;
  DrainEnergy(e.w, l, 30);
  EXPECT_EQ(e.P(l.titular[0]).energia, 100);
  EXPECT_EQ(e.P(l.titular[1]).energia, 99);
  EXPECT_EQ(e.P(l.reserva[0]).energia, 100);
}

// Over 400 draws with seed 3, no red cards gives fim between 184 and 187. Each red card adds 2,
// and fim never passes 190.
TEST(SetStoppageTime, FourTicksOrSoPlusTwoPerRedCardUpTo190) {
  struct Case {
    int redsHome, redsAway, low, high;
  };
  const Case cases[] = {{0, 0, 184, 187}, {1, 0, 186, 189}, {1, 1, 188, 190}, {2, 2, 190, 190}};
  for (const Case& c : cases) {
    Rng rng(3);
    Match m{};
    m.vermelhos[0] = c.redsHome;
    m.vermelhos[1] = c.redsAway;
    int low = kMaxTicks + 1, high = 0;
    for (int i = 0; i < 400; ++i) {
      SetStoppageTime(rng, m);
      low = std::min(low, m.fim);
      high = std::max(high, m.fim);
    }
    EXPECT_EQ(low, c.low) << c.redsHome << "+" << c.redsAway;
    EXPECT_EQ(high, c.high) << c.redsHome << "+" << c.redsAway;
  }
}

// PlayTick advances m.tick before playing, so from 178 the first call plays tick 179 and leaves
// fim alone. The second call plays tick 180 and sets stoppage time, which three red cards push to
// kMaxTicks.
TEST(PlayTick, SetsStoppageTimeOnTick180) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  StartMatchDay(e.day);
  m.tick = 178;
  m.vermelhos[1] = 3;
  PlayTick(e.day, 1);
  EXPECT_EQ(m.fim, kRegularTicks);
  PlayTick(e.day, 1);
  EXPECT_EQ(m.fim, kMaxTicks);
}

// r is a random draw. A goal is discarded when r passes the threshold for the goals already
// scored, and the thresholds change after tick 91: with 4 goals, r 31 is discarded at tick 50, but
// r 80 is kept at tick 92.
TEST(GoalCapDiscards, ByGoalsAlreadyScoredAndHalf) {
  struct Case {
    int r, tick, goals;
    bool discarded;
  };
  const Case cases[] = {
      {99, 50, 1, false}, {80, 50, 2, false}, {81, 50, 2, true},  // 19 % with two goals
      {70, 50, 3, false}, {71, 50, 3, true},  {30, 50, 4, false}, {31, 50, 4, true},
      {1, 91, 5, false},  {2, 91, 5, true},   {99, 92, 3, false}, {80, 92, 4, false},
      {81, 92, 4, true},  {50, 92, 5, false}, {51, 92, 5, true},  {3, 92, 6, false},
      {4, 92, 6, true},   {1, 92, 7, false},  {2, 92, 8, true},   {0, 92, 9, false},
      {1, 150, 12, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GoalCapDiscards(c.r, c.tick, c.goals), c.discarded)
        << "r " << c.r << " tick " << c.tick << " goals " << c.goals;
  }
}

TEST(PickScorer, OwnGoalsComeFromTheBackLine) {
  EngineWorld e;
  MatchLineup& l = e.Lineup(e.AddLineup(e.AddClub(), kFourFourTwo));
  for (int i = 0; i < 500; ++i) {
    const int p = PickScorer(e.w.rng, e.w, l, ScorerMode::kOwnGoal);
    ASSERT_GT(p, 0);
    const int position = e.P(p).posicao;
    // Row 2 holds the centre-backs and full-backs; row 5 the midfield.
    EXPECT_TRUE(position == 1 || position == 2 || position == 3) << position;
  }
}

// With only the slot-7 player on the pitch, every row from -1 to kPitchZones (0 excluded) finds
// him. Once he leaves, both the zone pick and the normal scorer pick return -1.
TEST(PickPlayerInZone, FindsSomebodyWhileAnyoneIsOnThePitch) {
  EngineWorld e;
  MatchLineup& l = e.Lineup(e.AddLineup(e.AddClub(), kFourFourTwo));
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    if (slot != 6) e.P(l.titular[slot]).emcampo = 0;
  }
  for (int row = -1; row <= kPitchZones; ++row) {
    if (row == 0) continue;
    EXPECT_EQ(PickPlayerInZone(e.w.rng, e.w, l, row), l.titular[6]) << "row " << row;
  }
  e.P(l.titular[6]).emcampo = 0;
  EXPECT_EQ(PickPlayerInZone(e.w.rng, e.w, l, -1), -1);
  EXPECT_EQ(PickScorer(e.w.rng, e.w, l, ScorerMode::kNormal), -1);
}

}  // namespace
}  // namespace tornelio
