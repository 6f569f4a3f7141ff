// The knockout brackets: the box of every round's ties in the national cup
// and the continental knockout, a 32-club and a 16-club cup, the score
// texts with and without a shootout, the champion in his colours, and the
// continental screen's cups, title and menu rules.
#include <gtest/gtest.h>

#include "competitions/fixtures.h"
#include "screens/brackets/continental_bracket_model.h"
#include "screens/brackets/cup_bracket_model.h"
#include "screens_world.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// One expectation of BoxOf: the round and tie asked for, the box it should land in, and which
// shape (cup or continental) answers; name becomes the test's suffix.
struct BoxCase {
  const char* name;
  bool cup;
  int round;
  int tie;
  int box;
};

class BracketBoxes : public ::testing::TestWithParam<BoxCase> {};

// Boxes are numbered round after round with no gaps, so a tie's box is the boxes of all earlier
// rounds plus its tie number: the cup's round-4 tie 2 is 16 + 8 + 4 + 2 = 30.
TEST_P(BracketBoxes, SitEachRoundAfterThePrevious) {
  const BoxCase& c = GetParam();
  const BracketShape& shape = c.cup ? CupShape() : ContinentalShape();
  EXPECT_EQ(shape.BoxOf(c.round, c.tie), c.box);
}

// The cup runs rounds 1 to 5 with 16, 8, 4, 2 and 1 ties; the continental knockout starts at round
// 4, so its round 4 tie 1 is box 1 and its final, after 8 + 4 + 2, is box 15. Each case name must
// be a unique test name.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BracketBoxes,
    ::testing::Values(
        BoxCase{"cupFirst", true, 1, 1, 1}, BoxCase{"cupRound1Last", true, 1, 16, 16},
        BoxCase{"cupRound2First", true, 2, 1, 17}, BoxCase{"cupRound2Last", true, 2, 8, 24},
        BoxCase{"cupQuarter", true, 3, 1, 25}, BoxCase{"cupSecondSemi", true, 4, 2, 30},
        BoxCase{"cupFinal", true, 5, 1, 31}, BoxCase{"contFirst", false, 4, 1, 1},
        BoxCase{"contRound4Last", false, 4, 8, 8}, BoxCase{"contQuarter", false, 5, 1, 9},
        BoxCase{"contSecondSemi", false, 6, 2, 14}, BoxCase{"contFinal", false, 7, 1, 15}),
    [](const auto& info) { return std::string(info.param.name); });

// 16 + 8 + 4 + 2 + 1 = 31 boxes for the cup, 8 + 4 + 2 + 1 = 15 for the continental knockout.
TEST(BracketShapes, HoldThirtyOneAndFifteenBoxes) {
  EXPECT_EQ(CupShape().BoxCount(), 31);
  EXPECT_EQ(ContinentalShape().BoxCount(), 15);
  EXPECT_EQ(CupShape().TiesIn(1), 16);
  EXPECT_EQ(ContinentalShape().TiesIn(7), 1);
}

// Sets the score and marks the fixture played; penalties are left as they are.
void Play(Fixture& f, int homeGoals, int awayGoals) {
  f.homeGoals = homeGoals;
  f.awayGoals = awayGoals;
  f.played = 1;
}

