// The round-results screen after a played day, and its rules on days built
// by hand: selector defaults, group rows and the "Classificação" button.
#include "screens/round_results/round_results_model.h"

#include <gtest/gtest.h>

#include "screens_world.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// Checks RoundResultsModel on a real league day and on days built by hand from MatchReport
// entries. The model picks a competition item from the reports filed for today, and a group too on
// state and continental days. It builds group-heading rows, each followed by one row per report,
// and OpeningRow picks the row the panel opens on. HandMadeDay files reports straight into
// relatorios and sets gs.phase, so each test controls which competitions and groups played. In the
// standings test only gs.phase changes between cases.
TEST(RoundResultsModel, AfterALeagueDayListsTheDivisionsMatchesWithTheHumanOne) {
  testing::ScreensWorld game;
  game.PlayToResults(kEvLeague);
  const RoundResultsModel model(game.w());
  EXPECT_EQ(model.Selector(), ResultsSelector::kCountry);
  EXPECT_FALSE(model.SelectorShown());  // one country
  EXPECT_EQ(model.Heading(), "Campeonato Brasil - 1ª rodada");
  const std::vector<ResultRow> rows = model.Rows();
  ASSERT_EQ(rows.size(), 11u);  // the division's row and its ten games
  EXPECT_TRUE(rows[0].groupRow);
  EXPECT_EQ(rows[0].text, "1ª divisão");
  int human = -1;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_FALSE(rows[i].groupRow);
    const MatchReport& r = game.w().relatorios[rows[i].report];
    // On this screen the score has no spaces: the report's gols for home, then for away.
    EXPECT_EQ(rows[i].score, std::to_string(r.gols[0]) + "x" + std::to_string(r.gols[1]));
    const bool plays = rows[i].home == game.human() || rows[i].away == game.human();
    // Keeps the first row whose game includes the human club; that is the row OpeningRow must
    // return.
    if (plays && human < 0) human = static_cast<int>(i);
  }
  ASSERT_GT(human, 0);
  EXPECT_EQ(model.OpeningRow(rows), human) << "the panel opens on the human club's game";
  // A list holding only a group row has no game to open, so the result is -1.
  EXPECT_EQ(model.OpeningRow({rows[0]}), -1);
}

class HandMadeDay : public ::testing::Test {
 protected:
  World& w() { return game_.w(); }

  // Each report is dated Today with round 1. It also sets gs.phase, so the phase of the last
  // report filed becomes the day's phase.
  void FileReport(int phase, int group, int home, int away) {
    MatchReport r{};
    r.mandante = home;
    r.visitante = away;
    r.phase = phase;
    r.group = group;
    r.round = 1;
    r.date = Today(w());
    w().relatorios.push_back(r);
    w().gs.phase = phase;
  }

  // Returns the n-th club, counting from 0, whose humano flag is clear, or -1 when there are
  // fewer. The tests pass distinct values of n so that no club plays twice.
  int ComputerClub(int n) {
    int seen = 0;
    for (int c = 0; c < static_cast<int>(w().clubs.size()); ++c)
      if (!w().clubs[c].humano && seen++ == n) return c;
    return -1;
  }

  testing::ScreensWorld game_;
};

TEST_F(HandMadeDay, StateSelectorPrefersTheHumanStateThenTheLastShown) {
  constexpr int kPaulista = 25, kCarioca = 18, kGaucho = 22;
  // Three states play on this day, none of them with the human club.
  FileReport(kEvState, kPaulista, ComputerClub(0), ComputerClub(1));
  FileReport(kEvState, kCarioca, ComputerClub(2), ComputerClub(3));
  FileReport(kEvState, kGaucho, ComputerClub(4), ComputerClub(5));
  // The second argument is the group shown last time; with no human game it is kept as long as
  // that group played today.
  RoundResultsModel shownBefore(w(), kGaucho);
  EXPECT_TRUE(shownBefore.SelectorShown());
  EXPECT_EQ(shownBefore.SelectedGroup(), kGaucho);
  EXPECT_EQ(shownBefore.Heading(), "Campeonato Gaúcho");
  EXPECT_EQ(RoundResultsModel(w()).SelectedGroup(), kPaulista);  // the first that played

  // Once the human club plays in kPaulista, that state is chosen over the remembered kGaucho.
  FileReport(kEvState, kPaulista, game_.human(), ComputerClub(6));
  RoundResultsModel human(w(), kGaucho);
  EXPECT_EQ(human.SelectedGroup(), kPaulista);
  EXPECT_EQ(human.Rows().size(), 2u);
}

TEST_F(HandMadeDay, ContinentalGroupStageRowsNameTheGroupsOfEachZone) {
  // Every group slot is cleared to -1 first, so only the four clubs placed below belong to any
  // group.
  for (auto* groups : {&w().gs.libertadoresGroups, &w().gs.championsGroups})
    for (auto& group : *groups)
      std::fill(std::begin(group), std::end(group), -1);
  const int a = ComputerClub(0), b = ComputerClub(1), c = ComputerClub(2), d = ComputerClub(3);
  // Libertadores group index 2 shows as "Grupo 3", while Champions group index 1 shows as "Grupo
  // B". One zone names its groups by number from 1, the other by letter.
  w().gs.libertadoresGroups[2][0] = a;
  w().gs.libertadoresGroups[2][1] = b;
  w().gs.championsGroups[1][0] = c;
  w().gs.championsGroups[1][1] = d;
  // Both reports are kEvCont1; the group field, 0 or 1, sends them to the first and second items.
  FileReport(kEvCont1, 0, a, b);
  FileReport(kEvCont1, 1, c, d);
  RoundResultsModel model(w());
  ASSERT_EQ(model.Items().size(), 2u);
  EXPECT_EQ(model.Items()[0].name, "Libertadores");
  EXPECT_EQ(model.Items()[1].name, "Liga Campeões");
  EXPECT_EQ(model.Heading(), "Taça libertadores");
  EXPECT_EQ(model.Rows()[0].text, "Grupo 3");
  model.Select(1);
  EXPECT_EQ(model.Heading(), "Liga dos Campeões");
  EXPECT_EQ(model.Rows()[0].text, "Grupo B");
  // Rows reads relatorios on every call, so raising the selected report's round after construction
  // drops the group heading and leaves a single row.
  w().relatorios[1].round = 7;  // the round of 16: no groups any more
  EXPECT_EQ(model.Rows().size(), 1u);
}

TEST_F(HandMadeDay, StandingsButtonShowsOnDaysWithATable) {
  const struct {
    int phase;
    bool shown;
  } cases[] = {{kEvFriendly, false}, {kEvLeague, true},   {kEvCup, false},
               {kEvState, true},     {kEvCont1, true},    {kEvClubWorld, false},
               {kEvCont2, true},     {kEvWorldCup, true}, {kEvCopaAmerica, true},
               {kEvEuro, true},      {kEvSuperCup, false}};
  for (const auto& c : cases) {
    // SCOPED_TRACE tags any failure with the phase being checked.
    SCOPED_TRACE(c.phase);
    // No reports are filed here; only gs.phase changes from case to case.
    w().gs.phase = c.phase;
    EXPECT_EQ(RoundResultsModel(w()).StandingsShown(), c.shown);
  }
}

}  // namespace
}  // namespace tornelio::screens
