// The statistics and history screens through their widgets, opened from the
// main screen after the first league day: "Artilheiros" with its best
// scorers' link and the double-click to a player's history, "Campeões", the
// squad menu's "Histórico do Jogador", F4's club fixtures with a played
// match's report, and the head-to-head panel's links to the full list and
// to a club's history.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "chronicle/history.h"
#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "ui/champions/champions_screen.h"
#include "ui/club_fixtures/club_fixtures_screen.h"
#include "ui/club_history/club_history_screen.h"
#include "ui/day/match_report_screen.h"
#include "ui/game/main_screen.h"
#include "ui/game/main_screen_panels.h"
#include "ui/game/squad_table.h"
#include "ui/head_to_head/head_to_head_screen.h"
#include "ui/history/history_widgets.h"
#include "ui/player_history/player_history_screen.h"
#include "ui/scorers/scorers_screen.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

// Runs `act` on the modal `Screen` once it is the active modal widget.
template <typename Screen>
void WhenHistoryScreen(std::function<void(Screen*)> act, int tries = 200) {
  // Polls every 10 ms, up to 200 more times; if the screen never shows, the act is dropped and the
  // captured values keep their start values. It must be armed before the action that opens the
  // screen, because that action blocks in the screen's modal loop, where this timer then fires.
  QTimer::singleShot(10, [act = std::move(act), tries] {
    if (auto* screen = qobject_cast<Screen*>(QApplication::activeModalWidget())) return act(screen);
    if (tries > 0) WhenHistoryScreen<Screen>(act, tries - 1);
  });
}

// Triggers the entry `text` of the popup menu once it is open.
void WhenSquadMenu(const QString& text, int tries = 200) {
  // Looks for the active popup every 10 ms, up to 200 more times. The menu is closed before the
  // matching enabled entry is triggered; when no entry matches, the menu is only closed, so the
  // caller's checks fail instead of waiting.
  QTimer::singleShot(10, [text, tries] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions())
        if (action->text() == text && action->isEnabled()) {
          menu->close();
          return action->trigger();
        }
      menu->close();
      return;
    }
    if (tries > 0) WhenSquadMenu(text, tries - 1);
  });
}

// findText gives -1 for a missing text, and setCurrentIndex(-1) leaves the box with no item
// selected.
int ItemOf(QComboBox* box, const QString& text) {
  return box->findText(text);
}

class HistoryScreensTest : public ::testing::Test {
 protected:
  // The world is played until the league's results, so the first league day is in the history
  // before the main screen is shown.
  void SetUp() override {
    game_.PlayToResults(kEvLeague);
    main_ = testing::ShowMainScreen(game_.w());
  }
  void TearDown() override { testing::CloseMainScreen(main_); }

  // Tool buttons are matched by accessible name. A missing one adds a failure without stopping the
  // test, and null is returned.
  QToolButton* ToolButton(const QString& name) {
    for (QToolButton* b : main_->toolBar()->findChildren<QToolButton*>())
      if (b->accessibleName() == name) return b;
    ADD_FAILURE() << "no tool button " << name.toStdString();
    return nullptr;
  }

  testing::ScreensWorld game_;
  std::unique_ptr<MainScreen> main_;
};

TEST_F(HistoryScreensTest, ArtilheirosListsTheScorersAndTheBestOfAllTimeUpToTheLink) {
  World& w = game_.w();
  // Each of players 1 to 150 at a league club gets one goal, so the all-time list can pass the 100
  // rows shown before the link.
  for (int p = 1; p <= 150 && p < static_cast<int>(w.players.size()); ++p)
    if (w.players[p].clube >= 0 && IsLeagueOrExtraClub(w, w.players[p].clube))
      w.players[p].gols += 1;
  // The last player gets 999 goals and no club, so he heads the all-time list, and double-clicking
  // its first row opens his history.
  const int best = static_cast<int>(w.players.size()) - 1;
  w.players[best].gols = 999;
  SetPlayerClub(w, best, -1);

  bool opened = false;
  int seasonRows = 0;
  bool countriesShown = true;
  bool noteShown = false;
  int cutRows = 0;
  int allRows = 0;
  bool noteAfterLink = true;
  QString historyName;
  WhenHistoryScreen<ScorersScreen>([&](ScorersScreen* screen) {
    opened = screen->windowTitle() == QStringLiteral("Artilheiros");
    seasonRows = screen->table()->rowCount();
    countriesShown = screen->pickerBar()->countries()->isVisibleTo(screen);
    QComboBox* entries = screen->pickerBar()->entries();
    entries->setCurrentIndex(ItemOf(entries, QStringLiteral("Melhores de Sempre")));
    noteShown = screen->note()->isVisibleTo(screen) && screen->showAllLink()->isVisibleTo(screen);
    cutRows = screen->table()->rowCount();
    screen->showAllLink()->click();
    allRows = screen->table()->rowCount();
    noteAfterLink = screen->note()->isVisibleTo(screen);
    // Armed before the double-click below, because the player history screen opens modally from
    // it.
    WhenHistoryScreen<PlayerHistoryScreen>([&](PlayerHistoryScreen* history) {
      historyName = history->name()->text();
      history->reject();
    });
    emit screen->table()->cellDoubleClicked(0, 1);
    screen->reject();
  });
  ToolButton(QStringLiteral("Artilheiros"))->defaultAction()->trigger();

  ASSERT_TRUE(opened);
  EXPECT_GT(seasonRows, 0) << "the first league day had goals";
  EXPECT_FALSE(countriesShown) << "one country is played";
  EXPECT_TRUE(noteShown);
  EXPECT_EQ(cutRows, 100);
  EXPECT_GT(allRows, 100);
  EXPECT_FALSE(noteAfterLink);
  EXPECT_EQ(historyName, QString::fromUtf8(w.players[best].nome.utf8()));
}

