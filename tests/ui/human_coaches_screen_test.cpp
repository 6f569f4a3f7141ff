// The human coaches screen through its widgets, opened from the main
// screen's coach menu: a coach with a club is not removed, a new coach is
// added through the name screen and removed again.
#include "ui/career/human_coaches_screen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "common_modal_helpers.h"
#include "main_menu_entries.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "ui/game/main_screen.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

// Returns the text of the given column for every row, top to bottom. It expects an item in each
// cell of that column.
QStringList Column(QTableWidget* table, int column) {
  QStringList texts;
  for (int r = 0; r < table->rowCount(); ++r)
    texts << table->item(r, column)->text();
  return texts;
}

// Holds what Inspect sees while the coach screen is open, so the test can check it after
// `entry->trigger()` returns. `okEnabledWhenEmpty` starts true, so the EXPECT_FALSE fails if the
// name-screen hook never runs.
struct Seen {
  QStringList coachesAtFirst;
  QStringList clubsAtFirst;
  QString refusal;
  bool okEnabledWhenEmpty = true;
  QStringList coachesAfterAdding;
  QStringList clubsAfterAdding;
  QStringList coachesAfterRemoving;
};

// Runs inside the coach screen's modal loop. Row 0 is Ana, who holds Bra 19, so removing her is
// refused. The added coach has no club, so removing row 1 goes through. `accept()` closes the
// screen and lets `trigger()` return.
void Inspect(Seen& seen, HumanCoachesScreen* screen) {
  QTableWidget* table = screen->table();
  seen.coachesAtFirst = Column(table, 1);
  seen.clubsAtFirst = Column(table, 2);
  table->selectRow(0);
  // Armed before the click, because the refusal box blocks in its own loop until it is answered
  // with OK.
  const auto box = testing::AnswerNextModal(QStringLiteral("OK"));
  screen->removeButton()->click();
  seen.refusal = box->text;

  // Scheduled before the add click, because that click blocks until the name screen closes. OK is
  // checked before any name is typed.
  testing::OnModal<CoachNameScreen>([&seen](CoachNameScreen* ask) {
    seen.okEnabledWhenEmpty = ask->okButton()->isEnabled();
    ask->nameBox()->setText(QStringLiteral("Zé Novato"));
    ask->okButton()->click();
  });
  screen->addButton()->click();
  seen.coachesAfterAdding = Column(table, 1);
  seen.clubsAfterAdding = Column(table, 2);

  // Row 1 is the coach just added; his club cell is empty, so no refusal box appears here.
  table->selectRow(1);
  screen->removeButton()->click();
  seen.coachesAfterRemoving = Column(table, 1);
  screen->accept();
}

TEST(HumanCoachesScreen, AddsAndRemovesCoachesFromTheCoachMenu) {
  testing::TestDatabase db;
  db.AddClubs(kBrasil, "Bra", 24);
  NewGameResult result = BuildNewGame(db.OneCountryGame(kBrasil, 3, {{"Ana", "Bra 19"}}));
  ASSERT_TRUE(result.world) << result.error;
  World& w = *result.world;

  MainScreen main(w, screens::DetachedRunner(w), db.dir(), {db.settingsFile(), {}});
  // The entry is found by its exact text, spelling included.
  QAction* entry = testing::ToolBarEntry(&main, QStringLiteral("Adicionar/Remover ténicos"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  Seen seen;
  // The hook is set before `trigger()`, which does not return until the coach screen is closed.
  testing::OnModal<HumanCoachesScreen>([&seen](HumanCoachesScreen* s) { Inspect(seen, s); });
  entry->trigger();

  EXPECT_EQ(seen.coachesAtFirst, QStringList{QStringLiteral("Ana")});
  EXPECT_EQ(seen.clubsAtFirst, QStringList{QStringLiteral("Bra 19")});
  EXPECT_EQ(seen.refusal,
            QStringLiteral("Para remover um técnico antes é necessário demiti-lo do time."));
  EXPECT_FALSE(seen.okEnabledWhenEmpty);
  EXPECT_EQ(seen.coachesAfterAdding,
            (QStringList{QStringLiteral("Ana"), QStringLiteral("Zé Novato")}));
  EXPECT_EQ(seen.clubsAfterAdding, (QStringList{QStringLiteral("Bra 19"), QString()}));
  EXPECT_EQ(seen.coachesAfterRemoving, QStringList{QStringLiteral("Ana")});
}

}  // namespace
}  // namespace tornelio::ui
