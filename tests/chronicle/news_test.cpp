// News e-mails: the texts and the rows AddNews writes.

#include "chronicle/news.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tornelio {
namespace {

// Clubs 1 and 2 and players 1 and 2 have accented names, so the subjects and senders can be
// checked as UTF-8 text. The current day 2 takes its date from calendar[1].
class NewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.clubs.resize(3);
    w.clubs[1].nome.assignUtf8("Grêmio");
    w.clubs[2].nome.assignUtf8("São Paulo");
    w.players.resize(3);
    w.players[1].nome.assignUtf8("Zé Roberto");
    w.players[2].nome.assignUtf8("Tião");
    w.gs.currentDay = 2;
    w.calendar[1].date = MakeDate(2011, 1, 9);
  }

  // Sends the kind many times and returns the subjects and texts drawn.
  std::set<int> TextsOf(int kind, int sub, int other = 2, int player = 1) {
    std::set<int> texts;
    for (int i = 0; i < 200; ++i) {
      AddNews(w, 1, kind, sub, 0, other, player);
      texts.insert(w.emails.back().texto);
    }
    return texts;
  }
  World w{1};
};

TEST_F(NewsTest, TheNewGameWelcome) {
  // A welcome with sub 0 is the new game's welcome. It comes from sender 1 with subject 1 and body
  // 73, unread and without a fine question, dated on the current day.
  AddNews(w, 1, kNewsWelcome, 0);
  ASSERT_EQ(w.emails.size(), 1u);
  const Email& e = w.emails[0];
  EXPECT_EQ(e.clube, 1);
  EXPECT_EQ(e.data, MakeDate(2011, 1, 9));
  EXPECT_EQ(e.remetente, 1);
  EXPECT_EQ(e.assunto, 1);
  EXPECT_EQ(e.texto, 73);
  EXPECT_EQ(e.lido, 0);
  EXPECT_EQ(e.perguntamulta, 0);
  EXPECT_EQ(NewsSubject(w, e), "Bem vindo ao Grêmio");
  EXPECT_EQ(SenderName(e.remetente), "Diretoria");
  EXPECT_EQ(NewsText(e.texto).substr(0, 25), "Bem vind@ ao nosso clube.");
}

TEST_F(NewsTest, TheWelcomeAtANewClubHasTheBoardsText) {
  // Sub 1, the welcome at a new club, picks body 1 instead of 73.
  AddNews(w, 1, kNewsWelcome, 1);
  EXPECT_EQ(w.emails[0].texto, 1);
  EXPECT_EQ(NewsText(1).substr(0, 30), "Seja bem vind@ ao nosso clube.");
}

TEST_F(NewsTest, AnUnknownKindWritesOnlyClubAndDate) {
  // Kind 77 matches no kind, so only club and date are filled. The value 500, other 3 and player 4
  // are dropped and the other fields stay 0.
  AddNews(w, 1, 77, 0, 500, 3, 4);
  const Email& e = w.emails[0];
  EXPECT_EQ(e.clube, 1);
  EXPECT_EQ(e.data, MakeDate(2011, 1, 9));
  EXPECT_EQ(e.assunto, 0);
  EXPECT_EQ(e.texto, 0);
  EXPECT_EQ(e.jogador, 0);
  EXPECT_EQ(e.valor, 0);
}

