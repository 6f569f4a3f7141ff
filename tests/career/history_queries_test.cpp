// The rows of the statistics and history screens, read from small tables.

#include "career/history_queries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchday/player_stats.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

// Clubs 0 "Grêmio" and 1 "Inter" of Brazil (29), state 22; club 2 "Porto"
// of Portugal. Competitions: 0 friendlies, 1 the Brazilian first division.
class HistoryQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Season 2 shows up as 2012 where a current-season row is read, so a season number s is the
    // year 2010+s.
    w.gs.numclubesliga = 3;
    w.gs.temporada = 2;
    const std::vector<const char*> names = {"Grêmio", "Inter", "Porto"};
    w.clubs.resize(3);
    for (int i = 0; i < 3; ++i) {
      w.clubs[i].nome.assignUtf8(names[i]);
      w.clubs[i].pais = 29;
      w.clubs[i].estado = 22;
    }
    w.clubs[0].estadio.assignUtf8("Olímpico");
    w.clubs[1].estadio.assignUtf8("Beira-Rio");
    w.clubs[2].pais = 144;
    // Competition 0 has no country. Competition 1 is Brazil's first division.
    w.competitions = {{0, -1, -1}, {1, 29, 1}};
    w.players.resize(4);
    w.players[1].nome.assignUtf8("Ronaldo");
    w.players[2].nome.assignUtf8("Tinga");
    w.players[3].nome.assignUtf8("Fernandão");
    w.coaches.resize(3);
    w.coaches[0].nome.assignUtf8("Felipão");
  }
  World w{1};
};

TEST_F(HistoryQueriesTest, CompetitionNamesByTheClubsCountry) {
  struct Case {
    int code;
    int club;
    std::string name;
  };
  const std::vector<Case> cases = {
      {kEvFriendly, 0, "Amistoso"},        {kEvLeague, 0, "Campeonato Brasileiro"},
      {kEvCup, 0, "Copa do Brasil"},       {kEvCont1, 0, "Libertadores"},
      {kEvCont1, 2, "Liga Campeões"},      {kEvCont2, 0, "Sul-Americana"},
      {kEvCont2, 2, "Liga Europa"},        {kEvSuperCup, 0, "Recopa Sul-Americana"},
      {kEvSuperCup, 2, "Recopa Europeia"}, {kEvClubWorld, 0, "Mundial Interclubes"},
      {kEvWorldCup, 0, "Copa do Mundo"},   {kEvCopaAmerica, 0, "Copa América"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompetitionName(w, c.code, c.club), c.name) << c.code;
  // Only the prefix is checked for the state championship.
  EXPECT_EQ(CompetitionName(w, kEvState, 0).substr(0, 6), "Camp. ");
}

TEST_F(HistoryQueriesTest, ClubFixturesByDateWithScoresOfPlayedMatches) {
  Fixture later{};
  later.homeClub = 1;
  later.awayClub = 0;
  later.competition = kEvLeague;
  later.date = MakeDate(2012, 3, 4);  // a Sunday
  Fixture played = later;
  played.homeClub = 0;
  played.awayClub = 1;
  played.date = MakeDate(2012, 2, 1);
  played.played = 1;
  played.homeGoals = 2;
  played.awayGoals = 1;
  played.attendance = 45000;
  played.gateReceipts = 1250000;
  Fixture friendly = later;
  friendly.competition = kEvFriendly;
  Fixture others = later;
  others.homeClub = 2;
  others.awayClub = 1;
  // Fixture indices are 0 later, 1 played, 2 friendly and 3 others. Club 0 is not in fixture 3.
  w.fixtures = {later, played, friendly, others};

  // -1 means all competitions. The rows come in date order, so the February match (fixture 1)
  // comes first.
  const std::vector<ClubFixtureRow> rows = ClubFixtures(w, 0, -1);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].fixture, 1);
  // "C" marks club 0 at home, and "F" below marks it away.
  EXPECT_EQ(rows[0].side, "C");
  EXPECT_EQ(rows[0].score, "2x1");
  EXPECT_EQ(rows[0].attendance, "45 000");
  // 1250000 is shown as 1 milhão 250 mil, and attendance is split by a space into thousands.
  EXPECT_EQ(rows[0].receipts, "$ 1 milhão 250 mil");
  EXPECT_EQ(rows[1].date, "04/03/2012 - dom");
  EXPECT_EQ(rows[1].side, "F");
  // An unplayed match shows only "x" and no receipts.
  EXPECT_EQ(rows[1].score, "x");
  EXPECT_EQ(rows[1].receipts, "");
  // Filtering by friendlies keeps only fixture 2.
  EXPECT_EQ(ClubFixtures(w, 0, kEvFriendly).size(), 1u);
}

