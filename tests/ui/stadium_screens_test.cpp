// The stadium and expansion screens through their widgets, opened from the
// main screen's "Estádio" entry: the price arrows stop at the bound, and an
// expansion is budgeted and started, the stadium screen then showing the
// running works and the header the cash left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "ui/game/main_screen.h"
#include "ui/game/main_screen_header.h"
#include "ui/stadium/stadium_screen.h"
#include "world/money.h"

namespace tornelio::ui {
namespace {

// Filled inside the modal handlers and checked after trigger returns; each default is the opposite
// of its expected value, so a handler that never ran fails the test.
struct StadiumSeen {
  QString priceAfterClicks;
  bool lowerAtBound = true;
  bool raiseAtBound = false;
  QString budgetMessage;
  bool startShownBeforeBudget = true;
  bool startShownAfterBudget = false;
  bool expandShownAfterStart = true;
  QString worksLine;
};

void ExpandCm(StadiumSeen& seen, ExpansionScreen* expansion) {
  // isVisibleTo the expansion screen checks the button's own shown state, whatever the state of
  // the window.
  seen.startShownBeforeBudget = expansion->startButton()->isVisibleTo(expansion);
  expansion->seatField(kSectorCm)->setText(QStringLiteral("100"));
  // Budgeting 100 seats in sector Cm must reveal the start button and put the cost in the message
  // line.
  expansion->budgetButton()->click();
  seen.budgetMessage = expansion->messageLine()->text();
  seen.startShownAfterBudget = expansion->startButton()->isVisibleTo(expansion);
  expansion->startButton()->click();
}

TEST(StadiumScreens, PricesStopAtTheirBoundAndAnExpansionStarts) {
  testing::ScreensWorld game;
  World& w = game.w();
  Club& club = w.clubs[game.human()];
  club.divisao = 3;
  // A price of 3 and two clicks on the lower button reach $1, where lower disables and raise stays
  // enabled.
  club.preco[kSectorG] = 3;
  club.capacidade[kSectorCm] = 250;
  // 1 325 000 in cash, less the 325 000 cost of the works, leaves the 1 million that the header
  // must show.
  club.dinheiro = UnitsToMoney(1'325'000);
  w.gs.temporada = 1;
  auto* main = new MainScreen(w, screens::DetachedRunner(w), ".", SettingsLocation{});
  main->LoadTurn();
  main->show();
  // "Estádio" is a tool-bar button of its own, not a menu entry.
  QAction* entry = nullptr;
  // If several actions share the text, the last one found is used.
  for (QAction* action : main->findChildren<QAction*>())
    if (action->text() == QStringLiteral("Estádio")) entry = action;
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F6));

  StadiumSeen seen;
  testing::OnModal<StadiumScreen>([&seen](StadiumScreen* screen) {
    QToolButton* lower = screen->lowerButton(kSectorG);
    EXPECT_EQ(lower->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    lower->click();
    lower->click();
    seen.priceAfterClicks = screen->priceLabel(kSectorG)->text();
    seen.lowerAtBound = lower->isEnabled();
    seen.raiseAtBound = screen->raiseButton(kSectorG)->isEnabled();
    testing::OnModal<ExpansionScreen>(
        [&seen](ExpansionScreen* expansion) { ExpandCm(seen, expansion); });
    screen->expandButton()->click();
    seen.expandShownAfterStart = screen->expandButton()->isVisibleTo(screen);
    seen.worksLine = screen->worksLine()->text();
    // Rejecting the stadium screen ends its modal loop, so entry->trigger returns.
    screen->reject();
  });
  entry->trigger();

  EXPECT_EQ(seen.priceAfterClicks, QStringLiteral("$1"));
  EXPECT_FALSE(seen.lowerAtBound);
  EXPECT_TRUE(seen.raiseAtBound);
  EXPECT_FALSE(seen.startShownBeforeBudget);
  EXPECT_TRUE(seen.startShownAfterBudget);
  EXPECT_TRUE(seen.budgetMessage.startsWith(QStringLiteral(
      "Custo total da obra, incluindo o custo do projeto inicial: $325 000\nData prevista")));
  EXPECT_FALSE(seen.expandShownAfterStart);
  EXPECT_TRUE(seen.worksLine.startsWith(QStringLiteral("Expansão em andamento")));
  EXPECT_EQ(main->header()->cashLink()->text(), QStringLiteral("1 milhão "));
  main->CloseForGood();
  // Processing events lets the close take effect before the test returns.
  QApplication::processEvents();
}

}  // namespace
}  // namespace tornelio::ui
