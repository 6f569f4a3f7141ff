// The competition buttons of "Classificação" and "Tabela de jogos" on a
// hand-made world (a continental cup drawn, a state championship played),
// and the club's record charts with their text alternative.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "screens/competition_groups_world.h"
#include "ui/club_history/club_charts.h"
#include "ui/club_history/club_history_screen.h"
#include "ui/rounds/round_screen.h"
#include "ui/tables/table_screen.h"

namespace tornelio::ui {
namespace {

class CompetitionScreens : public ::testing::Test {
 protected:
  testing::CompetitionGroupsWorld world_;
};

// With no cup drawn, the Nacional button is created but hidden, and no Libertadores button exists
// at all, so the lookup returns null.
TEST_F(CompetitionScreens, ALeagueOnlyGameShowsNoCompetitionButtons) {
  TableScreen tables(world_.w());
  ASSERT_NE(tables.competitionButton(QStringLiteral("Nacional")), nullptr);
  EXPECT_TRUE(tables.competitionButton(QStringLiteral("Nacional"))->isHidden());
  EXPECT_EQ(tables.competitionButton(QStringLiteral("Libertadores")), nullptr);
  RoundScreen rounds(world_.w());
  EXPECT_TRUE(rounds.knockoutButton()->isHidden());
}

TEST_F(CompetitionScreens, TheTablesSwitchToTheCupsGroupsAndBack) {
  world_.DrawLibertadores();
  world_.Stats(5, kEvCont1, 3, 1, 2, 0);
  TableScreen screen(world_.w());
  for (const char* text :
       {"Nacional", "Libertadores", "Sul-Americana", "Liga Campeões", "Liga Europa"}) {
    QPushButton* button = screen.competitionButton(QString::fromUtf8(text));
    ASSERT_NE(button, nullptr) << text;
    EXPECT_FALSE(button->isHidden()) << text;
    EXPECT_EQ(button->accessibleName(), QString::fromUtf8(text));
  }
  // The competition being shown has its own button disabled; the screen opens on Nacional.
  EXPECT_FALSE(screen.competitionButton(QStringLiteral("Nacional"))->isEnabled());

  screen.competitionButton(QStringLiteral("Libertadores"))->click();
  EXPECT_EQ(screen.heading()->text(), QStringLiteral("Libertadores"));
  EXPECT_TRUE(screen.table()->isHidden());
  EXPECT_TRUE(screen.countrySelector()->isHidden());
  // The Libertadores has eight group tables; index 1 is the second group, whose accessible name
  // counts from one, "Grupo 2".
  ASSERT_EQ(screen.groupTables().size(), 8u);
  StandingsTable* second = screen.groupTables()[1];
  EXPECT_EQ(second->accessibleName(), QStringLiteral("Grupo 2"));
  ASSERT_EQ(second->rowCount(), 4);
  EXPECT_EQ(second->item(0, StandingsTable::kClubColumn)->text(), QStringLiteral("Clube 5"));

  // The button text "Liga Campeões" differs from its heading; with no draw, the heading says so
  // and the first group table has no rows.
  screen.competitionButton(QString::fromUtf8("Liga Campeões"))->click();
  EXPECT_EQ(screen.heading()->text(),
            QString::fromUtf8("Liga dos Campeões (grupos ainda não sorteados)"));
  EXPECT_EQ(screen.groupTables()[0]->rowCount(), 0);

  // Going back to Nacional shows the league table again, with its ten clubs.
  screen.competitionButton(QStringLiteral("Nacional"))->click();
  EXPECT_FALSE(screen.table()->isHidden());
  EXPECT_EQ(screen.table()->rowCount(), 10);
}

// The state selector stays hidden until the Estadual competition is picked, and then opens on the
// Paulista, the state just played.
TEST_F(CompetitionScreens, TheStateTablesComeWithTheirStateSelector) {
  world_.PlayPaulista();
  TableScreen screen(world_.w());
  EXPECT_TRUE(screen.stateSelector()->isHidden());
  screen.competitionButton(QStringLiteral("Estadual"))->click();
  EXPECT_FALSE(screen.stateSelector()->isHidden());
  EXPECT_EQ(screen.stateSelector()->currentText(), QStringLiteral("Paulista"));
  EXPECT_EQ(screen.heading()->text(), QStringLiteral("Campeonato Paulista"));
  ASSERT_EQ(screen.groupTables().size(), 1u);
  EXPECT_EQ(screen.groupTables()[0]->rowCount(), 6);
}

// No league fixtures exist here, so the round selector starts empty and only the cup buttons fill
// it.
TEST_F(CompetitionScreens, TheRoundsOfACupListItsGroupGamesAndOfferItsKnockout) {
  world_.DrawLibertadores();
  world_.Game(0, 1, kEvCont1, 1, 1, 1);
  world_.Game(4, 5, kEvCont1, 1, 1, 1);
  world_.Game(1, 2, kEvCont1, 1, 2, 1);
  RoundScreen screen(world_.w());
  EXPECT_EQ(screen.selector()->count(), 0) << "no league fixtures in this world";
  // The European cup's knockout button shows even though its groups hold no games.
  screen.competitionButton(QStringLiteral("Copa UEFA"))->click();
  EXPECT_FALSE(screen.knockoutButton()->isHidden());
  EXPECT_EQ(screen.fixtures()->rowCount(), 0) << "the Europa's groups are empty";
  screen.competitionButton(QStringLiteral("Libertadores"))->click();
  EXPECT_EQ(screen.knockoutButton()->text(), QString::fromUtf8("Tabela 2ª fase"));
  EXPECT_EQ(screen.selector()->count(), 2);
  // Each group present in the round adds a heading row and its game row: two groups give 2 x 2 = 4
  // rows, and the next round, with one game, gives 2.
  ASSERT_EQ(screen.fixtures()->rowCount(), 4);  // two groups, a game each
  EXPECT_EQ(screen.fixtures()->item(0, 0)->text(), QStringLiteral("Grupo 1"));
  // fixtureAt maps a table row to its fixture index; row 1 is the game under the "Grupo 1"
  // heading, the first fixture added.
  EXPECT_EQ(screen.fixtureAt(1), 0);
  screen.nextButton()->click();
  EXPECT_EQ(screen.fixtures()->rowCount(), 2);
  screen.competitionButton(QStringLiteral("Nacional"))->click();
  EXPECT_TRUE(screen.knockoutButton()->isHidden());
}

// Two played league games for club 0 in rounds 1 and 2, each with homeGoals set to the round
// number, put the club first after each round.
TEST_F(CompetitionScreens, TheRecordChartsCarryTheirNumbersAsText) {
  World& w = world_.w();
  for (int round = 1; round <= 2; ++round) {
    Fixture& f = w.fixtures[world_.Game(0, round, kEvLeague, 0, round, 1)];
    f.homeGoals = round;
    f.played = 1;
  }
  // Opening on the charts page selects the third tab, index 2.
  ClubHistoryScreen screen(w, 0, ClubHistoryScreen::Page::kCharts);
  EXPECT_EQ(screen.pages()->currentWidget(), screen.charts());
  EXPECT_EQ(screen.pages()->tabText(2), QString::fromUtf8("Gráficos"));
  QChartView* rounds = screen.charts()->roundChart();
  EXPECT_FALSE(rounds->accessibleName().isEmpty());
  const QString numbers = QString::fromUtf8("1ª rodada - 1º turno: 1º\n2ª rodada - 1º turno: 1º");
  // The tooltip and the accessible description carry the same text, one line per point of the
  // chart.
  EXPECT_EQ(rounds->toolTip(), numbers);
  EXPECT_EQ(rounds->accessibleDescription(), numbers);
  auto* series = qobject_cast<QLineSeries*>(rounds->chart()->series().value(0));
  ASSERT_NE(series, nullptr);
  EXPECT_EQ(series->count(), 2);
  // The y value of each point is the club's position, 1.0 for first.
  EXPECT_EQ(series->at(1).y(), 1.0);
  // The round text label stays hidden while the round chart is shown; with no season finished, the
  // season chart is hidden and its label shows the text instead.
  EXPECT_TRUE(screen.charts()->roundNumbers()->isHidden());
  EXPECT_TRUE(screen.charts()->seasonChart()->isHidden()) << "no season finished";
  EXPECT_FALSE(screen.charts()->seasonNumbers()->isHidden());
  EXPECT_EQ(screen.charts()->seasonNumbers()->text(),
            QString::fromUtf8("Nenhuma temporada encerrada."));
}

}  // namespace
}  // namespace tornelio::ui
