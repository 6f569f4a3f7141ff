// The in-match window's rules on a game stopped in the middle of the human
// club's first match: goal lines with the running score and the half, the
// shown possession, the bench, the opponent shown read-only, what a drop
// asks for, and where a drop on the pitch lands.
#include <gtest/gtest.h>

#include "engine/match_engine.h"
#include "screens/in_match/in_match_model.h"
#include "screens_world.h"

namespace tornelio::screens {
namespace {

using Kind = InMatchChange::Kind;

constexpr int kTicks = 120;  // second half, minute 14

class InMatchTest : public ::testing::Test {
 protected:
  void SetUp() override { match_ = game_.PlayIntoMatch(kTicks); }
  World& w() { return game_.w(); }
  Match& m() { return w().jogos[match_.slot]; }
  InMatchModel Model() { return InMatchModel(w(), match_.slot, match_.side, nullptr); }
  const MatchLineup& HumanLineup() { return LineupOf(w(), m(), match_.side); }
  int Opponent() { return ClubOf(m(), match_.side == kHomeSide ? kAwaySide : kHomeSide); }

  testing::ScreensWorld game_;
  MatchInPlay match_;
};

TEST_F(InMatchTest, HeaderShowsTheMatchAsItStands) {
  m().gols[0] = 2;
  m().gols[1] = 1;
  const InMatchHeader h = Model().Header();
  EXPECT_EQ(h.names[0], w().clubs[m().mandante].nome.utf8());
  EXPECT_EQ(h.names[1], w().clubs[m().visitante].nome.utf8());
  EXPECT_EQ(h.score, "2 x 1");
  const Club& home = w().clubs[m().mandante];
  EXPECT_EQ(h.coaches[0], "Tec: " + w().coaches[home.tecnico].nome.utf8());
  EXPECT_EQ(h.stadium, m().estadio.utf8());
  EXPECT_EQ(h.clock, "14'");
  EXPECT_EQ(h.period, "2º tempo");
}

TEST_F(InMatchTest, GoalLinesCarryTheRunningScoreAndTheHalf) {
  const int home = m().mandante;
  const int away = m().visitante;
  const int homePlayer = LineupOf(w(), m(), kHomeSide).titular[0];
  const int awayPlayer = LineupOf(w(), m(), kAwaySide).titular[0];
  const std::string homeName = w().players[homePlayer].nome.utf8();
  const std::string awayName = w().players[awayPlayer].nome.utf8();
  std::erase_if(w().matchEvents, [this](const MatchEvent& e) { return e.match == match_.slot; });
  // Another match's goal stays off this window.
  w().matchEvents.push_back({kShotOnTarget, home, homePlayer, -1, 5, match_.slot + 1});
  w().matchEvents.push_back({kShotOnTarget, home, homePlayer, -1, 10, match_.slot});
  w().matchEvents.push_back({kCardShown, away, awayPlayer, kYellowCard, 60, match_.slot});
  w().matchEvents.push_back({kOwnGoal, away, awayPlayer, -1, 91, match_.slot});
  w().matchEvents.push_back({kPenaltyGoal, away, awayPlayer, -1, 100, match_.slot});
  w().matchEvents.push_back({kPassed, home, homePlayer, -1, 101, match_.slot});  // never shown

  const std::vector<ReportLine> lines = Model().Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].side, 0);
  EXPECT_EQ(lines[0].text, "1x0 - " + homeName + " - 5' - 1º");
  EXPECT_EQ(lines[0].icon, "i_gol");
  EXPECT_EQ(lines[1].side, 1);
  EXPECT_EQ(lines[1].text, awayName + " 30'");
  EXPECT_EQ(lines[1].colour, "clyellow");
  // An own goal by an away player counts for the home side.
  EXPECT_EQ(lines[2].text, "2x0 - " + awayName + " (contra) - 46' - 1º");
  EXPECT_EQ(lines[3].text, "2x1 - " + awayName + " (de penalti) - 4' - 2º");
}