TEST_F(HistoryScreensTest, CampeoesShowsTheChampionOfTheSeason) {
  World& w = game_.w();
  const int competition = FindCompetition(w, kEvLeague, kBrasil, 1, -1, -1);
  ASSERT_GT(competition, 0);
  w.champions.push_back({1, competition, game_.human(), 1, -1});

  QString title;
  QString year;
  QString champion;
  WhenHistoryScreen<ChampionsScreen>([&](ChampionsScreen* screen) {
    title = screen->windowTitle();
    QComboBox* entries = screen->pickerBar()->entries();
    entries->setCurrentIndex(ItemOf(entries, QStringLiteral("Nacional - 1ª divisão")));
    // Row 0 is read only when the first-division list has rows, so an empty list leaves year and
    // champion empty and fails the checks.
    if (screen->table()->rowCount() > 0) {
      year = screen->table()->item(0, 0)->text();
      champion = screen->table()->item(0, 1)->text();
    }
    screen->reject();
  });
  ToolButton(QStringLiteral("Campeões"))->defaultAction()->trigger();

  EXPECT_EQ(title, QStringLiteral("Campeões"));
  EXPECT_EQ(year, QStringLiteral("2011"));
  EXPECT_EQ(champion, QString::fromUtf8(w.clubs[game_.human()].nome.utf8()));
}

// A starter of the first league day: his history lists that match, whose
// report a double-click opens.
TEST_F(HistoryScreensTest, TheSquadMenuOpensThePlayersHistoryAndItsMatchReports) {
  const World& w = game_.w();
  // 0 stands for not found, and only the first starter of the human club is kept.
  int player = 0;
  for (const StarterGrade& g : w.notasTitulares)
    if (player == 0 && g.club == game_.human()) player = g.player;
  ASSERT_GT(player, 0);
  SquadTable* squad = main_->squadTable();
  const int row = squad->RowOfPlayer(player);
  ASSERT_GE(row, 0);
  squad->selectRow(row);

  QString name;
  int careerRows = 0;
  QString total;
  int games = 0;
  bool reportOpened = false;
  WhenHistoryScreen<PlayerHistoryScreen>([&](PlayerHistoryScreen* screen) {
    name = screen->name()->text();
    careerRows = screen->career()->rowCount();
    // The last career row is the total row, whose second column holds its label.
    total = screen->career()->item(careerRows - 1, 1)->text();
    games = screen->games()->rowCount();
    WhenHistoryScreen<MatchReportScreen>([&](MatchReportScreen* report) {
      reportOpened = true;
      report->reject();
    });
    emit screen->games()->cellDoubleClicked(0, 1);
    screen->reject();
  });
  WhenSquadMenu(QStringLiteral("Histórico do Jogador"));
  // The context menu is requested at the centre of the player's first cell, with the menu watcher
  // armed just above.
  emit squad->customContextMenuRequested(squad->visualItemRect(squad->item(row, 0)).center());

  EXPECT_EQ(name, QString::fromUtf8(w.players[player].nome.utf8()));
  EXPECT_EQ(careerRows, 2) << "the season's row and the total";
  EXPECT_EQ(total, QStringLiteral("Total na carreira:"));
  EXPECT_GE(games, 1);
  EXPECT_TRUE(reportOpened);
}

