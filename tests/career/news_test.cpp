// News e-mails: the texts and the rows AddNews writes.

#include "career/news.h"

#include <gtest/gtest.h>

namespace tornelio {
namespace {

class NewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.clubs.resize(2);
    w.clubs[1].nome.assignUtf8("Grêmio");
    w.gs.currentDay = 2;
    w.calendar[1].date = MakeDate(2011, 1, 9);
  }
  World w{1};
};

TEST_F(NewsTest, TheNewGameWelcome) {
  // The current day is 2, so the e-mail takes the date of calendar day 2, set to 9 Jan 2011 in
  // SetUp.
  AddNews(w, 1, kNewsWelcome, 0);
  ASSERT_EQ(w.emails.size(), 1u);
  const Email& e = w.emails[0];
  EXPECT_EQ(e.clube, 1);
  EXPECT_EQ(e.data, MakeDate(2011, 1, 9));
  EXPECT_EQ(e.remetente, 1);
  EXPECT_EQ(e.assunto, 1);
  // The last argument 0 picks text 73. The next test shows that 1 picks text 1.
  EXPECT_EQ(e.texto, 73);
  EXPECT_EQ(e.lido, 0);
  EXPECT_EQ(e.perguntamulta, 0);
  // The subject text ends with the club's name, looked up from the e-mail's club.
  EXPECT_EQ(NewsSubject(w, e), "Bem vindo ao Grêmio");
  EXPECT_EQ(SenderName(e.remetente), "Diretoria");
  EXPECT_EQ(NewsText(e.texto).substr(0, 25), "Bem vind@ ao nosso clube.");
}

TEST_F(NewsTest, TheWelcomeAtANewClubHasTheBoardsText) {
  AddNews(w, 1, kNewsWelcome, 1);
  EXPECT_EQ(w.emails[0].texto, 1);
  EXPECT_EQ(NewsText(1).substr(0, 30), "Seja bem vind@ ao nosso clube.");
}

TEST_F(NewsTest, AnUnknownKindWritesOnlyClubAndDate) {
  // Kind 77 is not a known kind. The extra value, player and amount arguments are ignored, and the
  // subject, text, player and value fields stay 0.
  AddNews(w, 1, 77, 0, 500, 3, 4);
  const Email& e = w.emails[0];
  EXPECT_EQ(e.clube, 1);
  EXPECT_EQ(e.data, MakeDate(2011, 1, 9));
  EXPECT_EQ(e.assunto, 0);
  EXPECT_EQ(e.texto, 0);
  EXPECT_EQ(e.jogador, 0);
  EXPECT_EQ(e.valor, 0);
}

TEST(NewsTexts, NumberedTablesWithEmptyGaps) {
  EXPECT_EQ(SenderName(5), "Dep. Médico");
  // Entry 0 of the sender table and gaps in the title and text tables return empty strings instead
  // of failing.
  EXPECT_EQ(SenderName(0), "");
  EXPECT_EQ(NewsTitle(19), " não pode voltar.");
  EXPECT_EQ(NewsTitle(20), "");
  EXPECT_EQ(NewsText(49), "");
  // Texts 22 and 23 are identical entries.
  EXPECT_EQ(NewsText(22), NewsText(23));
  EXPECT_EQ(NewsText(35).back(), ' ') << "kept with its trailing blank";
  EXPECT_EQ(NewsText(75), "");
}

}  // namespace
}  // namespace tornelio