// Four divisions of 10: a 32-club cup.
TEST(CupBracket, ThirtyTwoClubsFillTheFirstRoundAndWriteTheScores) {
  testing::ScreensWorld world(40, 10);
  World& w = world.w();
  const CupBracketModel model(w);
  EXPECT_EQ(model.Title(), "Tabela da Copa Brasil");
  EXPECT_FALSE(model.CountrySelectorShown());
  // A negative index means there is no round-1 cup fixture. The two legs of each tie sit next to
  // each other from here on, so first and first + 1 are tie 1 and first + 2 and first + 3 are tie
  // 2.
  const int first = FindFixture(w, 0, kEvCup, 1);
  ASSERT_GE(first, 0);
  Play(w.fixtures[first], 2, 1);
  Play(w.fixtures[first + 1], 3, 0);  // the second club at home: 0x3 from the first's view
  Play(w.fixtures[first + 2], 2, 1);
  // The shootout is set on the tie's first leg, and box 1's text below shows it.
  Play(w.fixtures[first + 3], 2, 1);  // 3-3, one away goal each: a shootout
  w.fixtures[first + 2].homePenalties = 4;
  w.fixtures[first + 2].awayPenalties = 3;
  Play(w.fixtures[first + 4], 1, 1);  // the second leg still to play

  const Bracket bracket = model.Boxes();
  ASSERT_EQ(bracket.boxes.size(), 31u);
  EXPECT_EQ(bracket.boxes[0].first.club, w.fixtures[first].homeClub);
  EXPECT_EQ(bracket.boxes[0].second.club, w.fixtures[first].awayClub);
  EXPECT_EQ(bracket.boxes[0].first.name, w.clubs[w.fixtures[first].homeClub].nome.utf8());
  // The first leg as played, then the second leg turned to the first club's view (3x0 at home
  // becomes 0x3), joined by "-".
  EXPECT_EQ(bracket.boxes[0].score, "2x1-0x3");
  // The second leg's 2x1 is turned to 1x2, and the shootout follows after ";P:".
  EXPECT_EQ(bracket.boxes[1].score, "2x1-1x2;P:4x3");
  EXPECT_EQ(bracket.boxes[2].score, "1x1");
  // Tie 4 is unplayed, so its box has no score.
  EXPECT_EQ(bracket.boxes[3].score, "");
  EXPECT_GE(bracket.boxes[15].second.club, 0);
  // Round 2 starts at box 17 (index 16), and its clubs are -1 while nothing is drawn.
  EXPECT_EQ(bracket.boxes[16].first.club, -1);  // round 2 not drawn yet
  EXPECT_EQ(bracket.champion.club, -1);
}

// One division of 20: a 16-club cup, from box 17 on.
TEST(CupBracket, SixteenClubsStartAtBoxSeventeenWithTheEntrantsSingly) {
  testing::ScreensWorld world;
  const World& w = world.w();
  // No round-1 cup fixture exists, so the cup starts at round 2.
  ASSERT_LT(FindFixture(w, 0, kEvCup, 1), 0);
  const Bracket bracket = CupBracketModel(w).Boxes();
  const BracketBox& tie1 = bracket.boxes[16];
  const BracketBox& tie8 = bracket.boxes[23];
  ASSERT_GE(tie1.first.club, 0);
  ASSERT_GE(tie8.second.club, 0);
  // The 16 round-2 entrants fill boxes 1 to 16 one each, in tie order (tie 1's first club, then
  // its second, on to tie 8's second club), with no opponent and no score.
  EXPECT_EQ(bracket.boxes[0].first.club, tie1.first.club);
  EXPECT_EQ(bracket.boxes[1].first.club, tie1.second.club);
  EXPECT_EQ(bracket.boxes[15].first.club, tie8.second.club);
  EXPECT_EQ(bracket.boxes[0].second.club, -1);
  EXPECT_EQ(bracket.boxes[0].score, "");
}

TEST(CupBracket, ThePlayedFinalShowsTheChampionInItsColours) {
  testing::ScreensWorld world;
  World& w = world.w();
  const int final = FindFixture(w, 0, kEvCup, kCupFinalRound);
  ASSERT_GE(final, 0);
  // The legs swap home and away: club 3 hosts the first, club 7 the second.
  w.fixtures[final].homeClub = w.fixtures[final + 1].awayClub = 3;
  w.fixtures[final].awayClub = w.fixtures[final + 1].homeClub = 7;
  // The low byte holds red, so 0x0000FF gives Rgb{255, 0, 0}.
  w.clubs[7].corfundo = 0x0000FF;  // red, stored as 0x00BBGGRR
  w.clubs[7].cortexto = 0xFFFFFF;
  Play(w.fixtures[final], 1, 1);
  EXPECT_EQ(CupBracketModel(w).Boxes().champion.club, -1);  // half the final
  // The aggregate is 1-1 and club 7's goal came away in the first leg, so club 7 is champion.
  Play(w.fixtures[final + 1], 0, 0);                        // 1-1, club 7 scored away
  const BracketChampion champion = CupBracketModel(w).Boxes().champion;
  EXPECT_EQ(champion.club, 7);
  EXPECT_EQ(champion.name, w.clubs[7].nome.utf8());
  EXPECT_EQ(champion.background, (Rgb{255, 0, 0}));
  EXPECT_EQ(champion.text, kWhite);
  // Box index 30 is the final, written from club 3's view.
  EXPECT_EQ(CupBracketModel(w).Boxes().boxes[30].score, "1x1-0x0");
}

