// The club ranking through its widgets: the "Rankings" menu opens it in the
// placement mode, and the points mode brings its legend and texts.
#include "ui/club_ranking/club_ranking_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "ui/game/main_screen.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

// The game is played until the league results, so the ranking has rows and points. The main screen
// is built by hand with a detached runner, loaded before it is shown, and closed for good at the
// end. The placement mode shows " pts" with no legend; the points mode shows the legend and values
// in parentheses.
TEST(ClubRankingScreen, TheRankingsMenuOpensItAndTheModesSwitch) {
  testing::ScreensWorld game;
  game.PlayToResults(kEvLeague);
  MainScreen* main =
      new MainScreen(game.w(), screens::DetachedRunner(game.w()), ".", SettingsLocation{});
  main->LoadTurn();
  main->show();
  QAction* entry = testing::ToolBarEntry(main, QStringLiteral("Ranking de clubes"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());

  bool opened = false;
  testing::OnModal<ClubRankingScreen>([&](ClubRankingScreen* screen) {
    opened = true;
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Ranking de clubes"));
    QTableWidget* table = screen->table();
    EXPECT_EQ(table->horizontalHeaderItem(3)->text(), QStringLiteral("Nacional"));
    EXPECT_GT(table->rowCount(), 0);
    EXPECT_TRUE(table->item(0, 3)->text().endsWith(QStringLiteral(" pts")));
    EXPECT_FALSE(screen->legend()->isVisibleTo(screen));

    screen->pointsButton()->click();
    EXPECT_TRUE(screen->pointsButton()->isChecked());
    EXPECT_TRUE(screen->legend()->isVisibleTo(screen));
    EXPECT_EQ(screen->legend()->text(), QStringLiteral("Legenda: (PG/GP/GC)"));
    EXPECT_TRUE(table->item(0, 3)->text().startsWith('('));
    screen->reject();
  });
  entry->trigger();
  EXPECT_TRUE(opened);
  main->CloseForGood();
  QApplication::processEvents();
}

}  // namespace
}  // namespace tornelio::ui
