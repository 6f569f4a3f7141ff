// The competition buttons of the table and round screens: which show for
// which game, the continental groups and state levels ranked by the table
// rule, and the round screen's group fixtures of the chosen competition.
#include <gtest/gtest.h>

#include "competition_groups_world.h"
#include "screens/rounds/round_model.h"
#include "screens/tables/table_model.h"

namespace tornelio::screens {
namespace {

// Texts collects the buttons' labels in order for comparison.
std::vector<std::string> Texts(const std::vector<CompetitionButton>& buttons) {
  std::vector<std::string> texts;
  for (const CompetitionButton& b : buttons)
    texts.push_back(b.text);
  return texts;
}

// The first cup adds both continental buttons. The second cup is shown only alongside the first,
// and the table names the European second cup "Liga Europa" where the round screen says "Copa
// UEFA".
TEST(CompetitionButtons, ShowOnlyThePlayedCompetitions) {
  using Texts_ = std::vector<std::string>;
  const struct {
    const char* name;
    bool states, cup1, cup2;
    Texts_ table;
    Texts_ round;
  } cases[] = {
      {"leagueOnly", false, false, false, {"Nacional"}, {"Nacional"}},
      {"states", true, false, false, {"Nacional", "Estadual"}, {"Nacional", "Estadual"}},
      {"firstCup",
       false,
       true,
       false,
       {"Nacional", "Libertadores", "Liga Campeões"},
       {"Nacional", "Libertadores", "Liga Campeões"}},
      {"secondCupAloneIsNotPlayed", false, false, true, {"Nacional"}, {"Nacional"}},
      {"everything",
       true,
       true,
       true,
       {"Nacional", "Estadual", "Libertadores", "Sul-Americana", "Liga Campeões", "Liga Europa"},
       {"Nacional", "Estadual", "Libertadores", "Sul-Americana", "Liga Campeões", "Copa UEFA"}},
  };
  for (const auto& c : cases) {
    // GameState is value-initialized, so only the three flags set here differ between cases.
    GameState gs{};
    gs.stateChampsEnabled = c.states;
    gs.continental1Enabled = c.cup1;
    gs.continental2Enabled = c.cup2;
    EXPECT_EQ(Texts(TableCompetitionButtons(gs)), c.table) << c.name;
    EXPECT_EQ(Texts(RoundCompetitionButtons(gs)), c.round) << c.name;
  }
}

class CompetitionTables : public ::testing::Test {
 protected:
  testing::CompetitionGroupsWorld world_;
};

// Selecting a competition that is not played leaves the national one chosen. No groups are listed
// and the knockout button stays hidden.
TEST_F(CompetitionTables, ACompetitionNotPlayedCannotBeChosen) {
  TableModel table(world_.w());
  table.SelectCompetition(ShownCompetition::kLibertadores);
  EXPECT_EQ(table.Competition(), ShownCompetition::kNational);
  EXPECT_TRUE(table.Groups().empty());
  RoundModel rounds(world_.w());
  rounds.SelectCompetition(ShownCompetition::kState);
  EXPECT_EQ(rounds.Competition(), ShownCompetition::kNational);
  EXPECT_FALSE(rounds.KnockoutButtonShown());
}

TEST_F(CompetitionTables, ContinentalGroupsBeforeTheDrawSayNotDrawn) {
  World& w = world_.w();
  w.gs.continental1Enabled = 1;
  // A new game's groups hold zeros, not a club drawn into them.
  std::fill(&w.gs.libertadoresGroups[0][0],
            &w.gs.libertadoresGroups[0][0] + kContinentalGroups * kContinentalGroupSize, 0);
  // Groups still holding zeros add the not-drawn note to the heading, and all eight groups are
  // listed, each with no rows.
  TableModel model(w);
  model.SelectCompetition(ShownCompetition::kLibertadores);
  EXPECT_EQ(model.Heading(), "Libertadores (grupos ainda não sorteados)");
  const std::vector<GroupTable> groups = model.Groups();
  ASSERT_EQ(groups.size(), 8u);
  EXPECT_EQ(groups[0].heading, "Grupo 1");
  EXPECT_EQ(groups[7].heading, "Grupo 8");
  EXPECT_TRUE(groups[0].rows.empty());
}

TEST_F(CompetitionTables, ContinentalGroupsRankByTheTableRule) {
  world_.DrawLibertadores();
  // In group 1, club 0 has 7 points from 2 wins and leads the clubs with 7 points from 1 win
  // despite a -1 difference. Club 3 is +9, then club 1 is +8 with 9 goals and club 2 is +8 with 8
  // goals, hence the order 0, 3, 1, 2.
  world_.Stats(0, kEvCont1, 7, 2, 3, 4);  // more wins beats a better goal difference
  world_.Stats(1, kEvCont1, 7, 1, 9, 1);  // equal goal difference: more goals scored
  world_.Stats(2, kEvCont1, 7, 1, 8, 0);
  world_.Stats(3, kEvCont1, 7, 1, 10, 1);     // equal points and wins: goal difference
  world_.Stats(4, kEvLeague, 30, 10, 20, 0);  // league points do not count in the group
  world_.Stats(5, kEvCont1, 1, 0, 1, 2);
  TableModel model(world_.w());
  model.SelectCompetition(ShownCompetition::kLibertadores);
  EXPECT_EQ(model.Heading(), "Libertadores");
  const std::vector<GroupTable> groups = model.Groups();
  ASSERT_EQ(groups.size(), 8u);
  ASSERT_EQ(groups[0].rows.size(), 4u);
  const int expected[] = {0, 3, 1, 2};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(groups[0].rows[i].club, expected[i]) << "row " << i;
  // Club 0's row ends with goals for 3, goals against 4 and difference -1.
  EXPECT_EQ(groups[0].rows[0].values, (std::vector<int>{7, 6, 2, 1, 3, 3, 4, -1}));
  EXPECT_EQ(groups[0].rows[1].kind, RowKind::kFirstCup) << "the top two go through";
  EXPECT_EQ(groups[0].rows[2].kind, RowKind::kNormal);
  // Club 5 leads group 2 because club 4's figures are league figures only.
  EXPECT_EQ(groups[1].rows[0].club, 5);
  EXPECT_TRUE(groups[2].rows.empty());

  // The Champions League has no drawn clubs in this world, so its heading carries the not-drawn
  // note.
  model.SelectCompetition(ShownCompetition::kChampions);
  EXPECT_EQ(model.Heading(), "Liga dos Campeões (grupos ainda não sorteados)");
}

// Club 11 (9 for, 3 against, +6) ranks above club 9 (8 for, 3 against, +5) on equal points and
// wins. Only the state statistics are read.
TEST_F(CompetitionTables, StateLevelsRankOnTheStateStatistics) {
  world_.PlayPaulista();
  world_.w().gs.humanClubs[0] = 9;
  world_.Stats(9, kEvState, 10, 3, 8, 3);
  world_.Stats(11, kEvState, 10, 3, 9, 3);
  TableModel model(world_.w());
  ASSERT_EQ(model.States().size(), 1u);
  EXPECT_EQ(model.States()[0].name, "Paulista");
  model.SelectCompetition(ShownCompetition::kState);
  EXPECT_EQ(model.Heading(), "Campeonato Paulista");
  const std::vector<GroupTable> levels = model.Groups();
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].heading, "1ª divisão");
  ASSERT_EQ(levels[0].rows.size(), 6u);
  EXPECT_EQ(levels[0].rows[0].club, 11);
  EXPECT_EQ(levels[0].rows[1].club, 9);
  // The second row is still marked kFirstCup while the third is normal, so the mark covers the top
  // two.
  EXPECT_EQ(levels[0].rows[1].kind, RowKind::kFirstCup) << "the top two play the final";
  EXPECT_EQ(levels[0].rows[2].kind, RowKind::kNormal);
}

