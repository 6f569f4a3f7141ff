// The friendlies screen through its widgets: "Jogos Amistosos" opens it,
// a date makes the opponents active, the booking asks its confirmation and
// leaves the date out; the pre-season question opens it in pre-season mode.
#include "ui/friendlies/friendlies_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "career/friendlies.h"
#include "common_modal_helpers.h"
#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "ui/friendlies/screen_friendly_decisions.h"
#include "ui/game/main_screen.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

// The row of the first opponent that would accept a home friendly.
int WillingOpponentRow(const World& w, int club, int day) {
  // Proposes a home friendly to each opponent in list order and returns the first row that
  // confirms, or -1 if none does; the test relies on the screen listing opponents in this same
  // order.
  const std::vector<int> opponents = FriendlyOpponents(w, club);
  for (int row = 0; row < static_cast<int>(opponents.size()); ++row)
    if (ProposeFriendly(w, club, opponents[row], day, true).answer == FriendlyAnswer::kConfirm)
      return row;
  return -1;
}

TEST(FriendliesScreen, TheMenuEntryOpensItAndAConfirmedFriendlyIsBooked) {
  testing::ScreensWorld game;
  game.PlayToResults(kEvLeague);
  World& w = game.w();
  const int club = game.human();
  // Made with new and ended by CloseForGood at the end of the test.
  MainScreen* main = new MainScreen(w, screens::DetachedRunner(w), ".", SettingsLocation{});
  main->LoadTurn();
  main->show();
  QAction* entry = testing::ToolBarEntry(main, QStringLiteral("Jogos Amistosos"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F9));

  bool opened = false;
  std::shared_ptr<testing::ModalSeen> confirmation;
  testing::OnModal<FriendliesScreen>([&](FriendliesScreen* screen) {
    opened = true;
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Marcar amistoso"));
    EXPECT_FALSE(screen->limitNote()->isVisibleTo(screen));
    // Away is checked by default, and the opponent list and book button stay disabled until a date
    // is picked.
    EXPECT_TRUE(screen->awayButton()->isChecked());
    EXPECT_FALSE(screen->opponentList()->isEnabled());
    EXPECT_FALSE(screen->bookButton()->isEnabled());
    const int dates = screen->dateList()->count();
    ASSERT_GT(dates, 0);
    screen->dateList()->setCurrentRow(0);
    EXPECT_TRUE(screen->opponentList()->isEnabled());
    const int row = WillingOpponentRow(w, club, FriendlyDates(w, club, false).front());
    ASSERT_GE(row, 0);
    screen->opponentList()->setCurrentRow(row);
    // The willing opponent was asked about a home game, so home is picked before booking.
    screen->homeButton()->click();
    ASSERT_TRUE(screen->bookButton()->isEnabled());

    // A declined confirmation books nothing and keeps the date; the confirmed one below removes
    // the date and clears the selection, which disables the list and the button again.
    const auto declined = testing::AnswerNextModal(QStringLiteral("Não"));
    screen->bookButton()->click();
    EXPECT_TRUE(declined->answered);
    EXPECT_EQ(screen->statusLine()->text(), QStringLiteral("amistoso rejeitado"));

    confirmation = testing::AnswerNextModal(QStringLiteral("Sim"));
    screen->bookButton()->click();
    EXPECT_EQ(screen->statusLine()->text(), QStringLiteral("amistoso marcado"));
    EXPECT_EQ(screen->dateList()->count(), dates - 1);
    EXPECT_FALSE(screen->opponentList()->isEnabled());
    EXPECT_FALSE(screen->bookButton()->isEnabled());
    screen->reject();
  });
  // The friendlies count is taken before the trigger, so exactly one booking must be added, with
  // the club at home.
  const std::size_t rows = w.friendlies.size();
  entry->trigger();
  EXPECT_TRUE(opened);
  ASSERT_TRUE(confirmation && confirmation->answered);
  // The confirmation text is accepted in either of two forms.
  EXPECT_TRUE(confirmation->text.contains(QStringLiteral("Confirmar o amistoso?")) ||
              confirmation->text.startsWith(QStringLiteral("Este será")));
  ASSERT_EQ(w.friendlies.size(), rows + 1);
  EXPECT_EQ(w.friendlies.back().mandante, club);
  main->CloseForGood();
  QApplication::processEvents();
}

TEST(FriendliesScreen, ThePreSeasonQuestionOpensThePreSeasonScreen) {
  testing::ScreensWorld game;
  World& w = game.w();
  QWidget parent;
  // The decisions object gets a function that returns the parent widget for the boxes it opens.
  ScreenFriendlyDecisions decisions([&parent] { return &parent; });
  for (const char* answer : {"Não", "Sim"}) {
    const auto seen = testing::AnswerNextModal(QString::fromUtf8(answer));
    // The answer is compared as a std::string, since comparing two char pointers would compare
    // addresses.
    EXPECT_EQ(decisions.WantPreSeasonFriendlies(w), answer == std::string("Sim"));
    EXPECT_EQ(seen->title, QStringLiteral("Amistosos de Pré-temporada"));
    EXPECT_EQ(seen->text, QStringLiteral("Deseja marcar amistosos de pré-temporada?"));
  }
  bool opened = false;
  testing::OnModal<FriendliesScreen>([&](FriendliesScreen* screen) {
    opened = true;
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Marcar amistosos pré-temporada"));
    EXPECT_TRUE(screen->limitNote()->text().startsWith(QStringLiteral("Camp. ")));
    screen->reject();
  });
  // The booking opens the screen in pre-season mode, which has its own title and shows the limit
  // note.
  decisions.BookPreSeasonFriendlies(w);
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace tornelio::ui