TEST_F(InMatchTest, PossessionIsShownCutForTheSideBehindAndForCounterAttack) {
  struct Case {
    int goals[2];
    int ticks[2];
    int style[2];
    int shown[2];
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}, {0, 0}, {50, 50}},    // no possession yet
      {{0, 1}, {0, 0}, {2, 0}, {50, 50}},    // cuts of nothing leave nothing
      {{1, 1}, {60, 40}, {0, 0}, {60, 40}},  // level: as played
      {{0, 1}, {60, 60}, {0, 0}, {47, 53}},  // behind: 54 against 60
      {{2, 0}, {60, 60}, {0, 0}, {53, 47}},
      {{1, 1}, {60, 60}, {2, 0}, {41, 59}},   // "Contra-ataque (retranca)": 42 against 60
      {{0, 1}, {100, 60}, {2, 0}, {51, 49}},  // both cuts: 100 -> 90 -> 63
      {{0, 0}, {50, 50}, {0, 1}, {50, 50}},   // "Ataque total" changes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ticks[0] << "/" << c.ticks[1]);
    for (int side = 0; side < 2; ++side) {
      m().gols[side] = c.goals[side];
      m().posse[side] = c.ticks[side];
    }
    w().clubs[m().mandante].estilo = c.style[0];
    w().clubs[m().visitante].estilo = c.style[1];
    const std::vector<PanelStat> stats = Model().Stats();
    ASSERT_EQ(stats.size(), 5u);
    EXPECT_EQ(stats[0].name, "Posse de Bola");
    EXPECT_EQ(stats[0].home, c.shown[0]);
    EXPECT_EQ(stats[0].away, c.shown[1]);
  }
  m().faltas[1] = 7;
  const std::vector<PanelStat> stats = Model().Stats();
  EXPECT_EQ(stats[4].name, "Faltas cometidas");
  EXPECT_EQ(stats[4].away, 7);
}

TEST_F(InMatchTest, PitchShirtsStandAtTheirCodesAndTheBenchShowsOnlyFilledPlaces) {
  MatchLineup& lineup = LineupOf(w(), m(), match_.side);
  lineup.reserva[2] = -1;  // used
  lineup.reserva[4] = 0;   // never filled
  const InMatchModel model = Model();
  EXPECT_EQ(model.ShirtAt(0).player, lineup.titular[kLineupSlots - 1]);
  EXPECT_EQ(model.ShirtAt(0).code, lineup.posicao[kLineupSlots - 1]);
  EXPECT_EQ(model.ShirtAt(3).player, lineup.titular[2]);
  EXPECT_EQ(model.ShirtAt(3).energy, std::to_string(w().players[lineup.titular[2]].energia) + "%");
  for (int shirt = 0; shirt < kMatchShirts; ++shirt) {
    SCOPED_TRACE(shirt);
    const bool filled = shirt < kMatchPitchShirts || lineup.reserva[shirt - kMatchPitchShirts] > 0;
    EXPECT_EQ(model.ShirtShown(shirt), filled);
    if (shirt >= kMatchPitchShirts) {
      EXPECT_EQ(model.ShirtAt(shirt).code, 0);
    }
  }
  EXPECT_FALSE(model.ShirtShown(kMatchPitchShirts + 2));
  EXPECT_FALSE(model.ShirtShown(kMatchPitchShirts + 4));
  EXPECT_EQ(model.Title(),
            w().clubs[model.Club()].nome.utf8() + " " + FormationString(HumanLineup()));
}

