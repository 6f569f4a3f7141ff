// The full head-to-head list: the club lists by name without national
// teams, the clubs it opens on, the matches of the pair shown only on
// "Mostrar confrontos", and the summary lines.
#include "screens/head_to_head/head_to_head_model.h"

#include <gtest/gtest.h>

#include "history_world.h"

namespace tornelio::screens {
namespace {

class HeadToHeadModelTest : public testing::HistoryWorld {
 protected:
  void SetUp() override {
    HistoryWorld::SetUp();
    w.clubs[0].estadio.assignUtf8("Olímpico");
    w.clubs[1].estadio.assignUtf8("Beira-Rio");
    // Grêmio beat Inter 2-1, drew 0-0 with Inter at home and won 3-1 away, so Grêmio has 3 games,
    // 2 wins, 0 losses, 5 goals for and 2 against; Inter beat Porto 3-0 in a friendly.
    w.confrontos = {{0, 1, 2, 1, 1, kEvLeague},
                    {1, 0, 0, 0, 1, kEvLeague},
                    {1, 2, 3, 0, 2, kEvFriendly},
                    {1, 0, 1, 3, 2, kEvCup}};
  }
  // Maps a club to its position in the sorted list, or -1 for a club left out, such as the
  // national team.
  static int ItemOf(const HeadToHeadModel& m, int club) {
    for (int i = 0; i < static_cast<int>(m.Clubs().size()); ++i)
      if (m.Clubs()[i].club == club) return i;
    return -1;
  }
};

TEST_F(HeadToHeadModelTest, ListsTheClubsByNameAndOpensOnTheGivenPair) {
  const HeadToHeadModel m(w, 1, 0);
  ASSERT_EQ(m.Clubs().size(), 3u) << "the national team stays out";
  EXPECT_EQ(m.Clubs()[0].name, "Grêmio");
  EXPECT_EQ(m.Clubs()[1].name, "Inter");
  EXPECT_EQ(m.Clubs()[2].name, "Porto");
  EXPECT_EQ(m.SelectedFirst(), ItemOf(m, 1));
  EXPECT_EQ(m.SelectedSecond(), ItemOf(m, 0));
  // The rows of the opening pair are built without waiting for "Mostrar confrontos".
  EXPECT_EQ(m.Rows().size(), 3u) << "shown at once";

  const HeadToHeadModel noOpponent(w, 0, -1);
  EXPECT_EQ(noOpponent.SelectedFirst(), ItemOf(m, 0));
  // With -1 as second club, the model picks a club other than the first.
  EXPECT_EQ(noOpponent.SelectedSecond(), ItemOf(m, 1)) << "another club than the first";
}

TEST_F(HeadToHeadModelTest, ShowsTheChosenPairOnlyOnMostrarConfrontos) {
  HeadToHeadModel m(w, 0, 1);
  m.SelectSecond(ItemOf(m, 2));
  // Changing a selection keeps the old rows until ShowMatches rebuilds them; Grêmio and Porto
  // never met, so both summaries are all zero.
  EXPECT_EQ(m.Rows().size(), 3u) << "the list waits for the button";
  m.ShowMatches();
  ASSERT_EQ(m.Rows().size(), 0u);
  EXPECT_EQ(m.Summaries(), (std::vector<std::string>{"Grêmio: 0 jogos v 0 d 0 gp 0 gc 0",
                                                     "Porto: 0 jogos v 0 d 0 gp 0 gc 0"}));

  m.SelectFirst(ItemOf(m, 1));
  m.ShowMatches();
  ASSERT_EQ(m.Rows().size(), 1u);
  EXPECT_EQ(m.Rows()[0].year, 2012);
  EXPECT_EQ(m.Rows()[0].home, "Inter");
  EXPECT_EQ(m.Rows()[0].score, "3 x 0");
  EXPECT_EQ(m.Rows()[0].competition, "Amistoso");
  // A single game is written "1 jogo", not "jogos".
  EXPECT_EQ(m.Summaries()[0], "Inter: 1 jogo v 1 d 0 gp 3 gc 0");
}

TEST_F(HeadToHeadModelTest, SummariesCountBothOrdersOfThePair) {
  const HeadToHeadModel m(w, 0, 1);
  ASSERT_EQ(m.Rows().size(), 3u);
  // The ground is the home club's stadium: Grêmio's for the first row, Inter's for the second.
  EXPECT_EQ(m.Rows()[0].ground, "Olímpico");
  EXPECT_EQ(m.Rows()[0].competition, "Campeonato Brasileiro");
  EXPECT_EQ(m.Rows()[1].ground, "Beira-Rio");
  EXPECT_EQ(m.Summaries(), (std::vector<std::string>{"Grêmio: 3 jogos v 2 d 0 gp 5 gc 2",
                                                     "Inter: 3 jogos v 0 d 2 gp 2 gc 5"}));
}

}  // namespace
}  // namespace tornelio::screens