TEST_F(HistoryQueriesTest, TopScorersByGoalsThenFewestGames) {
  // Player 3's 9-goal row differs in its third field and does not count for competition 1. Players
  // 3 and 1 then tie on 5, and player 3's 8 games put him ahead of player 1's 10.
  w.seasonGoals = {{1, 5, 1, 0}, {2, 7, 1, 1}, {3, 5, 1, 1}, {3, 9, 0, 1}};
  w.seasonGames = {{1, 10, 1, 0}, {2, 12, 1, 1}, {3, 8, 1, 1}};
  const std::vector<ScorerRow> rows = TopScorers(w, 1);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].player, 2);
  EXPECT_EQ(rows[1].player, 3);
  EXPECT_EQ(rows[1].games, 8);
  EXPECT_EQ(rows[2].player, 1);
  // The fourth field 0 names the club Grêmio.
  EXPECT_EQ(rows[2].club, "Grêmio");
}

TEST_F(HistoryQueriesTest, AllTimeScorersNameRetiredPlayers) {
  w.players[1].gols = 300;
  w.players[1].clube = -1;
  w.players[2].gols = 0;
  w.players[3].gols = 300;
  w.players[3].jogos = 400;
  w.players[1].jogos = 500;
  w.players[3].clube = 1;
  const std::vector<ScorerRow> rows = AllTimeScorers(w);
  // Player 2 and the unnamed player 0 have no goals and are left out.
  ASSERT_EQ(rows.size(), 2u);
  // Both have 300 goals, so player 3's 400 games put him ahead of player 1's 500.
  EXPECT_EQ(rows[0].player, 3);
  // A club of -1 is shown as Aposentado.
  EXPECT_EQ(rows[1].club, "Aposentado");
}

TEST_F(HistoryQueriesTest, ChampionsWithRunnerUpAndScorerPerSeason) {
  // The rows are season, competition, club, place, coach. Season 0 gives 2010 with Inter champion.
  // Season 1 gives Grêmio first and Inter second.
  w.champions = {{1, 1, 0, 1, 0}, {1, 1, 1, 2, -1}, {0, 1, 1, 1, -1}};
  w.topScorerHistory = {{1, 1, 1, 3, 0, 21, 0}};
  const std::vector<ChampionRow> rows = ChampionRows(w, 1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].year, 2010);
  EXPECT_EQ(rows[0].champion, "Inter");
  EXPECT_EQ(rows[1].champion, "Grêmio");
  EXPECT_EQ(rows[1].runnerUp, "Inter");
  // The scorer row for season 1 of competition 1 gives player 3, his club Inter and 21 goals.
  EXPECT_EQ(rows[1].scorer, "Fernandão (Inter) - 21 gols");
}

TEST_F(HistoryQueriesTest, TrophiesAndTheCoachsGallery) {
  w.clubHistory = {{0, 0, kEvLeague, 1, 1},
                   {0, 1, kEvLeague, 1, 2},
                   {0, 1, kEvCup, 2, -1},
                   {0, 2, kEvLeague, 1, 1},
                   {1, 2, kEvCup, 1, -1}};
  // Club 0 won the first-division league in seasons 0 and 2, giving 2010 and 2012, and the second
  // division once. Its cup runner-up place adds no line.
  const std::vector<TrophyLine> trophies = ClubTrophies(w, 0);
  ASSERT_EQ(trophies.size(), 2u);
  EXPECT_EQ(trophies[0].competition, "Campeonato Brasileiro");
  EXPECT_EQ(trophies[0].years, (std::vector<int>{2010, 2012}));
  EXPECT_EQ(trophies[1].competition, "Campeonato Brasileiro - 2ª divisão");
  EXPECT_TRUE(ClubTrophies(w, 2).empty());

  // Coach 0 won competition 1 in season 1 with club 0 and competition 0 in season 2. His second
  // place in season 1 does not count, and the last row belongs to coach 1.
  w.champions = {{1, 1, 0, 1, 0}, {1, 0, 1, 2, 0}, {2, 0, 1, 1, 0}, {2, 1, 2, 1, 1}};
  const std::vector<GalleryGroup> gallery = CoachTrophyGallery(w, 0);
  ASSERT_EQ(gallery.size(), 2u);
  EXPECT_EQ(gallery[0].competition, 0);
  EXPECT_EQ(gallery[0].titles.size(), 1u) << "a second place is no title";
  EXPECT_EQ(gallery[1].titles[0].year, 2011);
  EXPECT_EQ(gallery[1].titles[0].clubName, "Grêmio");
}

