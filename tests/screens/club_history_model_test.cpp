// A club's history: the placing texts of every competition's recorded
// values, the stages of the current season's competitions still played,
// the record newest season first with its results, and the trophy cabinet
// that counts the winners of every kind of competition.
#include "screens/club_history/club_history_model.h"

#include <gtest/gtest.h>

#include "history_world.h"

namespace tornelio::screens {
namespace {

// League and state values are places; cup values 0 to 6 are stages up to vice (5) and champion
// (6); continental ones go up to 8; the club world cup reads 1 as champion and 10 as out in the
// first phase. Values off the table give "".
TEST(PlacingText, ReadsEachCompetitionsRecordedValues) {
  struct Case {
    int code;
    int placing;
    std::string text;
  };
  const std::vector<Case> cases = {
      {kEvLeague, 1, "Campeão"},
      {kEvLeague, 2, "Vice-Campeão"},
      {kEvLeague, 3, "3º lugar"},
      {kEvLeague, 17, "17º lugar"},
      {kEvState, 4, "4º lugar"},
      {kEvCup, 0, "Elim. 1ª fase"},
      {kEvCup, 2, "Elim. na Oitavas"},
      {kEvCup, 3, "Elim. na Quartas"},
      {kEvCup, 4, "Elim. semi-final"},
      {kEvCup, 5, "Vice-Campeão"},
      {kEvCup, 6, "Campeão"},
      {kEvCont1, 0, "Elim. 1ª fase"},
      {kEvCont1, 4, "Elim. na Oitavas"},
      {kEvCont2, 6, "Elim. semi-final"},
      {kEvCont2, 7, "Vice-Campeão"},
      {kEvCont1, 8, "Campeão"},
      {kEvClubWorld, 1, "Campeão"},
      {kEvClubWorld, 4, "4º lugar"},
      {kEvClubWorld, 10, "Elim. 1ª fase"},
      {kEvSuperCup, 2, "Vice-Campeão"},
      {kEvCont1, 1, ""},
      {kEvCup, 7, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlacingText(c.code, c.placing), c.text) << c.code << " " << c.placing;
    // A value counts as a title only where its text is "Campeão".
    EXPECT_EQ(IsTitle(c.code, c.placing), c.text == "Campeão") << c.code << " " << c.placing;
  }
}

class ClubHistoryModelTest : public testing::HistoryWorld {};

// Six entries belong to club 1, and the last row is club 0's. Season 3 comes first, with its two
// league meetings (a 2-0 and a 1-1) counted into results, ending with 3 goals for and 1 against.
TEST_F(ClubHistoryModelTest, RecordNewestFirstWithResultsAndTheTrophiesOfEveryKind) {
  w.clubHistory = {{1, 1, kEvLeague, 1, 2}, {1, 1, kEvCup, 6, -1},   {1, 2, kEvLeague, 4, 1},
                   {1, 2, kEvCont1, 8, -1}, {1, 3, kEvLeague, 1, 1}, {1, 3, kEvState, 1, 1},
                   {0, 3, kEvLeague, 2, 1}};
  w.confrontos = {{1, 0, 2, 0, 3, kEvLeague}, {0, 1, 1, 1, 3, kEvLeague}};
  const ClubHistoryModel m(w, 1);
  EXPECT_EQ(m.ClubName(), "Inter");
  const auto& record = m.Record();
  ASSERT_EQ(record.size(), 6u);
  EXPECT_EQ(record[0].year, "2013");
  EXPECT_EQ(record[0].competition, "Campeonato Brasileiro");
  EXPECT_EQ(record[0].placing, "Campeão");
  EXPECT_EQ(record[0].results, (std::vector<int>{2, 1, 0, 1, 3, 1}));
  EXPECT_EQ(record[3].placing, "Campeão") << "the continental winner";
  EXPECT_EQ(record[4].year, "2011");
  EXPECT_EQ(record[4].competition, "Campeonato Brasileiro - 2ª divisão");

  const auto& trophies = m.Trophies();
  // Five shelves, one per kind of title: first division 2013, second division 2011, cup, state and
  // Libertadores. The 2012 fourth place wins nothing.
  ASSERT_EQ(trophies.size(), 5u);
  EXPECT_EQ(trophies[0].competition, "Campeonato Brasileiro");
  EXPECT_EQ(trophies[0].years, "2013");
  EXPECT_EQ(trophies[1].competition, "Campeonato Brasileiro - 2ª divisão");
  EXPECT_EQ(trophies[2].competition, "Copa do Brasil");
  EXPECT_EQ(trophies[3].competition, "Camp. Rio Grande Sul");
  EXPECT_EQ(trophies[4].competition, "Libertadores");
  EXPECT_EQ(m.TitleLines().front(), "Campeonato Brasileiro: 1");
}

TEST_F(ClubHistoryModelTest, CountsTheYearsOfOneCompetitionOnOneShelf) {
  // Cup wins in seasons 4 and 1 are listed oldest first and counted as 2. The season-2 runner-up
  // (5) is not a title.
  w.clubHistory = {{0, 4, kEvCup, 6, -1}, {0, 1, kEvCup, 6, -1}, {0, 2, kEvCup, 5, -1}};
  const ClubHistoryModel m(w, 0);
  ASSERT_EQ(m.Trophies().size(), 1u);
  EXPECT_EQ(m.Trophies()[0].count, 2);
  EXPECT_EQ(m.Trophies()[0].years, "2011, 2014");
  EXPECT_EQ(m.TitleLines(), (std::vector<std::string>{"Copa do Brasil: 2"}));
  // Club 2 has no history rows, so it has no shelves.
  EXPECT_TRUE(ClubHistoryModel(w, 2).Trophies().empty());
}

// While a competition is unfinished, its line gives the stage the club is playing now, read from
// the current rounds and the state finalists.
TEST_F(ClubHistoryModelTest, TheCurrentSeasonShowsTheStageOfEveryCompetitionStillPlayed) {
  Club& inter = w.clubs[1];
  inter.divisao = 2;
  inter.inCup = 1;
  inter.inCont1 = 1;
  inter.inStateChamp = 1;
  w.gs.cupRound = 3;
  w.gs.cont1Round = 2;
  w.states[testing::kRioGrandeSul].finalist1 = 0;
  w.states[testing::kRioGrandeSul].finalist2 = 1;
  w.confrontos = {{1, 0, 1, 0, 2, kEvCup}};
  auto stages = [&] {
    std::vector<std::pair<std::string, std::string>> seen;
    const ClubHistoryModel m(w, 1);
    for (const ClubRecordLine& line : m.Record())
      seen.emplace_back(line.competition, line.placing);
    return seen;
  };
  using Seen = std::vector<std::pair<std::string, std::string>>;
  // Cup round 3 reads "Quartas", continental round 2 "1ª Fase", and club 1 as state finalist
  // "Final".
  EXPECT_EQ(stages(), (Seen{{"Campeonato Brasileiro - 2ª divisão", "Na 2ª divisão"},
                            {"Copa do Brasil", "Joga Quartas"},
                            {"Camp. Rio Grande Sul", "Joga Final"},
                            {"Libertadores", "Joga 1ª Fase"}}));
  // The cup line's results come from the single 1-0 cup meeting.
  EXPECT_EQ(ClubHistoryModel(w, 1).Record()[1].results, (std::vector<int>{1, 1, 0, 0, 1, 0}));

  // Cup round 1 reads "1ª fase" in lower case. With finalist2 cleared, club 1 is no longer in the
  // state final, and continental round 7 is the final.
  w.gs.cupRound = 1;
  w.gs.cont1Round = 7;
  w.states[testing::kRioGrandeSul].finalist2 = -1;
  w.clubHistory = {{1, 2, kEvLeague, 5, 2}};  // the league of this season is over
  // Once the season's league has a recorded place, its line shows "5º lugar" and comes after the
  // competitions still played.
  EXPECT_EQ(stages(), (Seen{{"Copa do Brasil", "Joga 1ª fase"},
                            {"Camp. Rio Grande Sul", "Joga 1ª Fase"},
                            {"Libertadores", "Joga Final"},
                            {"Campeonato Brasileiro - 2ª divisão", "5º lugar"}}));
}

}  // namespace
}  // namespace tornelio::screens
