// The round screen's model on a new game and after its first league day:
// selector order, bounds of "<" and ">", score texts and division rows.
#include "screens/rounds/round_model.h"

#include <gtest/gtest.h>

#include "screens_world.h"
#include "world/event_codes.h"
#include "world/money_format.h"

namespace tornelio::screens {
namespace {

// Checks RoundModel, which lists a league's rounds for both turns in a selector and turns the
// selected round's fixtures into rows under division headings. On a fresh ScreensWorld the first
// round is selected and scores are the bare "x". After PlayToResults the next round to play is
// selected, and Previous reaches the played round with its scores, crowd and receipts. A fully
// played league opens on its last round. Previous, Next and Select move the selection and stop at
// the ends, and Rows reads the current selection.
TEST(RoundModel, HeadingNamesRoundAndTurn) {
  const struct {
    LeagueRound round;
    const char* text;
  } cases[] = {
      {{1, 1}, "1ª rodada - 1º turno"},
      {{3, 1}, "3ª rodada - 1º turno"},
      {{19, 2}, "19ª rodada - 2º turno"},
  };
  // RoundHeading builds the text from the round number and the turn alone, with the ordinal marks
  // ª and º.
  for (const auto& c : cases)
    EXPECT_EQ(RoundHeading(c.round), c.text);
}

TEST(RoundModel, SelectorHoldsBothTurnsInOrderAndBoundsTheArrows) {
  testing::ScreensWorld game;
  RoundModel model(game.w());
  const std::vector<std::string> items = model.SelectorItems();
  ASSERT_EQ(items.size(), 38u);  // 19 rounds of a 20-club division, twice
  // The index is (turn - 1) * 19 + (round - 1), so the second turn's first round sits at 19 and
  // its last round at 37.
  EXPECT_EQ(items[0], "1ª rodada - 1º turno");
  EXPECT_EQ(items[18], "19ª rodada - 1º turno");
  EXPECT_EQ(items[19], "1ª rodada - 2º turno");
  EXPECT_EQ(items[37], "19ª rodada - 2º turno");

  EXPECT_EQ(model.Selected(), 0) << "nothing played: the first round shows";
  EXPECT_FALSE(model.PreviousEnabled());
  EXPECT_TRUE(model.NextEnabled());
  // Previous at index 0 leaves the selection at 0 instead of wrapping to 37.
  model.Previous();
  EXPECT_EQ(model.Selected(), 0);
  model.Next();
  EXPECT_EQ(model.Heading(), "2ª rodada - 1º turno");
  EXPECT_TRUE(model.PreviousEnabled());

  // Select jumps straight to an index; at 37, the last one, Next is disabled and a call to it
  // changes nothing.
  model.Select(37);
  EXPECT_FALSE(model.NextEnabled());
  model.Next();
  EXPECT_EQ(model.Selected(), 37);
  model.Select(38);
  EXPECT_EQ(model.Selected(), 37) << "a round outside the selector is refused";
}

TEST(RoundModel, UnplayedRoundShowsBareScores) {
  testing::ScreensWorld game;
  const RoundModel model(game.w());
  const std::vector<RoundRow> rows = model.Rows();
  ASSERT_EQ(rows.size(), 11u);  // the division's row and its ten games
  EXPECT_TRUE(rows[0].divisionRow);
  EXPECT_EQ(rows[0].text, "1ª divisão");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_FALSE(rows[i].played);
    // Unplayed fixtures show the bare "x" and leave attendance and receipts as empty strings
    // rather than zeros.
    EXPECT_EQ(rows[i].score, "x");
    EXPECT_TRUE(rows[i].attendance.empty());
    EXPECT_TRUE(rows[i].receipts.empty());
  }
}

TEST(RoundModel, PlayedRoundShowsScoresCrowdAndReceipts) {
  testing::ScreensWorld game;
  // Plays up to the results screen of the first league day, so round 1 has been played and round 2
  // is next.
  game.PlayToResults(kEvLeague);
  RoundModel model(game.w());
  EXPECT_EQ(model.Heading(), "2ª rodada - 1º turno") << "the next round to play shows first";
  // Previous steps back from round 2 to the played round 1.
  model.Previous();
  const std::vector<RoundRow> rows = model.Rows();
  ASSERT_EQ(rows.size(), 11u);
  bool human = false;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const Fixture& f = game.w().fixtures[rows[i].fixture];
    ASSERT_TRUE(rows[i].played);
    // Scores here have spaces around the x, unlike the "1x0" form of the round-results screen.
    EXPECT_EQ(rows[i].score, std::to_string(f.homeGoals) + " x " + std::to_string(f.awayGoals));
    EXPECT_EQ(rows[i].homeName, game.w().clubs[f.homeClub].nome.utf8());
    // Attendance is grouped like money and receipts are written in words; both come from the
    // fixture the row points to.
    EXPECT_EQ(rows[i].attendance, FormatMoneyGrouped(f.attendance));
    EXPECT_EQ(rows[i].receipts, FormatMoneyWords(f.gateReceipts));
    EXPECT_GT(f.attendance, 0);
    human = human || rows[i].home == game.human() || rows[i].away == game.human();
  }
  // The human club plays in the first round, so at least one of the ten rows must name it.
  EXPECT_TRUE(human);
}

TEST(RoundModel, FinishedLeagueShowsItsLastRound) {
  testing::ScreensWorld game;
  // Marking every league fixture played by hand, without playing any, is enough for the model to
  // open on the last round.
  for (Fixture& f : game.w().fixtures)
    if (f.competition == kEvLeague) f.played = 1;
  const RoundModel model(game.w());
  EXPECT_EQ(model.Selected(), 37);
  EXPECT_EQ(model.Heading(), "19ª rodada - 2º turno");
}

TEST(RoundModel, TenClubDivisionsGroupUnderTheirDivisionRows) {
  // format 10 builds divisions of ten clubs, and the human club is "Bra 25".
  testing::ScreensWorld game(50, 10, "Bra 25");
  const RoundModel model(game.w());
  EXPECT_EQ(model.SelectorItems().size(), 18u);  // 9 rounds a turn
  const std::vector<RoundRow> rows = model.Rows();
  ASSERT_EQ(rows.size(), 24u);  // four divisions of five games
  for (int d = 0; d < 4; ++d) {
    // Each division takes six rows, its heading and then five games, so division d starts at row d
    // * 6: 0, 6, 12 and 18.
    const RoundRow& header = rows[d * 6];
    EXPECT_TRUE(header.divisionRow);
    EXPECT_EQ(header.text, std::to_string(d + 1) + "ª divisão");
    for (int g = 1; g <= 5; ++g) {
      const RoundRow& row = rows[d * 6 + g];
      ASSERT_FALSE(row.divisionRow);
      // Both clubs of every game belong to the heading's division; divisao counts from 1.
      EXPECT_EQ(game.w().clubs[row.home].divisao, d + 1);
      EXPECT_EQ(game.w().clubs[row.away].divisao, d + 1);
    }
  }
}

}  // namespace
}  // namespace tornelio::screens
