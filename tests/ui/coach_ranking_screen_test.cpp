// The coach ranking through its widgets: the header's coach label opens it
// on the club's coach with his career and the way to his trophy gallery;
// the coach menu's entry opens it at the top of the list.
#include "ui/coach_ranking/coach_ranking_screen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "ui/game/main_screen.h"
#include "ui/game/main_screen_header.h"
#include "ui/trophy_gallery/trophy_gallery_screen.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

using testing::OnModal;

// Each test plays to the league results first, so the human club's coach has one game in his
// career.
class CoachRankingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.PlayToResults(kEvLeague);
    main_ = testing::ShowMainScreen(game_.w());
  }
  void TearDown() override { testing::CloseMainScreen(main_); }

  testing::ScreensWorld game_;
  std::unique_ptr<MainScreen> main_;
};

TEST_F(CoachRankingScreenTest, TheCoachLabelOpensTheRankingOnTheClubsCoach) {
  const World& w = game_.w();
  const int coach = w.clubs[game_.human()].tecnico;
  bool opened = false;
  QString galleryTitle;
  QString galleryName;
  // The label opens the ranking with the human club's coach already selected. The country selector
  // stays hidden with a single country, and paging stays hidden with one page.
  OnModal<CoachRankingScreen>([&](CoachRankingScreen* screen) {
    opened = true;
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Ranking de Técnicos"));
    EXPECT_FALSE(screen->countrySelector()->isVisibleTo(screen));  // one country
    const int row = screen->ranking()->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(screen->ranking()->item(row, 1)->text(),
              QString::fromUtf8(w.coaches[coach].nome.utf8()));
    EXPECT_EQ(screen->coachName()->text(), QString::fromUtf8(w.coaches[coach].nome.utf8()));
    QTableWidget* career = screen->career();
    ASSERT_EQ(career->rowCount(), 2);  // this season's row and the total
    EXPECT_EQ(career->item(1, 1)->text(), QStringLiteral("Total na carreira:"));
    EXPECT_EQ(career->item(1, 2)->text(), QStringLiteral("1"));  // one game played
    EXPECT_FALSE(screen->nextPage()->isVisibleTo(screen));
    EXPECT_FALSE(screen->previousPage()->isVisibleTo(screen));

    // The gallery handler is armed before the gallery button is clicked inside the ranking's own
    // handler. The gallery must show the same coach.
    OnModal<TrophyGalleryScreen>([&](TrophyGalleryScreen* gallery) {
      galleryTitle = gallery->windowTitle();
      galleryName = gallery->coachName()->text();
      gallery->reject();
    });
    screen->galleryButton()->click();
    screen->reject();
  });
  main_->header()->coachLink()->click();
  EXPECT_TRUE(opened);
  EXPECT_EQ(galleryTitle, QStringLiteral("Galeria de Troféus"));
  EXPECT_EQ(galleryName, QString::fromUtf8(w.coaches[coach].nome.utf8()));
}

TEST_F(CoachRankingScreenTest, TheCoachMenuOpensTheRankingAtTheTop) {
  QAction* entry = testing::ToolBarEntry(main_.get(), QStringLiteral("Ranking de Técnicos"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  int row = -1;
  QString position;
  // Opened from the menu, the ranking selects row 0, which shows position "1º".
  OnModal<CoachRankingScreen>([&](CoachRankingScreen* screen) {
    row = screen->ranking()->currentRow();
    position = screen->ranking()->item(0, 0)->text();
    screen->reject();
  });
  entry->trigger();
  EXPECT_EQ(row, 0);
  EXPECT_EQ(position, QStringLiteral("1º"));
}

}  // namespace
}  // namespace tornelio::ui
