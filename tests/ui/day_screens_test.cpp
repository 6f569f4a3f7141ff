// The day flow's screens driven offscreen as a player drives them on a new
// game: the lineup by keyboard and its refusal, the round results with the
// match panel and the report, the season summary.
#include "ui/game/day_screens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "matchday/lineup_screen.h"
#include "screens/screens_world.h"
#include "ui/common_modal_helpers.h"
#include "ui/day/lineup_screen.h"
#include "ui/day/match_report_screen.h"
#include "ui/day/round_results_screen.h"
#include "ui/day/season_summary_screen.h"
#include "ui/day/shirt_button.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

// Returns the first visible top-level window of type Screen, or null. The Open functions under
// test return nothing, so this is how a test reaches the screen they opened.
template <typename Screen>
Screen* Shown() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* screen = qobject_cast<Screen*>(widget); screen && screen->isVisible()) return screen;
  return nullptr;
}

// Sends a press and a release straight to the widget, then runs pending events so that whatever
// the key started has finished before the test checks it.
void Press(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
  QCoreApplication::processEvents();
}

// Deletes every visible top-level window after each test, so that Shown in the next test cannot
// find a screen left over from this one.
void DeleteWindows() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) delete widget;
  QCoreApplication::processEvents();
}

class DayScreensTest : public ::testing::Test {
 protected:
  void TearDown() override { DeleteWindows(); }
  World& w() { return game_.w(); }
  testing::ScreensWorld game_;
  // Counts the calls to the done callback that each screen is given.
  int done_ = 0;
};

TEST_F(DayScreensTest, LineupByKeyboardThenJogarCommitsAndCallsDone) {
  w().gs.humanClub = game_.human();
  OpenLineupScreen(w(), w().gs.humanClub, screens::DetachedRunner(w()), ".", nullptr, [this] { ++done_; });
  auto* screen = Shown<LineupScreen>();
  ASSERT_NE(screen, nullptr);
  // Choosing formation 4 by its signal fills the shirts; a player on shirt 11, index 10, shows
  // that it did.
  emit screen->formationBox()->activated(4);
  ASSERT_GT(screen->model().ShirtAt(10).player, 0);
  // A free player of the grid onto shirt 4 by keyboard.
  int row = 0;
  // Column 0 is empty for a player who wears no shirt; the loop takes the first such row and
  // relies on one existing.
  while (screen->grid()->item(row, 0)->text() != "")
    ++row;
  const int player = screen->grid()->item(row, 0)->data(Qt::UserRole).toInt();
  screen->grid()->selectRow(row);
  // Shirt index 3 is shirt 4; Space on the focused shirt puts the selected grid player on it.
  screen->shirt(3)->setFocus();
  Press(screen->shirt(3), Qt::Key_Space);
  EXPECT_EQ(screen->model().ShirtAt(3).player, player);
  screen->playButton()->click();
  EXPECT_EQ(done_, 1);
  // Committing stores the lineup in the world under the club's escalacao index, so it is read from
  // there.
  const MatchLineup& lineup = w().matchLineups[w().clubs[game_.human()].escalacao];
  EXPECT_EQ(lineup.titular[2], player);  // shirt 4 plays in slot 3
  EXPECT_EQ(Shown<LineupScreen>(), nullptr);
}

TEST_F(DayScreensTest, AnEmptyShirtShowsTheMessageAndKeepsTheScreen) {
  w().gs.humanClub = game_.human();
  OpenLineupScreen(w(), w().gs.humanClub, screens::DetachedRunner(w()), ".", nullptr, [this] { ++done_; });
  auto* screen = Shown<LineupScreen>();
  ASSERT_NE(screen, nullptr);
  // No formation has been chosen, so shirts are empty; the answer is queued before the click
  // because the click opens the message box.
  const auto seen = testing::AnswerNextModal("OK");
  screen->playButton()->click();
  EXPECT_TRUE(seen->answered);
  EXPECT_TRUE(seen->text.contains("Selecione 11 jogadores")) << seen->text.toStdString();
  EXPECT_EQ(done_, 0);
  EXPECT_EQ(Shown<LineupScreen>(), screen);
}

TEST_F(DayScreensTest, RoundResultsShowThePickedMatchAndItsReport) {
  game_.PlayToResults(kEvLeague);
  OpenRoundResults(w(), ".", nullptr, [this] { ++done_; });
  auto* screen = Shown<RoundResultsScreen>();
  ASSERT_NE(screen, nullptr);
  QTableWidget* results = screen->results();
  ASSERT_GT(results->rowCount(), 2);
  // Selecting a result shows its match in the panel; the cell's UserRole data is the index of its
  // report in relatorios.
  results->setCurrentCell(2, 2);
  const int report = results->item(2, 2)->data(Qt::UserRole).toInt();
  const MatchReport& r = w().relatorios[report];
  EXPECT_TRUE(
      screen->panelScore()->text().contains(QString("%1 x %2").arg(r.gols[0]).arg(r.gols[1])));
  EXPECT_GE(screen->lineup(0)->count(), 11);
  // The statistics table has five rows.
  EXPECT_EQ(screen->statistics()->rowCount(), 5);
  EXPECT_TRUE(screen->standingsButton()->isVisibleTo(screen));

  emit results->cellDoubleClicked(2, 2);
  auto* shown = Shown<MatchReportScreen>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->report(), report);
  shown->close();

  // Only the continue button calls done; closing the window does not.
  screen->close();  // the window's close does not leave the day
  EXPECT_EQ(done_, 0);
  screen->continueButton()->click();
  EXPECT_EQ(done_, 1);
}

TEST_F(DayScreensTest, SeasonSummaryGoesOnByButtonOrEnter) {
  SeasonSummary summary = BuildSeasonSummary(w(), 1, kBrasil);
  OpenSeasonSummary(w(), summary, ".", nullptr, [this] { ++done_; });
  auto* screen = Shown<SeasonSummaryScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_GT(screen->nationalList()->count(), 0);
  screen->continueButton()->click();
  EXPECT_EQ(done_, 1);

  // The first screen was closed by continue, so a second one is opened to check that Return also
  // goes on.
  OpenSeasonSummary(w(), summary, ".", nullptr, [this] { ++done_; });
  screen = Shown<SeasonSummaryScreen>();
  ASSERT_NE(screen, nullptr);
  Press(screen, Qt::Key_Return);
  EXPECT_EQ(done_, 2);
}

}  // namespace
}  // namespace tornelio::ui