TEST_F(InMatchTest, TheOpponentIsShownReadOnly) {
  InMatchModel model = Model();
  EXPECT_TRUE(model.Editable());
  const int benchPlayer = HumanLineup().reserva[0];
  model.SwitchSide();
  EXPECT_EQ(model.Club(), Opponent());
  EXPECT_FALSE(model.Editable());
  const MatchLineup& other = LineupOf(w(), m(), model.Side());
  EXPECT_EQ(model.ShirtAt(1).player, other.titular[0]);
  EXPECT_EQ(model.Style(), w().clubs[Opponent()].estilo);
  // No drop asks for a change of the opponent's lineup, nor of one's own
  // players from there.
  EXPECT_EQ(model.DropOnShirt(other.titular[0], 2), InMatchChange{});
  EXPECT_EQ(model.DropOnShirt(other.reserva[0], 2), InMatchChange{});
  EXPECT_EQ(model.DropOnShirt(benchPlayer, 2), InMatchChange{});
  EXPECT_EQ(model.DropOnPitch(other.titular[0], {0.5, 0.5}), InMatchChange{});
  model.SwitchSide();
  EXPECT_TRUE(model.Editable());
}

TEST_F(InMatchTest, DropsAskForSwapsMovesAndSubstitutions) {
  const MatchLineup& l = HumanLineup();
  const int keeper = l.titular[kLineupSlots - 1];
  const int bench1 = l.reserva[0];
  const int bench2 = l.reserva[1];
  struct Case {
    int player;
    int shirt;
    InMatchChange change;
  };
  const Case cases[] = {
      {l.titular[0], 4, {Kind::kSwap, 1, 4}},
      {keeper, 4, {Kind::kSwap, 11, 4}},  // the goalkeeper may swap
      {l.titular[4], 0, {Kind::kSwap, 5, 11}},
      {bench2, 3, {Kind::kSubstitute, 3, 2}},                        // bench onto the pitch
      {l.titular[2], kMatchPitchShirts, {Kind::kSubstitute, 3, 1}},  // and the other way
      {keeper, kMatchPitchShirts + 1, {Kind::kSubstitute, 11, 2}},
      {bench1, kMatchPitchShirts + 1, {}},  // bench to bench
      {l.titular[0], 1, {}},                // onto itself
      {0, 1, {}},
  };
  const InMatchModel model = Model();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "player " << c.player << " on shirt " << c.shirt);
    EXPECT_EQ(model.DropOnShirt(c.player, c.shirt), c.change);
  }
  EXPECT_EQ(model.DropOnPitch(l.titular[6], PitchPointOf(23)), (InMatchChange{Kind::kMove, 7, 23}));
  // The goalkeeper stays in goal; a bench player comes on only for another.
  EXPECT_EQ(model.DropOnPitch(keeper, PitchPointOf(23)), InMatchChange{});
  EXPECT_EQ(model.DropOnPitch(bench1, PitchPointOf(23)), InMatchChange{});
}

TEST(PitchDropAreas, EachPointLandsOnTheCodeOfItsArea) {
  for (int code = 1; code <= 25; ++code)
    EXPECT_EQ(CodeAt(PitchPointOf(code)), code) << code;
  struct Case {
    PitchPoint point;
    int code;
  };
  const Case cases[] = {
      {{0.50, 1.00}, 1},                       // the own goal line
      {{0.00, 0.50}, 10},                      // the left touchline at halfway
      {{1.00, 0.50}, 17}, {{0.50, 0.00}, 23},  // the opponents' goal line
      {{0.00, 0.00}, 18},                      // corners
      {{1.00, 0.00}, 25}, {{0.00, 1.00}, 2},
      {{1.00, 1.00}, 9},  {{0.50, 0.50}, 15},  // the centre spot, nearer the attacking midfielder
      {{0.52, 0.58}, 12},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CodeAt(c.point), c.code) << c.point.x << "," << c.point.y;
}

// A player sent off stays in his slot until a substitute comes: his shirt
// says he is off the pitch; the others do not.
TEST_F(InMatchTest, ASentOffPlayersShirtIsMarkedOffThePitch) {
  MatchLineup& lineup = LineupOf(w(), m(), match_.side);
  const int player = lineup.titular[4];  // shirt 5
  SendOff(w(), lineup, player);
  const InMatchModel model = Model();
  for (int shirt = 0; shirt < kMatchPitchShirts; ++shirt)
    EXPECT_EQ(model.ShirtAt(shirt).offPitch, model.ShirtAt(shirt).player == player) << shirt;
}

}  // namespace
}  // namespace tornelio::screens
