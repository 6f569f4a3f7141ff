// The league tables through their widgets: F5 on the main screen opens them
// on the human club's division, and the country and division choices change
// the table.
#include "ui/tables/table_screen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "screens/common/command_runner.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "ui/game/main_screen.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

// Used both as the database country of the "Arg" clubs and as the second country of the game.
constexpr int kArgentinaLeague = 11;

// What the table screen showed while it was open.
struct Seen {
  bool opened = false;
  QString title;
  int countries = 0;
  QString firstClub;
  bool secondDivisionShown = false;
  QString secondDivisionFirstClub;
  QString otherCountryFirstClub;
  bool otherCountryOnFirstDivision = false;
  QString pointsHint;
};

void Inspect(Seen& seen, TableScreen* screen) {
  seen.opened = true;
  seen.title = screen->windowTitle();
  seen.countries = screen->countrySelector()->count();
  // Row 0, column 1 is the top club's name; header column 2 carries the points tooltip.
  seen.firstClub = screen->table()->item(0, 1)->text();
  seen.pointsHint = screen->table()->horizontalHeaderItem(2)->toolTip();
  QPushButton* second = screen->divisionButton(2);
  seen.secondDivisionShown = second->isVisibleTo(screen);
  second->click();
  seen.secondDivisionFirstClub = screen->table()->item(0, 1)->text();
  QComboBox* countries = screen->countrySelector();
  // 1 minus the current index toggles between the two countries at indexes 0 and 1.
  countries->setCurrentIndex(1 - countries->currentIndex());
  seen.otherCountryFirstClub = screen->table()->item(0, 1)->text();
  // After a country change, division 1 must be the current one: its button is disabled while
  // division 2's is enabled.
  seen.otherCountryOnFirstDivision =
      !screen->divisionButton(1)->isEnabled() && screen->divisionButton(2)->isEnabled();
  // Rejecting ends the modal, so f5->trigger in the test returns.
  screen->reject();
}

// Inspects the table screen as soon as it is the modal widget.
void InspectWhenOpen(Seen& seen, int tries = 200) {
  // Polls every 10 ms up to 200 times, because the screen becomes modal only inside trigger; seen
  // is captured by reference, so it must outlive the polling.
  QTimer::singleShot(10, [&seen, tries] {
    if (auto* screen = qobject_cast<TableScreen*>(QApplication::activeModalWidget()))
      return Inspect(seen, screen);
    if (tries > 0) InspectWhenOpen(seen, tries - 1);
  });
}

QAction* ActionWithKey(QWidget* window, const QKeySequence& key) {
  // Only the window's own actions are searched, not those of its child widgets.
  for (QAction* a : window->actions())
    if (a->shortcuts().contains(key)) return a;
  return nullptr;
}

TEST(TableScreen, F5OnTheMainScreenOpensTheTablesAndSwitchesCountryAndDivision) {
  testing::TestDatabase db;
  // 24 "Bra" clubs are enough for the human country to have the two divisions asserted below.
  db.AddClubs(kBrasil, "Bra", 24);
  db.AddClubs(kArgentinaLeague, "Arg", 22);
  NewGameOptions options = db.OneCountryGame(kBrasil, 3, {{"Ana", "Bra 19"}});
  options.countries = {kBrasil, kArgentinaLeague};
  options.format = 10;
  NewGameResult result = BuildNewGame(options);
  ASSERT_TRUE(result.world) << result.error;
  World& w = *result.world;
  ASSERT_EQ(w.countryLeagues.size(), 2u);
  // At least two divisions are needed for the division-2 button checks.
  ASSERT_GE(w.countryLeagues[0].divisionCount, 2);

  MainScreen screen(w, screens::DetachedRunner(w), db.dir(), {db.settingsFile(), {}});
  QAction* f5 = ActionWithKey(&screen, QKeySequence(Qt::Key_F5));
  ASSERT_NE(f5, nullptr);
  EXPECT_TRUE(f5->isEnabled());
  Seen seen;
  InspectWhenOpen(seen);
  // trigger returns only after Inspect has rejected the screen, so seen is complete when it is
  // read.
  f5->trigger();

  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.title, QStringLiteral("Classificação"));
  EXPECT_EQ(seen.countries, 2);
  EXPECT_EQ(seen.pointsHint, QStringLiteral("Pontos ganhos"));
  EXPECT_TRUE(seen.firstClub.startsWith(QStringLiteral("Bra")));
  EXPECT_TRUE(seen.secondDivisionShown);
  EXPECT_TRUE(seen.secondDivisionFirstClub.startsWith(QStringLiteral("Bra")));
  EXPECT_NE(seen.secondDivisionFirstClub, seen.firstClub);
  EXPECT_TRUE(seen.otherCountryFirstClub.startsWith(QStringLiteral("Arg")));
  EXPECT_TRUE(seen.otherCountryOnFirstDivision);
}

}  // namespace
}  // namespace tornelio::ui