// The knockout fixtures of one zone, as the continental draw lays them out.
void AddContinentalKnockout(World& w, int competition, int zone) {
  // Appends both legs of every tie from the first knockout round to the final, with no clubs yet,
  // in round, tie, leg order, so later indexes from FindFixture step through ties two fixtures at
  // a time.
  for (int round = kFirstKnockoutRound; round <= 7; ++round)
    for (int tie = 0; tie < ContinentalShape().TiesIn(round); ++tie)
      for (int leg = 1; leg <= 2; ++leg)
        AppendFixture(w, -1, -1, round, Date{0}, -1, leg, zone, competition);
}

TEST(ContinentalBracket, ListsTheCupsOfBothZonesAndFillsFifteenBoxes) {
  testing::ScreensWorld world;
  World& w = world.w();
  w.gs.continental1Enabled = 1;
  w.gs.continental2Enabled = 0;
  // With the second continental cup off, two cups are still listed.
  EXPECT_EQ(ContinentalBracketModel(w).Cups().size(), 2u);
  w.gs.continental2Enabled = 1;
  AddContinentalKnockout(w, kEvCont1, 1);
  AddContinentalKnockout(w, kEvCont1, 2);
  // quarter is the first leg of zone 2's first quarter-final; quarter + 2 is the first leg of the
  // second.
  const int quarter = FindFixture(w, 2, kEvCont1, 5);
  w.fixtures[quarter + 2].homeClub = 1;
  w.fixtures[quarter + 2].awayClub = 2;
  Play(w.fixtures[quarter + 2], 3, 0);

  ContinentalBracketModel model(w);
  ASSERT_EQ(model.Cups().size(), 4u);
  EXPECT_EQ(model.Cups()[model.SelectedCup()].name, "Libertadores");  // a Brazilian club
  EXPECT_EQ(model.Title(), "Libertadores - 2ª Fase");
  // Zone 1's box 9 stays empty: the result was set only in zone 2.
  EXPECT_EQ(model.Boxes().boxes[9].first.club, -1);
  model.SelectCup(1);
  EXPECT_EQ(model.Title(), "Liga dos Campeões - 2ª Fase");
  const Bracket bracket = model.Boxes();
  ASSERT_EQ(bracket.boxes.size(), 15u);
  // Boxes 0 to 7 are round 4 and box 8 is the first quarter-final, so box 9 is the second. Only
  // its first leg is played, so the score is "3x0".
  EXPECT_EQ(bracket.boxes[9].first.club, 1);  // the second quarter-final
  EXPECT_EQ(bracket.boxes[9].score, "3x0");
  model.SelectCup(3);
  EXPECT_EQ(model.Title(), "Liga Europa da UEFA - 2ª Fase");
}

TEST(BracketMenuEntries, FollowTheOptionsAndTheKnockoutRounds) {
  testing::ScreensWorld world;
  World& w = world.w();
  w.gs.cupEnabled = 0;
  EXPECT_FALSE(CupBracketModel::MenuEntryShown(w));
  w.gs.cupEnabled = 1;
  EXPECT_TRUE(CupBracketModel::MenuEntryShown(w));
  w.gs.continental1Enabled = 0;
  EXPECT_FALSE(ContinentalBracketModel::MenuEntryShown(w));
  w.gs.continental1Enabled = 1;
  EXPECT_TRUE(ContinentalBracketModel::MenuEntryShown(w));
  // The bracket entry is enabled only from the first knockout round on.
  w.gs.cont1Round = kFirstKnockoutRound - 1;  // the last group round
  EXPECT_FALSE(ContinentalBracketModel::MenuEntryEnabled(w));
  w.gs.cont1Round = kFirstKnockoutRound;
  EXPECT_TRUE(ContinentalBracketModel::MenuEntryEnabled(w));
}

}  // namespace
}  // namespace tornelio::screens
