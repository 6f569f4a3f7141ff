// The top-scorers screen: the "Ver:" entries a game plays, the country and
// state lists, the order of the scorers, and the best scorers of the whole
// game cut to 100 rows until "clique aqui".
#include "screens/scorers/scorers_model.h"

#include <gtest/gtest.h>

#include "history_world.h"

namespace tornelio::screens {
namespace {

// Checks ScorersModel on a HistoryWorld with the coach in Brazil and more than one league country.
// It covers which "Ver:" entries the picker lists, when the country and state lists show, how
// season scorers are ordered, and how the all-time list is cut. Rows come from w.seasonGoals and
// w.seasonGames, which the fixture's Goals and Games helpers append to. The current picker entry
// and country decide which rows come back. ShowAll lifts the 100-row cut until an entry is chosen
// again.
class ScorersModelTest : public testing::HistoryWorld {
 protected:
  // Finds an entry by its text; a missing text fails the test but still returns 0 so the test can
  // go on.
  int EntryOf(const ScorersModel& m, const std::string& text) {
    const auto& entries = m.Picker().Entries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
      if (entries[i].text == text) return i;
    ADD_FAILURE() << "no entry " << text;
    return 0;
  }
  void Goals(int player, int goals, int competition, int club) {
    w.seasonGoals.push_back({player, goals, competition, club});
  }
  void Games(int player, int games, int competition) {
    // The last field is fixed at 1 here, while Goals lets the test choose it.
    w.seasonGames.push_back({player, games, competition, 1});
  }
};

TEST_F(ScorersModelTest, ListsOnlyThePlayedEntriesAndOpensOnTheCoachsCountryAndState) {
  const ScorersModel m(w);
  std::vector<std::string> texts;
  for (const CompetitionChoice& c : m.Picker().Entries())
    texts.push_back(c.text);
  // Only entries the game plays are listed, and "Melhores de Sempre" comes last.
  EXPECT_EQ(texts, (std::vector<std::string>{"Nacional - 1ª divisão", "Nacional - 2ª divisão",
                                             "Copa", "Estadual", "Libertadores", "Liga Campeões",
                                             "Melhores de Sempre"}));
  EXPECT_EQ(m.Picker().Countries()[m.Picker().SelectedCountry()].name, "Brasil");
  EXPECT_EQ(m.Picker().States()[m.Picker().SelectedState()].name, "Rio Grande Sul");
}

TEST_F(ScorersModelTest, ShowsTheCountryListForNationalEntriesOnlyAndTheStateListForEstadual) {
  ScorersModel m(w);
  struct Case {
    const char* entry;
    bool countries;
    bool states;
  };
  for (const Case& c : {Case{"Nacional - 1ª divisão", true, false}, Case{"Copa", true, false},
                        Case{"Estadual", false, true}, Case{"Libertadores", false, false},
                        Case{"Melhores de Sempre", false, false}}) {
    m.SelectEntry(EntryOf(m, c.entry));
    EXPECT_EQ(m.Picker().CountriesShown(), c.countries) << c.entry;
    EXPECT_EQ(m.Picker().StatesShown(), c.states) << c.entry;
  }
  // Dropping the last league leaves one country, and with one country the country list is hidden
  // even for national entries.
  w.countryLeagues.pop_back();
  ScorersModel oneCountry(w);
  EXPECT_FALSE(oneCountry.Picker().CountriesShown());
}

TEST_F(ScorersModelTest, OrdersScorersByGoalsThenFewestGamesInTheChosenCompetition) {
  // Players 2 and 3 tie on 7 goals. Player 3 played 10 games against player 2's 12, so the fewer
  // games rank first, and player 1, with 5 goals, is third.
  Goals(1, 5, 1, 1);
  Goals(2, 7, 1, 0);
  Goals(3, 7, 1, 1);
  Games(1, 9, 1);
  Games(2, 12, 1);
  Games(3, 10, 1);
  Goals(1, 3, 8, 2);  // the Portuguese first division
  ScorersModel m(w);
  EXPECT_EQ(m.Headers(), (std::vector<std::string>{"", "Jogador", "Clube", "Gols", "Jogos"}));
  const std::vector<ScorerLine> rows = m.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].position, "1º");
  EXPECT_EQ(rows[0].name, "Fernandão");
  EXPECT_EQ(rows[1].name, "Tinga");
  EXPECT_EQ(rows[1].club, "Grêmio");
  EXPECT_EQ(rows[1].games, 12);
  EXPECT_EQ(rows[2].position, "3º");

  // Choosing country 1 switches the first division to that country's league, whose only scorer is
  // player 1 with 3 goals.
  m.Picker().SelectCountry(1);
  ASSERT_EQ(m.Rows().size(), 1u);
  EXPECT_EQ(m.Rows()[0].club, "Porto");
  m.SelectEntry(EntryOf(m, "Nacional - 2ª divisão"));
  EXPECT_TRUE(m.Rows().empty()) << "Portugal has no second division here";
}

TEST_F(ScorersModelTest, BestScorersOfTheGameAreCutToAHundredUntilTheLinkIsClicked) {
  // Player i scores 200 - i, so Jogador 0 leads with 200 and the last added has 100. The -1 in the
  // second argument gives Jogador 0 the club text "Aposentado".
  for (int i = 0; i < 101; ++i)
    AddPlayer("Jogador " + std::to_string(i), i == 0 ? -1 : 0, 200 - i, 10);
  // With 500 goals he would top the list, but he is expected to be left out, which leaves 101
  // eligible players, one more than the cut.
  AddPlayer("Da seleção", 3, 500, 10);
  ScorersModel m(w);
  const int allTime = EntryOf(m, "Melhores de Sempre");
  m.SelectEntry(allTime);
  EXPECT_EQ(m.Headers()[3], "Total Gols ");
  EXPECT_EQ(m.Headers()[4], "Total Jogos");
  std::vector<ScorerLine> rows = m.Rows();
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows[0].name, "Jogador 0") << "a national team's player is left out";
  EXPECT_EQ(rows[0].club, "Aposentado");
  EXPECT_EQ(rows[0].goals, 200);
  EXPECT_TRUE(m.NoteShown());

  // ShowAll lifts the cut and hides the note.
  m.ShowAll();
  EXPECT_EQ(m.Rows().size(), 101u);
  EXPECT_FALSE(m.NoteShown());

  // Leaving the entry and choosing it again restores the cut.
  m.SelectEntry(0);
  EXPECT_FALSE(m.NoteShown());
  m.SelectEntry(allTime);
  EXPECT_EQ(m.Rows().size(), 100u) << "choosing again cuts the list again";
  EXPECT_TRUE(m.NoteShown());
}

TEST_F(ScorersModelTest, AHundredBestScorersOrFewerNeedNoNote) {
  // Exactly 100 eligible players fill the list without a cut, so the note only appears past 100.
  for (int i = 0; i < 100; ++i)
    AddPlayer("Jogador " + std::to_string(i), 0, 50, 10);
  ScorersModel m(w);
  m.SelectEntry(EntryOf(m, "Melhores de Sempre"));
  EXPECT_EQ(m.Rows().size(), 100u);
  EXPECT_FALSE(m.NoteShown());
}

}  // namespace
}  // namespace tornelio::screens