// Every kind of news: its sender, subject and body choices.
TEST_F(NewsTest, EveryKindFillsItsRow) {
  struct Case {
    int kind;
    int sub;
    std::string sender;
    std::string subject;
    std::set<int> texts;
    bool fineQuestion;
  };
  // The sub value selects the body group. For a suspension, 10 gives one text, 5 two, 3 five, 2
  // six, and 4 none (body 0). Every suspension asks the fine question. An injury's sub chooses
  // among 2 to 4 texts, and sub 12 has none.
  const std::vector<Case> cases = {
      {kNewsWelcome, 0, "Diretoria", "Bem vindo ao Grêmio", {73}, false},
      {kNewsWelcome, 1, "Diretoria", "Bem vindo ao Grêmio", {1}, false},
      {kNewsSuspension, 10, "Diretoria", "Zé Roberto expulso", {2}, true},
      {kNewsSuspension, 5, "Diretoria", "Zé Roberto expulso", {4, 5}, true},
      {kNewsSuspension, 3, "Diretoria", "Zé Roberto expulso", {7, 8, 9, 10, 11}, true},
      {kNewsSuspension, 2, "Diretoria", "Zé Roberto expulso", {12, 13, 14, 15, 16, 17}, true},
      {kNewsSuspension, 4, "Diretoria", "Zé Roberto expulso", {0}, true},
      {kNewsPlayer, kPlayerThanks, "Jogador: Zé Roberto", "Agradecimento", {67}, false},
      {kNewsPlayer, kPlayerBenchComplaint, "Jogador: Zé Roberto", "Reclamação", {53, 54}, false},
      {kNewsPlayer,
       kPlayerQuarrel,
       "Jogador: Zé Roberto",
       "Briga entre Zé Roberto e Tião",
       {57, 58},
       false},
      {kNewsPlayer,
       kPlayerFansAttack,
       "Jogador: Zé Roberto",
       "Torcida briga com Zé Roberto",
       {59, 60},
       false},
      {kNewsPlayer, kPlayerExhausted, "Jogador: Zé Roberto", "Reclamação", {62, 63}, false},
      {kNewsInjury, 2, "Dep. Médico", "Zé Roberto contundido", {25, 26, 27}, false},
      {kNewsInjury, 3, "Dep. Médico", "Zé Roberto contundido", {28, 29}, false},
      {kNewsInjury, 4, "Dep. Médico", "Zé Roberto contundido", {30, 31}, false},
      {kNewsInjury, 6, "Dep. Médico", "Zé Roberto contundido", {32, 33, 34, 35}, false},
      {kNewsInjury, 7, "Dep. Médico", "Zé Roberto contundido", {36, 37}, false},
      {kNewsInjury, 8, "Dep. Médico", "Zé Roberto contundido", {38, 39, 40, 41}, false},
      {kNewsInjury, 20, "Dep. Médico", "Zé Roberto contundido", {42, 43, 44, 45}, false},
      {kNewsInjury, 12, "Dep. Médico", "Zé Roberto contundido", {0}, false},
      {kNewsPress,
       kPressStarMove,
       "Imprensa",
       "Zé Roberto vai para o São Paulo",
       {22, 23, 24},
       false},
      {kNewsPress, kPressWorldCupRumour, "Diretoria", "Convites para seleção", {70}, false},
      {kNewsTooManyStars,
       0,
       "Diretoria",
       "Racha no elenco causado por Zé Roberto",
       {51, 52},
       false},
      {kNewsListedSold, 0, "Diretoria", "Zé Roberto vendido ao São Paulo", {69}, false},
      {kNewsContract, 0, "Diretoria", "Contrato se encerrando: Zé Roberto", {71}, false},
      {kNewsContract, 1, "Diretoria", "Contrato encerrado: Zé Roberto", {72}, false},
      {kNewsLoanCannotEnd, 0, "Diretoria", "Zé Roberto não pode voltar.", {74}, false},
  };
  for (const Case& c : cases) {
    const std::set<int> texts = TextsOf(c.kind, c.sub);
    const Email& e = w.emails.back();
    EXPECT_EQ(texts, c.texts) << c.kind << "/" << c.sub;
    EXPECT_EQ(NewsSender(w, e), c.sender) << c.kind << "/" << c.sub;
    EXPECT_EQ(NewsSubject(w, e), c.subject) << c.kind << "/" << c.sub;
    // Only suspension rows set the fine-question flag.
    EXPECT_EQ(e.perguntamulta != 0, c.fineQuestion) << c.kind << "/" << c.sub;
    EXPECT_EQ(e.jogador, 1);
  }
}

TEST_F(NewsTest, TheFansPickOneOfThreeSubjects) {
  std::set<std::string> subjects;
  std::set<int> texts;
  for (int i = 0; i < 200; ++i) {
    // The heavy-defeat news picks one of three subjects as well as one of bodies 46 to 48, and it
    // is always sent by the fans.
    AddNews(w, 1, kNewsHeavyDefeat, 0);
    subjects.insert(NewsSubject(w, w.emails.back()));
    texts.insert(w.emails.back().texto);
  }
  EXPECT_EQ(subjects, (std::set<std::string>{"O bicho vai pegar!", "Não aceitamos goleadas!",
                                             "Desse jeito você vai cair"}));
  EXPECT_EQ(texts, (std::set<int>{46, 47, 48}));
  EXPECT_EQ(NewsSender(w, w.emails.back()), "Torcida");
}

