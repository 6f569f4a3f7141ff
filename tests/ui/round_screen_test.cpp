// "Tabela de jogos" opened from the main screen after the first league day:
// its round controls, and a played game's report by double click or Enter.
#include "ui/rounds/round_screen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "main_menu_entries.h"
#include "screens/match_report/match_report_model.h"
#include "screens/screens_world.h"
#include "ui/day/match_report_screen.h"
#include "ui/game/main_screen.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

// Runs `act` on the modal `Screen` once it is the active modal widget.
template <typename Screen>
void WhenModal(std::function<void(Screen*)> act, int tries = 200) {
  // Checks every 10 ms whether the modal screen is up, up to 200 more tries; the screen opens only
  // once the triggering call has entered the screen's own event loop.
  QTimer::singleShot(10, [act = std::move(act), tries] {
    if (auto* screen = qobject_cast<Screen*>(QApplication::activeModalWidget())) return act(screen);
    if (tries > 0) WhenModal<Screen>(act, tries - 1);
  });
}

// Finds the window action whose shortcuts include `keys`, or null.
QAction* ActionWithKeys(QWidget* window, const QKeySequence& keys) {
  for (QAction* action : window->actions())
    if (action->shortcuts().contains(keys)) return action;
  return nullptr;
}

class RoundScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.PlayToResults(kEvLeague);
    // The main screen is shown on a world whose first league day has been played.
    main_ = testing::ShowMainScreen(game_.w());
  }
  void TearDown() override { testing::CloseMainScreen(main_); }

  // Opens the screen with Ctrl+T, runs `act` on it, then closes it.
  void OnRoundScreen(std::function<void(RoundScreen*)> act) {
    QAction* open = ActionWithKeys(main_.get(), QKeySequence(Qt::CTRL | Qt::Key_T));
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isEnabled());
    bool opened = false;
    // Armed before the trigger because the screen runs modally inside trigger; reject ends that
    // loop so trigger returns and `opened` can be checked.
    WhenModal<RoundScreen>([&](RoundScreen* screen) {
      opened = true;
      act(screen);
      screen->reject();
    });
    open->trigger();
    EXPECT_TRUE(opened);
  }

  testing::ScreensWorld game_;
  std::unique_ptr<MainScreen> main_;
};

TEST_F(RoundScreenTest, OpensOnTheNextRoundWithBoundedArrows) {
  OnRoundScreen([](RoundScreen* screen) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Tabela de jogos"));
    // 38 rounds in the selector; it opens on the second, index 1, the next one to play.
    EXPECT_EQ(screen->selector()->count(), 38);
    EXPECT_EQ(screen->selector()->currentText(), QStringLiteral("2ª rodada - 1º turno"));
    screen->previousButton()->click();
    EXPECT_EQ(screen->selector()->currentIndex(), 0);
    EXPECT_FALSE(screen->previousButton()->isEnabled());
    screen->selector()->setCurrentIndex(37);
    EXPECT_FALSE(screen->nextButton()->isEnabled());
    EXPECT_TRUE(screen->previousButton()->isEnabled());
    for (QWidget* control :
         {static_cast<QWidget*>(screen->selector()),
          static_cast<QWidget*>(screen->previousButton()),
          static_cast<QWidget*>(screen->nextButton()), static_cast<QWidget*>(screen->fixtures())})
      EXPECT_FALSE(control->accessibleName().isEmpty());
  });
}

TEST_F(RoundScreenTest, PlayedGameOpensItsReportUnplayedOneDoesNot) {
  const World& w = game_.w();
  int expected = -1;
  std::vector<int> seen;
  OnRoundScreen([&](RoundScreen* screen) {
    QTableWidget* table = screen->fixtures();
    const int unplayed = screen->fixtureAt(1);
    ASSERT_GE(unplayed, 0);
    // Row 1, column 2 of round 2, not yet played; no report must open.
    emit table->cellDoubleClicked(1, 2);  // round 2 is still to play
    QApplication::processEvents();

    // Moving back to round 1, whose game in row 1 has been played.
    screen->previousButton()->click();
    const int fixture = screen->fixtureAt(1);
    ASSERT_GE(fixture, 0);
    ASSERT_TRUE(w.fixtures[fixture].played);
    expected = screens::FindFixtureReport(w, fixture);
    auto record = [&](MatchReportScreen* report) {
      seen.push_back(report->report());
      report->reject();
    };
    // Each report is armed before its own action, because the report runs modally inside the
    // double click's or the key's handling; both must show the same report.
    WhenModal<MatchReportScreen>(record);
    emit table->cellDoubleClicked(1, 2);

    WhenModal<MatchReportScreen>(record);
    table->setCurrentCell(1, 2);
    table->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(table, &enter);
  });
  ASSERT_GE(expected, 0);
  // The double click and Enter each opened the played game's report once.
  EXPECT_EQ(seen, (std::vector<int>{expected, expected}));
}

}  // namespace
}  // namespace tornelio::ui
