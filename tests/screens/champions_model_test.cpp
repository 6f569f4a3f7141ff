// The champions screen: one line per season with the champion, the
// runner-up and the top scorer, "Nacional" gathering every division, and
// the entries a game plays.
#include "screens/champions/champions_model.h"

#include <gtest/gtest.h>

#include "history_world.h"

namespace tornelio::screens {
namespace {

// Place appends one champions row: season, competition, club, place, and -1 in the last field.
class ChampionsModelTest : public testing::HistoryWorld {
 protected:
  void Place(int season, int competition, int club, int place) {
    w.champions.push_back({season, competition, club, place, -1});
  }
  // Finds a picker entry by its text. When it is missing the test fails, and 0 is returned so the
  // test can go on.
  int EntryOf(const ChampionsModel& m, const std::string& text) {
    const auto& entries = m.Picker().Entries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
      if (entries[i].text == text) return i;
    ADD_FAILURE() << "no entry " << text;
    return 0;
  }
};

TEST_F(ChampionsModelTest, ListsThePlayedEntries) {
  const ChampionsModel m(w);
  std::vector<std::string> texts;
  for (const CompetitionChoice& c : m.Picker().Entries())
    texts.push_back(c.text);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Nacional", "Nacional - 1ª divisão", "Nacional - 2ª divisão",
                                      "Copa", "Estadual", "Libertadores", "Liga dos Campeões"}));
  EXPECT_EQ(ChampionsModel::Headers(),
            (std::vector<std::string>{"Ano", "Campeão", "Vice-Campeão", "Artilheiro"}));
}

// Rows are pushed newest season first; the screen turns them around. Only season 1 has a top
// scorer, so season 2's scorer text is empty.
TEST_F(ChampionsModelTest, OneLinePerSeasonOldestFirstWithTheTopScorer) {
  Place(2, 1, 1, 1);
  Place(2, 1, 0, 2);
  Place(1, 1, 0, 1);
  Place(1, 1, 1, 2);
  // Competition 8 belongs to the other country and shows up only after SelectCountry(1).
  Place(1, 8, 2, 1);  // Portugal's champion stays out
  w.topScorerHistory.push_back({1, 1, 0, 2, 0, 14, 0});
  ChampionsModel m(w);
  m.Picker().SelectEntry(EntryOf(m, "Nacional - 1ª divisão"));
  const std::vector<ChampionLine> rows = m.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].year, "2011");
  EXPECT_EQ(rows[0].champion, "Grêmio");
  EXPECT_EQ(rows[0].runnerUp, "Inter");
  EXPECT_EQ(rows[0].scorer, "Tinga (Grêmio) - 14 gols");
  EXPECT_EQ(rows[1].year, "2012");
  EXPECT_EQ(rows[1].champion, "Inter");
  EXPECT_EQ(rows[1].scorer, "");

  // Country 1 lists only the competition-8 row.
  m.Picker().SelectCountry(1);
  ASSERT_EQ(m.Rows().size(), 1u);
  EXPECT_EQ(m.Rows()[0].champion, "Porto");
}

// Season 1 has only a second-division champion and season 2 has both. Rows are ordered by season
// and then division, and only second-division rows carry the " - 2ª divisão" suffix.
TEST_F(ChampionsModelTest, NacionalGathersEveryDivisionBySeasonThenDivision) {
  Place(2, 2, 0, 1);
  Place(2, 1, 1, 1);
  Place(1, 2, 1, 1);
  ChampionsModel m(w);
  m.Picker().SelectEntry(EntryOf(m, "Nacional"));
  const std::vector<ChampionLine> rows = m.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].year, "2011 - 2ª divisão");
  EXPECT_EQ(rows[1].year, "2012");
  EXPECT_EQ(rows[1].champion, "Inter");
  EXPECT_EQ(rows[2].year, "2012 - 2ª divisão");
}

TEST_F(ChampionsModelTest, ContinentalAndStateEntriesReadTheirOwnCompetition) {
  Place(1, 7, 1, 1);  // Libertadores
  Place(1, 6, 2, 1);  // Liga dos Campeões
  Place(1, 5, 0, 1);  // São Paulo's state championship
  Place(1, 4, 1, 1);  // Rio Grande Sul's
  ChampionsModel m(w);
  m.Picker().SelectEntry(EntryOf(m, "Libertadores"));
  ASSERT_EQ(m.Rows().size(), 1u);
  EXPECT_EQ(m.Rows()[0].champion, "Inter");
  m.Picker().SelectEntry(EntryOf(m, "Liga dos Campeões"));
  EXPECT_EQ(m.Rows()[0].champion, "Porto");
  m.Picker().SelectEntry(EntryOf(m, "Estadual"));
  EXPECT_EQ(m.Rows()[0].champion, "Inter");
  // State 1 reads competition 5, so its champion is club 0.
  m.Picker().SelectState(1);
  EXPECT_EQ(m.Rows()[0].champion, "Grêmio");
}

}  // namespace
}  // namespace tornelio::screens