// The European-zone game and the knockout game are left out of the selector. That leaves round 1
// and round 2 of the first turn and round 1 of the second.
TEST_F(CompetitionTables, RoundsOfAContinentalCupListItsZonesGroupGames) {
  world_.DrawLibertadores();
  const int first = world_.Game(0, 1, kEvCont1, 1, 1, 1);
  world_.Game(4, 5, kEvCont1, 1, 1, 1);
  world_.Game(2, 3, kEvCont1, 1, 1, 1);
  world_.Game(1, 2, kEvCont1, 1, 2, 1);
  world_.Game(0, 3, kEvCont1, 1, 1, 2);
  world_.Game(8, 9, kEvCont1, 2, 1, 1);  // the European zone
  world_.Game(0, 4, kEvCont1, 1, 4, 1);  // the knockout
  world_.w().fixtures[first].played = 1;
  RoundModel model(world_.w());
  model.SelectCompetition(ShownCompetition::kLibertadores);
  EXPECT_TRUE(model.KnockoutButtonShown());
  EXPECT_EQ(model.SelectorItems(),
            (std::vector<std::string>{"1ª rodada - 1º turno", "2ª rodada - 1º turno",
                                      "1ª rodada - 2º turno"}));
  // The first round stays selected while any of its games is unplayed, even though its first
  // fixture is played.
  EXPECT_EQ(model.Selected(), 0) << "a game of the first round is still to play";
  const std::vector<RoundRow> rows = model.Rows();
  // The first round lists a "Grupo 1" heading before clubs 0 and 2's games and a "Grupo 2" heading
  // before club 4's game, giving five rows.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].text, "Grupo 1");
  EXPECT_EQ(rows[1].fixture, first);
  EXPECT_EQ(rows[2].home, 2);
  EXPECT_EQ(rows[3].text, "Grupo 2");
  EXPECT_EQ(rows[4].home, 4);

  model.SelectCompetition(ShownCompetition::kNational);
  EXPECT_FALSE(model.KnockoutButtonShown());
  // Returning to the national competition hides the knockout button and empties the selector.
  EXPECT_TRUE(model.SelectorItems().empty()) << "no league fixtures in this world";
}

TEST_F(CompetitionTables, RoundsOfTheStatesGroupByStateAndLevelWithoutTheFinals) {
  world_.PlayPaulista();
  world_.Game(6, 7, kEvState, testing::kPaulista, 1, 1);
  world_.Game(8, 9, kEvState, testing::kPaulista, 5, 2);
  world_.Game(6, 7, kEvState, testing::kPaulista, 8, 1);  // the final
  RoundModel model(world_.w());
  model.SelectCompetition(ShownCompetition::kState);
  // The round-8 final is left out, so the selector lists only the first and fifth rounds.
  EXPECT_EQ(model.SelectorItems(),
            (std::vector<std::string>{"1ª rodada - 1º turno", "5ª rodada - 2º turno"}));
  const std::vector<RoundRow> rows = model.Rows();
  ASSERT_EQ(rows.size(), 2u);
  // The round's rows open with a division row naming the state and level, followed by its games.
  EXPECT_TRUE(rows[0].divisionRow);
  EXPECT_EQ(rows[0].text, "Paulista - 1ª divisão");
  EXPECT_EQ(rows[1].home, 6);
}

}  // namespace
}  // namespace tornelio::screens
