// The e-mail box through its widgets: the header's mail icon, its news
// label and F7 open it; a row selected shows its body and loses its bold,
// the fine question hides on an answer, and "X" leaves the header's label
// counting what is still unread.
#include "ui/mailbox/mailbox_screen.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include "chronicle/news.h"
#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "ui/common/utf8_text.h"
#include "ui/game/main_screen.h"
#include "ui/game/main_screen_header.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

// Plays to the league results and marks every e-mail read. It then adds two unread news items for
// the human club, a suspension and a contract notice, so the header starts at two. The main screen
// is created with new, because CloseForGood makes it delete itself.
class MailboxScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.PlayToResults(kEvLeague);
    club_ = game_.human();
    for (Email& email : game_.w().emails)
      email.lido = 1;
    AddNews(game_.w(), club_, kNewsSuspension, 10, 0, 0, FirstPlayer());
    AddNews(game_.w(), club_, kNewsContract, 0, 0, 0, FirstPlayer());
    main_ = new MainScreen(game_.w(), screens::DetachedRunner(game_.w()), ".", SettingsLocation{});
    main_->LoadTurn();
    main_->show();
  }
  void TearDown() override {
    main_->CloseForGood();
    // Processes events so the closing completes before the fixture goes away.
    QApplication::processEvents();
  }

  // Returns the first player of the human club, searching from index 1. Returns 0 when the club
  // has none.
  int FirstPlayer() {
    for (int p = 1; p < static_cast<int>(game_.w().players.size()); ++p)
      if (game_.w().players[p].clube == club_) return p;
    return 0;
  }

  testing::ScreensWorld game_;
  int club_ = -1;
  MainScreen* main_ = nullptr;
};

TEST_F(MailboxScreenTest, ReadingTheMailUpdatesTheRowsAndTheHeader) {
  QPushButton* news = main_->header()->newsLink();
  EXPECT_EQ(news->text(), QStringLiteral("2 notícias não lidas"));
  bool opened = false;
  testing::OnModal<MailboxScreen>([&](MailboxScreen* box) {
    opened = true;
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Sua caixa de emails"));
    QTableWidget* table = box->table();
    ASSERT_GE(table->rowCount(), 3);
    // Row 0 holds the contract notice, which was added last, and it starts bold because it is
    // unread.
    EXPECT_TRUE(table->item(0, 1)->text().startsWith(QStringLiteral("Contrato se encerrando: ")));
    EXPECT_TRUE(table->item(0, 1)->font().bold());
    EXPECT_FALSE(table->item(2, 1)->font().bold()) << "an old e-mail already read";
    // Rows 0 and 1 are drawn on different backgrounds.
    EXPECT_NE(table->item(0, 1)->background(), table->item(1, 1)->background());
    EXPECT_FALSE(box->finePanel()->isVisibleTo(box));

    // Selecting a row shows its body and marks it read, so its bold goes away.
    table->selectRow(0);
    EXPECT_EQ(box->body()->toPlainText(), FromUtf8(NewsText(71)));
    EXPECT_FALSE(table->item(0, 1)->font().bold());
    EXPECT_FALSE(box->finePanel()->isVisibleTo(box));

    // Row 1 is the suspension, the one news item that shows the fine question. Answering No hides
    // the question, and selecting the row again does not bring it back.
    table->selectRow(1);
    EXPECT_EQ(box->body()->toPlainText(), FromUtf8(NewsText(2)));
    ASSERT_TRUE(box->finePanel()->isVisibleTo(box));
    box->fineNoButton()->click();
    EXPECT_FALSE(box->finePanel()->isVisibleTo(box));
    table->selectRow(0);
    table->selectRow(1);
    EXPECT_FALSE(box->finePanel()->isVisibleTo(box)) << "the question was answered";

    // Both news items are now read, so after X the header reports no news.
    for (QPushButton* b : box->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("X")) b->click();
  });
  main_->header()->mailLink()->click();
  EXPECT_TRUE(opened);
  EXPECT_EQ(news->text(), QStringLiteral("Sem novas notícias"));
}

TEST_F(MailboxScreenTest, TheNewsLabelAndF7OpenTheBox) {
  QAction* key = nullptr;
  // Finds the main screen's F7 action; if several match, the last one is kept.
  for (QAction* action : main_->actions())
    if (action->shortcut() == QKeySequence(Qt::Key_F7)) key = action;
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(key->isEnabled());
  int opened = 0;
  // Closes the box without selecting any row, so nothing is marked read. Each OnModal hook fires
  // once, so one is armed before each blocking open.
  const auto closeBox = [&](MailboxScreen* box) {
    ++opened;
    box->reject();
  };
  testing::OnModal<MailboxScreen>(closeBox);
  key->trigger();
  testing::OnModal<MailboxScreen>(closeBox);
  main_->header()->newsLink()->click();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(main_->header()->newsLink()->text(), QStringLiteral("2 notícias não lidas"))
      << "nothing was read";
}

}  // namespace
}  // namespace tornelio::ui
