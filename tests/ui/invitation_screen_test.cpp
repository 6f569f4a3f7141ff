// The job invitation through its widgets: the offers with the first one
// chosen, the squad following the choice, and the answers of its buttons.
#include "ui/career/invitation_screen.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "ui/tables/standings_table.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

// One world and its offer slots. A slot holding -1 is empty.
struct Offered {
  std::unique_ptr<World> world;
  std::array<int, kInvitationSlots> clubs{};
  int coach = -1;
};

// Offers clubs 4 and 9 to the coach of the first human club; the remaining slots are -1.
Offered TwoOffers(testing::TestDatabase& db) {
  db.AddClubs(kBrasil, "Bra", 24);
  NewGameResult result = BuildNewGame(db.OneCountryGame(kBrasil, 3, {{"Ana", "Bra 19"}}));
  EXPECT_TRUE(result.world) << result.error;
  Offered o{std::move(result.world), {4, 9, -1, -1}, -1};
  o.coach = o.world->clubs[o.world->gs.humanClubs[0]].tecnico;
  return o;
}

// The name in the squad's first row, used to tell two squads apart.
QString FirstSquadName(const InvitationScreen& screen) {
  return screen.squadTable()->item(0, 1)->text();
}

TEST(InvitationScreen, ShowsTheChosenClubAndAnswersItsSlot) {
  testing::TestDatabase db;
  Offered o = TwoOffers(db);
  const World& w = *o.world;
  struct Case {
    const char* name;
    int choose;  // the offer clicked, -1 none
    bool take;   // "Assumir time", else "Rejeitar todos"
    // The value Choose returns: the chosen slot, or -1 when all offers are rejected.
    int answer;
  };
  const Case cases[] = {
      {"the first offer, chosen at the start", -1, true, 0},
      {"the second offer", 1, true, 1},
      {"rejecting all", 1, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InvitationScreen screen(w, o.coach, o.clubs, db.dir());
    // Only the two slots that are not -1 get a button.
    ASSERT_EQ(screen.offerButtons().size(), 2u);
    EXPECT_TRUE(screen.offerButtons()[0]->isChecked());
    EXPECT_TRUE(screen.offerButtons()[1]->text().startsWith(w.clubs[9].nome.utf8().c_str()));
    EXPECT_GT(screen.squadTable()->rowCount(), 10);
    EXPECT_GT(screen.standings()->rowCount(), 0);
    const QString firstShown = FirstSquadName(screen);
    if (c.choose >= 0) {
      screen.offerButtons()[c.choose]->click();
      // Clicking an offer reloads the squad table for that club, so its first name changes.
      EXPECT_NE(FirstSquadName(screen), firstShown);
    }
    QPushButton* button = c.take ? screen.acceptButton() : screen.rejectButton();
    // Queued before Choose, which blocks in the screen's loop until the button answers.
    QTimer::singleShot(0, button, &QPushButton::click);
    EXPECT_EQ(screen.Choose(), c.answer);
  }
}

}  // namespace
}  // namespace tornelio::ui