TEST_F(NewsTest, ASaleShowsItsPriceInWords) {
  AddNews(w, 1, kNewsListedSold, 0, 1250000, 2, 1);
  EXPECT_EQ(w.emails.back().valor, 1250000);
  // 1250000 is written as 1 milhão 250 mil. A sale with player 0 adds no row, so the mailbox still
  // holds one e-mail.
  EXPECT_EQ(NewsBody(w.emails.back()),
            "O jogador que estava à venda foi vendido por 1 milhão 250 mil");
  AddNews(w, 1, kNewsListedSold, 0, 1000, 2, 0);
  EXPECT_EQ(w.emails.size(), 1u) << "a sale of no player sends nothing";
}

TEST_F(NewsTest, UnreadRowsOlderThanFourteenDaysBecomeRead) {
  const Date today = MakeDate(2011, 1, 9);
  // The rows are dated 0, 14, 15 and 40 days back. Only the rows more than 14 days old are marked
  // read, so two stay unread.
  for (int age : {0, 14, 15, 40}) {
    AddNews(w, 1, kNewsWelcome, 0);
    w.emails.back().data = today - age;
  }
  // A 40-day-old row of club 2 checks that MarkOldNewsRead touches only the club it is given.
  AddNews(w, 2, kNewsWelcome, 0);
  w.emails.back().data = today - 40;
  EXPECT_EQ(UnreadNewsCount(w, 1), 4);
  MarkOldNewsRead(w, 1);
  EXPECT_EQ(UnreadNewsCount(w, 1), 2) << "14 days old is still unread";
  EXPECT_EQ(w.emails[1].lido, 0);
  EXPECT_EQ(w.emails[2].lido, 1);
  EXPECT_EQ(UnreadNewsCount(w, 2), 1) << "another club's rows are left alone";
}

TEST(NewsLabels, UnreadCount) {
  // Zero has its own text; 1 takes the singular form and larger counts the plural.
  EXPECT_EQ(UnreadNewsLabel(0), "Sem novas notícias");
  EXPECT_EQ(UnreadNewsLabel(1), "1 notícia não lida");
  EXPECT_EQ(UnreadNewsLabel(7), "7 notícias não lidas");
}

TEST_F(NewsTest, TheMailboxListsTheClubsRowsNewestFirst) {
  AddNews(w, 1, kNewsWelcome, 0);
  AddNews(w, 2, kNewsWelcome, 0);
  // Club 1's rows are indices 0 and 2, and the newest, index 2, comes first. Its subject and
  // fine-question flag come from the suspension.
  AddNews(w, 1, kNewsSuspension, 5, 0, 0, 1);
  std::vector<MailRow> rows = MailboxRows(w, 1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].email, 2);
  EXPECT_EQ(rows[0].subject, "Zé Roberto expulso");
  EXPECT_TRUE(rows[0].fineQuestion);
  EXPECT_FALSE(rows[0].read);
  // Opening the e-mail marks it read, and answering clears its fine question, as the next listing
  // shows.
  OpenEmail(w, 2);
  AnswerFineQuestion(w, 2);
  rows = MailboxRows(w, 1);
  EXPECT_TRUE(rows[0].read);
  EXPECT_FALSE(rows[0].fineQuestion);

  // Deleting club 1's news leaves an empty mailbox and no unread rows, while club 2 keeps its
  // single row.
  DeleteClubNews(w, 1);
  EXPECT_TRUE(MailboxRows(w, 1).empty());
  EXPECT_EQ(UnreadNewsCount(w, 1), 0);
  EXPECT_EQ(MailboxRows(w, 2).size(), 1u);
}

TEST(NewsTexts, NumberedTablesWithEmptyGaps) {
  // The tables are indexed by number and have empty entries: index 0, 20, 49 and 75 return empty
  // strings. Two numbers can share one text, and an entry keeps its trailing blank.
  EXPECT_EQ(SenderName(5), "Dep. Médico");
  EXPECT_EQ(SenderName(0), "");
  EXPECT_EQ(NewsTitle(19), " não pode voltar.");
  EXPECT_EQ(NewsTitle(20), "");
  EXPECT_EQ(NewsText(49), "");
  EXPECT_EQ(NewsText(22), NewsText(23));
  EXPECT_EQ(NewsText(35).back(), ' ') << "kept with its trailing blank";
  EXPECT_EQ(NewsText(75), "");
}

}  // namespace
}  // namespace tornelio
