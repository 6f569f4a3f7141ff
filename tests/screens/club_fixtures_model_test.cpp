// The club's fixtures: the "Mostrar:" entries of the club's continental
// zone, the filter, and the report behind a played row only.
#include "screens/club_fixtures/club_fixtures_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "history_world.h"

namespace tornelio::screens {
namespace {

// Every fixture added here has the score 2x1, so any played row reads "2x1". A report is matched
// to its fixture by date, clubs and phase.
class ClubFixturesModelTest : public testing::HistoryWorld {
 protected:
  void AddFixture(Date date, int home, int away, int code, bool played) {
    Fixture f{};
    f.date = date;
    f.homeClub = home;
    f.awayClub = away;
    f.competition = code;
    f.played = played ? 1 : 0;
    f.homeGoals = 2;
    f.awayGoals = 1;
    w.fixtures.push_back(f);
  }
  void AddReport(Date date, int home, int away, int code) {
    MatchReport r{};
    r.date = date;
    r.mandante = home;
    r.visitante = away;
    r.phase = code;
    w.relatorios.push_back(r);
  }
  static std::vector<std::string> Texts(const ClubFixturesModel& m) {
    std::vector<std::string> texts;
    for (const FixtureFilter& f : m.Filters())
      texts.push_back(f.text);
    return texts;
  }
};

// The continental entries follow the club's zone: club 1 gets the South American cups, club 2 the
// European ones.
TEST_F(ClubFixturesModelTest, OffersTheContinentalEntriesOfTheClubsZone) {
  EXPECT_EQ(Texts(ClubFixturesModel(w, 1)),
            (std::vector<std::string>{"Todos os jogos", "Amistosos", "Nacional", "Estadual", "Copa",
                                      "Libertadores", "Sul-Americana", "Recopa Sul-Americana"}));
  EXPECT_EQ(Texts(ClubFixturesModel(w, 2)),
            (std::vector<std::string>{"Todos os jogos", "Amistosos", "Nacional", "Estadual", "Copa",
                                      "Liga Campeões", "Liga Europa", "Recopa Europeia"}));
  EXPECT_EQ(ClubFixturesModel(w, 1).Title(), "Jogos do seu time - Inter");
}

// Inter (club 1) plays three of the four fixtures, and they are listed by date: the friendly, the
// league game, then the continental one.
TEST_F(ClubFixturesModelTest, FiltersByCompetitionAndOpensOnlyPlayedReports) {
  AddFixture(40100.0, 1, 0, kEvLeague, true);
  AddFixture(40110.0, 2, 1, kEvCont1, false);
  AddFixture(40090.0, 0, 1, kEvFriendly, true);  // played, its report not kept
  AddFixture(40120.0, 0, 2, kEvLeague, true);    // not Inter's
  AddReport(40100.0, 1, 0, kEvLeague);
  ClubFixturesModel m(w, 1);
  ASSERT_EQ(m.Rows().size(), 3u);
  EXPECT_EQ(m.Rows()[0].competition, "Amistoso");
  // The friendly was played, but it has no report, so -1.
  EXPECT_EQ(m.ReportOf(0), -1);
  EXPECT_EQ(m.ReportOf(1), 0);
  EXPECT_EQ(m.Rows()[1].score, "2x1");
  EXPECT_EQ(m.ReportOf(2), -1) << "not played yet";
  // Row 3 does not exist, so -1.
  EXPECT_EQ(m.ReportOf(3), -1);

  const std::vector<std::string> texts = Texts(m);
  m.SelectFilter(
      static_cast<int>(std::find(texts.begin(), texts.end(), "Libertadores") - texts.begin()));
  ASSERT_EQ(m.Rows().size(), 1u);
  // Inter is the away club here, and an unplayed fixture shows only "x".
  EXPECT_EQ(m.Rows()[0].side, "F");
  EXPECT_EQ(m.Rows()[0].score, "x");
  m.SelectFilter(2);  // "Nacional"
  ASSERT_EQ(m.Rows().size(), 1u);
  // Report lookups count rows of the current filter: under "Nacional" the league game is row 0.
  EXPECT_EQ(m.ReportOf(0), 0);
}

}  // namespace
}  // namespace tornelio::screens