TEST_F(HistoryScreensTest, F4ListsTheClubsFixturesAndOpensAPlayedMatchsReport) {
  QAction* f4 = nullptr;
  // The action that has F4 as a shortcut is found among the main screen's actions; the last match
  // wins.
  for (QAction* a : main_->actions())
    if (a->shortcuts().contains(QKeySequence(Qt::Key_F4))) f4 = a;
  ASSERT_NE(f4, nullptr);
  ASSERT_TRUE(f4->isEnabled());

  int allRows = 0;
  int leagueRows = 0;
  QString firstScore;
  bool reportOpened = false;
  WhenHistoryScreen<ClubFixturesScreen>([&](ClubFixturesScreen* screen) {
    allRows = screen->table()->rowCount();
    // Column 3 holds the score; a bare x, as checked below, would mean the first match was not
    // played.
    firstScore = screen->table()->item(0, 3)->text();
    WhenHistoryScreen<MatchReportScreen>([&](MatchReportScreen* report) {
      reportOpened = true;
      report->reject();
    });
    emit screen->table()->cellDoubleClicked(0, 0);
    // Filtering to Nacional must leave fewer rows than the full list, but more than none.
    screen->filter()->setCurrentIndex(ItemOf(screen->filter(), QStringLiteral("Nacional")));
    leagueRows = screen->table()->rowCount();
    screen->reject();
  });
  f4->trigger();

  EXPECT_GT(allRows, leagueRows);
  EXPECT_GT(leagueRows, 0);
  EXPECT_TRUE(firstScore.contains(QStringLiteral("x")));
  EXPECT_NE(firstScore, QStringLiteral("x")) << "the first match of the season is played";
  EXPECT_TRUE(reportOpened);
}

TEST_F(HistoryScreensTest, TheHeadToHeadLinkOpensTheFullListOnTheTwoClubs) {
  World& w = game_.w();
  const int club = game_.human();
  const int opponent = main_->model().Next().opponent;
  ASSERT_GE(opponent, 0);
  // A draw between the opponent and the human club is added, and LoadTurn rebuilds the panel so
  // that the link to the full list appears.
  w.confrontos.push_back({opponent, club, 2, 2, 0, kEvLeague});
  main_->LoadTurn();
  ASSERT_TRUE(main_->headToHeadPanel()->text().contains(QStringLiteral("ver todos os confrontos")));

  QString first;
  QString second;
  int rows = 0;
  QString summary;
  WhenHistoryScreen<HeadToHeadScreen>([&](HeadToHeadScreen* screen) {
    first = screen->firstClub()->currentText();
    second = screen->secondClub()->currentText();
    rows = screen->table()->rowCount();
    summary = screen->summary()->text();
    screen->reject();
  });
  // The link is activated by emitting the label's signal with the same text the panel uses.
  emit main_->headToHeadPanel()->linkActivated(QString::fromUtf8(kListAllLink));

  EXPECT_EQ(first, QString::fromUtf8(w.clubs[club].nome.utf8()));
  EXPECT_EQ(second, QString::fromUtf8(w.clubs[opponent].nome.utf8()));
  // The first league day's meeting, if any, and the draw added here.
  EXPECT_GE(rows, 1);
  // The summary opens with the first club's name, the game count, and jogo or jogos according to
  // that count; for example, one row gives ": 1 jogo v ".
  EXPECT_TRUE(
      summary.startsWith(first + QStringLiteral(": ") + QString::number(rows) +
                         (rows == 1 ? QStringLiteral(" jogo v ") : QStringLiteral(" jogos v "))))
      << summary.toStdString();
}

TEST_F(HistoryScreensTest, AClubNameUnderUltimasTemporadasOpensItsHistory) {
  World& w = game_.w();
  const int opponent = main_->model().Next().opponent;
  ASSERT_GE(opponent, 0);
  // A cup record for the opponent is added. Its link, the prefix followed by the club index, must
  // already be in the panel.
  w.clubHistory.push_back({opponent, 0, kEvCup, 6, -1});
  const QString link = QString::fromUtf8(kClubLinkPrefix) + QString::number(opponent);
  ASSERT_TRUE(main_->headToHeadPanel()->text().contains(link));

  QString title;
  QString page;
  QString firstPlacing;
  QString lastPlacing;
  int trophyRows = 0;
  bool emptyShown = true;
  WhenHistoryScreen<ClubHistoryScreen>([&](ClubHistoryScreen* screen) {
    title = screen->windowTitle();
    page = screen->pages()->tabText(screen->pages()->currentIndex());
    const int rows = screen->record()->rowCount();
    firstPlacing = screen->record()->item(0, 2)->text();
    lastPlacing = screen->record()->item(rows - 1, 2)->text();
    trophyRows = screen->trophies()->rowCount();
    // isVisibleTo the trophies page checks the label against that page rather than the window, so
    // it does not matter that the page is not the current tab.
    emptyShown = screen->emptyCabinet()->isVisibleTo(screen->pages()->widget(1));
    screen->reject();
  });
  emit main_->headToHeadPanel()->linkActivated(link);

  EXPECT_EQ(title, QString::fromUtf8(w.clubs[opponent].nome.utf8()));
  EXPECT_EQ(page, QStringLiteral("Retrospecto"));
  EXPECT_TRUE(firstPlacing.startsWith(QStringLiteral("Na "))) << "the league being played";
  EXPECT_EQ(lastPlacing, QStringLiteral("Campeão")) << "the cup won in 2010";
  EXPECT_EQ(trophyRows, 1);
  EXPECT_FALSE(emptyShown);
}

}  // namespace
}  // namespace tornelio::ui
