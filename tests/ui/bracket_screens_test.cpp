// The knockout brackets through their widgets: the fixtures menu's "Tabela
// Copa" opens the 16-club cup from box 17, and "2ª fase" is hidden without
// continental cups, disabled before their knockout rounds and then opens
// the fifteen boxes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMenu>

#include "competitions/fixtures.h"
#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "ui/brackets/bracket_view.h"
#include "ui/brackets/continental_bracket_screen.h"
#include "ui/brackets/cup_bracket_screen.h"
#include "ui/game/main_screen.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

using testing::OnModal;
using testing::ToolBarEntry;

// Each test opens the main screen on a fresh ScreensWorld and closes it afterwards.
class BracketScreensTest : public ::testing::Test {
 protected:
  void SetUp() override { main_ = testing::ShowMainScreen(game_.w()); }
  void TearDown() override { testing::CloseMainScreen(main_); }

  // The entry as its menu shows it when opened now.
  QAction* Entry(const QString& text) {
    // Emitting aboutToShow on every menu that holds the action makes its visible and enabled
    // states be recomputed from the world as it is now. The second-phase test changes the game
    // state between calls and depends on this.
    QAction* action = ToolBarEntry(main_.get(), text);
    if (action == nullptr) return nullptr;
    for (QMenu* menu : main_->findChildren<QMenu*>())
      if (menu->actions().contains(action)) emit menu->aboutToShow();
    return action;
  }

  testing::ScreensWorld game_;
  std::unique_ptr<MainScreen> main_;
};

TEST_F(BracketScreensTest, TabelaCopaOpensTheCupFromBoxSeventeen) {
  QAction* entry = Entry(QStringLiteral("Tabela Copa"));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->isVisible());
  ASSERT_TRUE(entry->isEnabled());
  const World& w = game_.w();
  // The home club of this cup fixture must appear in box 17 and again in box 1. Box 1's second
  // slot stays empty and no champion shows yet.
  const Fixture& tie1 = w.fixtures[FindFixture(w, 0, kEvCup, 2)];
  const QString home = QString::fromUtf8(w.clubs[tie1.homeClub].nome.utf8());
  bool opened = false;
  // OnModal is armed before the trigger, and `opened` proves the screen really appeared.
  OnModal<CupBracketScreen>([&](CupBracketScreen* screen) {
    opened = true;
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Tabela da Copa Brasil"));
    EXPECT_EQ(screen->bracket()->firstClub(17)->text(), home);
    EXPECT_EQ(screen->bracket()->firstClub(1)->text(), home);
    EXPECT_TRUE(screen->bracket()->secondClub(1)->text().isEmpty());
    EXPECT_FALSE(screen->bracket()->champion()->isVisibleTo(screen));
    screen->reject();
  });
  entry->trigger();
  EXPECT_TRUE(opened);
}

TEST_F(BracketScreensTest, TheSecondPhaseWaitsForTheKnockoutRounds) {
  const QString text = QStringLiteral("2ª fase - Competições internacionais");
  World& w = game_.w();
  // With the first continental cup off the entry is hidden. When the cup is on but still in round
  // 1, it shows but stays disabled.
  w.gs.continental1Enabled = 0;
  EXPECT_FALSE(Entry(text)->isVisible());
  w.gs.continental1Enabled = 1;
  w.gs.cont1Round = 1;
  EXPECT_TRUE(Entry(text)->isVisible());
  EXPECT_FALSE(Entry(text)->isEnabled());

  // Fifteen two-legged ties fill the knockout: 8 in round 4, 4 in round 5, 2 in round 6 and 1 in
  // round 7. That gives the fifteen boxes.
  w.gs.cont1Round = kFirstKnockoutRound;
  const int first = static_cast<int>(w.fixtures.size());
  for (int tie = 0; tie < 15; ++tie)  // rounds 4..7 of the South American zone
    for (int leg = 1; leg <= 2; ++leg)
      AppendFixture(w, -1, -1,
                    tie < 8    ? 4
                    : tie < 12 ? 5
                    : tie < 14 ? 6
                               : 7,
                    0, -1, leg, 1, kEvCont1);
  // Only the first appended fixture gets clubs, so box 1 must show club 2.
  w.fixtures[first].homeClub = 2;
  w.fixtures[first].awayClub = 5;
  QAction* entry = Entry(text);
  ASSERT_TRUE(entry->isEnabled());
  bool opened = false;
  OnModal<ContinentalBracketScreen>([&](ContinentalBracketScreen* screen) {
    opened = true;
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Libertadores - 2ª Fase"));
    // The cup selector lists four entries when the second continental cup is on, otherwise two.
    EXPECT_EQ(screen->cupSelector()->count(), w.gs.continental2Enabled ? 4 : 2);
    EXPECT_EQ(screen->bracket()->firstClub(1)->text(), QString::fromUtf8(w.clubs[2].nome.utf8()));
    EXPECT_EQ(screen->bracket()->box(15)->accessibleName(), QStringLiteral("Jogo 15"));
    screen->reject();
  });
  entry->trigger();
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace tornelio::ui
