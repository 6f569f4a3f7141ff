// The e-mail box: the club's rows newest first on alternating colours, the
// selected body, the row marked read through the session, the fine question
// and the unread label.

#include "screens/mailbox/mailbox_model.h"

#include <gtest/gtest.h>

#include "chronicle/news.h"
#include "main_screen_world.h"
#include "world/money_format.h"

namespace tornelio::screens {
namespace {

using testing::AddPlayer;
using testing::kHuman;
using testing::MainScreenWorld;

// The human club 0 with a welcome, then a suspension and a sale; club 1
// has news of its own.
struct MailWorld {
  World w = MainScreenWorld();
  int player = -1;

  MailWorld() {
    w.gs.humanClub = kHuman;
    w.gs.humanClubCount = 1;
    w.gs.humanClubs[0] = kHuman;
    w.clubs[kHuman].humano = 1;
    player = AddPlayer(w);
    w.players[player].nome.assignUtf8("Zico");
    AddNews(w, kHuman, kNewsWelcome, 0);
    AddNews(w, 1, kNewsWelcome, 0);
    ++w.gs.currentDay;
    AddNews(w, kHuman, kNewsSuspension, 10, 0, 0, player);
    AddNews(w, kHuman, kNewsListedSold, 0, 150'000, 2, player);
  }
};

TEST(MailboxModel, ListsTheClubsRowsNewestFirstOnAlternatingColours) {
  MailWorld m;
  const MailboxModel model(m.w, kHuman, DetachedRunner(m.w));
  const auto& lines = model.Lines();
  ASSERT_EQ(lines.size(), 3u) << "another club's news is not listed";
  EXPECT_EQ(lines[0].subject, "Zico vendido ao Clube 2");
  EXPECT_EQ(lines[1].subject, "Zico expulso");
  EXPECT_EQ(lines[2].subject, "Bem vindo ao Clube 0");
  EXPECT_EQ(lines[2].sender, "Diretoria");
  EXPECT_EQ(lines[1].date, FormatDate(Today(m.w)));
  EXPECT_EQ(lines[2].date, FormatDate(Today(m.w) - 1));
  for (const MailboxLine& line : lines)
    EXPECT_FALSE(line.read);
  EXPECT_EQ(lines[0].background, kWhite);
  EXPECT_EQ(lines[1].background, MailboxModel::kLightYellow);
  EXPECT_EQ(lines[2].background, kWhite);
  EXPECT_EQ(model.UnreadLabel(), "3 notícias não lidas");
  EXPECT_EQ(model.Body(), "") << "no row is selected yet";
}

TEST(MailboxModel, SelectingARowShowsItsBodyAndMarksItRead) {
  MailWorld m;
  MailboxModel model(m.w, kHuman, DetachedRunner(m.w));
  model.Select(0);
  EXPECT_EQ(model.Body(), std::string(NewsText(69)) + FormatMoneyWords(150'000));
  EXPECT_TRUE(model.Lines()[0].read);
  EXPECT_EQ(m.w.emails[model.Lines()[0].email].lido, 1);
  EXPECT_FALSE(model.FineQuestionShown());
  EXPECT_EQ(model.UnreadLabel(), "2 notícias não lidas");

  model.Select(2);
  model.Select(2);  // reading it again changes nothing
  EXPECT_EQ(model.Body(), NewsText(73));
  EXPECT_EQ(model.UnreadLabel(), "1 notícia não lida");
  model.Select(1);
  EXPECT_EQ(model.UnreadLabel(), "Sem novas notícias");

  model.Select(7);  // beyond the list: the selection stays
  EXPECT_EQ(model.Selected(), 1);
}

TEST(MailboxModel, EitherAnswerClosesTheFineQuestion) {
  MailWorld m;
  MailboxModel model(m.w, kHuman, DetachedRunner(m.w));
  model.Select(1);
  EXPECT_EQ(model.Body(), NewsText(2));
  ASSERT_TRUE(model.FineQuestionShown());
  model.AnswerFine();
  EXPECT_FALSE(model.FineQuestionShown());
  EXPECT_EQ(m.w.emails[model.Lines()[1].email].perguntamulta, 0);
  model.AnswerFine();  // no question left: nothing to run
  EXPECT_FALSE(model.FineQuestionShown());
}

}  // namespace
}  // namespace tornelio::screens