TEST_F(HistoryQueriesTest, HeadToHeadInEitherOrderWithSummaries) {
  w.confrontos = {{0, 1, 2, 1, 0, kEvLeague},
                  {1, 0, 0, 0, 0, kEvLeague},
                  {1, 0, 3, 1, 1, kEvCup},
                  {0, 2, 5, 0, 1, kEvLeague}};
  // Rows with clubs 0 and 1 in either order are kept, and the row against club 2 is dropped.
  const HeadToHeadList list = HeadToHeadOf(w, 0, 1);
  ASSERT_EQ(list.rows.size(), 3u);
  // Club 0 was at home in the first row, so the ground is its stadium.
  EXPECT_EQ(list.rows[0].ground, "Olímpico");
  EXPECT_EQ(list.rows[0].score, "2 x 1");
  EXPECT_EQ(list.rows[2].year, 2011);
  EXPECT_EQ(list.rows[2].competition, "Copa do Brasil");
  // From club 0's side: a 2-1 win, a 0-0 draw and a 1-3 defeat give 3 goals for and 4 against. The
  // second summary mirrors it.
  EXPECT_EQ(HeadToHeadSummaryText(list.first), "3 jogos v 1 d 1 gp 3 gc 4");
  EXPECT_EQ(HeadToHeadSummaryText(list.second), "3 jogos v 1 d 1 gp 4 gc 3");
  // A single match gives the singular "jogo".
  EXPECT_EQ(HeadToHeadSummaryText(HeadToHeadOf(w, 0, 2).first), "1 jogo v 1 d 0 gp 5 gc 0");
}

TEST_F(HistoryQueriesTest, ClubRecordWithResultsAndCoaches) {
  w.clubHistory = {{0, 1, kEvLeague, 3, 1}};
  // Only the season-1 rows count for the 2011 line. Club 0 wins 2-1, draws 1-1 and loses 0-4, so
  // it scores 3 and concedes 6. The season-0 row is left out.
  w.confrontos = {{0, 1, 2, 1, 1, kEvLeague},
                  {1, 0, 1, 1, 1, kEvLeague},
                  {2, 0, 4, 0, 1, kEvLeague},
                  {0, 1, 1, 0, 0, kEvLeague}};
  // Only coach 0's row with club 0 in season 1 names a coach. Coach 2's row is for club 1.
  w.coachCareer = {{0, 3, 1, 1, 0, 0, 0, 1}, {2, 1, 0, 0, 0, 0, 1, 1}};
  const std::vector<RecordRow> rows = ClubRecord(w, 0);
  ASSERT_EQ(rows.size(), 1u);
  const RecordRow& r = rows[0];
  EXPECT_EQ(r.year, 2011);
  EXPECT_EQ(r.placing, 3);
  EXPECT_EQ(r.played, 3);
  EXPECT_EQ(r.won, 1);
  EXPECT_EQ(r.lost, 1);
  EXPECT_EQ(r.drawn, 1);
  EXPECT_EQ(r.goalsFor, 3);
  EXPECT_EQ(r.goalsAgainst, 6);
  EXPECT_EQ(r.coaches, "Felipão");
}

// A player who moves during a season gets a second row for his new club.
TEST_F(HistoryQueriesTest, PlayerCareerAcrossATransfer) {
  RecordPlayerStat(w, 3, 1, 1, StatKey::kGame);
  RecordPlayerStat(w, 3, 1, 1, StatKey::kGoal);
  RecordPlayerStat(w, 3, 1, 1, StatKey::kYellow);
  RecordPlayerStat(w, 3, 0, 1, StatKey::kGame);  // after the transfer
  RecordPlayerStat(w, 3, 0, 1, StatKey::kGoal);
  RecordPlayerStat(w, 3, 0, 1, StatKey::kInjury);
  w.gs.temporada = 3;
  RecordPlayerStat(w, 3, 0, 1, StatKey::kRed);

  // Rows follow recording order within a season: Inter, then Grêmio. The red card recorded after
  // the season change gives a 2013 row, and a total line closes the list.
  const std::vector<CareerLine> lines = PlayerHistory(w, 3);
  ASSERT_EQ(lines.size(), 4u);
  struct Expected {
    int year;
    std::string club;
    int games, goals, yellows, reds, injuries;
  };
  const std::vector<Expected> expected = {{2012, "Inter", 1, 1, 1, 0, 0},
                                          {2012, "Grêmio", 1, 1, 0, 0, 1},
                                          {2013, "Grêmio", 0, 0, 0, 1, 0},
                                          {0, "Total na carreira:", 2, 2, 1, 1, 1}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Expected& e = expected[i];
    EXPECT_EQ(lines[i].year, e.year) << i;
    EXPECT_EQ(lines[i].club, e.club) << i;
    EXPECT_EQ(lines[i].games, e.games) << i;
    EXPECT_EQ(lines[i].goals, e.goals) << i;
    EXPECT_EQ(lines[i].yellows, e.yellows) << i;
    EXPECT_EQ(lines[i].reds, e.reds) << i;
    EXPECT_EQ(lines[i].injuries, e.injuries) << i;
  }
  ASSERT_EQ(w.seasonGoals.size(), 1u);
  // Both goals fall in season 2 and competition 1, so they share one row even though the club
  // changed.
  EXPECT_EQ(w.seasonGoals[0].count, 2);
  EXPECT_EQ(w.seasonGoals[0].clube, 1) << "the season row keeps the club of its creation";
}

}  // namespace
}  // namespace tornelio
