// The numbers of the club's record charts: the league position after each
// played round (a running table of the division's results, ranked by the
// table rule) and the final position of each finished season.
#include "screens/club_history/club_charts_model.h"

#include <gtest/gtest.h>

#include "chronicle/history.h"
#include "competition_groups_world.h"

namespace tornelio::screens {
namespace {

void Result(World& w, int fixture, int homeGoals, int awayGoals) {
  Fixture& f = w.fixtures[fixture];
  f.homeGoals = homeGoals;
  f.awayGoals = awayGoals;
  f.played = 1;
}

TEST(LeaguePositionsByRound, RankTheResultsUpToEachPlayedRound) {
  testing::CompetitionGroupsWorld world;
  World& w = world.w();
  Result(w, world.Game(0, 1, kEvLeague, 0, 1, 1), 0, 2);  // ninth: club 6 lost worse
  Result(w, world.Game(2, 0, kEvLeague, 0, 2, 1), 0,
         3);  // clubs 1 and 5: the same, a better goal difference
  Result(w, world.Game(3, 0, kEvLeague, 0, 1, 2), 0, 0);  // alone on four points
  world.Game(0, 4, kEvLeague, 0, 2, 2);                   // not played yet
  Result(w, world.Game(5, 6, kEvLeague, 0, 1, 1), 5, 0);  // same round, other clubs
  Result(w, world.Game(0, 1, kEvCup, 0, 1, 1), 0, 9);     // another competition
  const std::vector<RoundPosition> positions = LeaguePositionsByRound(w, 0);
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_EQ(positions[0].round, "1ª rodada - 1º turno");
  EXPECT_EQ(positions[0].position, 9);
  EXPECT_EQ(positions[1].round, "2ª rodada - 1º turno");
  EXPECT_EQ(positions[1].position, 3);
  EXPECT_EQ(positions[2].round, "1ª rodada - 2º turno");
  EXPECT_EQ(positions[2].position, 1);
  EXPECT_EQ(RoundPositionsText(positions),
            "1ª rodada - 1º turno: 9º\n2ª rodada - 1º turno: 3º\n1ª rodada - 2º turno: 1º");

  EXPECT_TRUE(LeaguePositionsByRound(w, 11).empty()) << "a club in no division";
}

TEST(LeaguePositionsBySeason, ListTheFinalLeaguePlacesOldestFirst) {
  testing::CompetitionGroupsWorld world;
  World& w = world.w();
  w.gs.temporada = 2;
  AddClubPosition(w, 0, 1, kEvLeague, 2);
  w.gs.temporada = 1;
  AddClubPosition(w, 0, 7, kEvLeague, 1);
  AddClubPosition(w, 0, 2, kEvCup, -1);
  AddClubPosition(w, 3, 4, kEvLeague, 1);
  const std::vector<SeasonPosition> seasons = LeaguePositionsBySeason(w, 0);
  ASSERT_EQ(seasons.size(), 2u);
  EXPECT_EQ(seasons[1].year, seasons[0].year + 1);
  EXPECT_EQ(seasons[0].position, 7);
  EXPECT_EQ(seasons[0].division, 1);
  EXPECT_EQ(seasons[1].position, 1);
  EXPECT_EQ(seasons[1].division, 2);
  EXPECT_EQ(SeasonPositionsText(seasons), std::to_string(seasons[0].year) + " - 1ª divisão: 7º\n" +
                                              std::to_string(seasons[1].year) +
                                              " - 2ª divisão: 1º");
  EXPECT_TRUE(LeaguePositionsBySeason(w, 5).empty());
}

}  // namespace
}  // namespace tornelio::screens
