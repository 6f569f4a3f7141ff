/*
 * Tests coach sacking, the search for a replacement, the dismissal of human coaches, hiring and
 * resignation. Each case starts from a fresh MakeCareerWorld, so club i sits at place i + 1 of its
 * division and is coached by coach i, and a coach added with AddFreeCoach lands after the club
 * coaches.
 */
#include "career/coach_market.h"

#include <gtest/gtest.h>

#include <vector>

#include "coach_test_world.h"

namespace tornelio {
namespace {

// One division of 20 clubs on a league day.
World LeagueWorld() {
  return test::MakeCareerWorld(2, 1, 20);
}

struct SackCase {
  int board;
  int place;
  bool changed;
};

TEST(SackCoaches, ComputerClubChangesCoachBelowTenFromSixthPlaceDown) {
  // Board 9 at 5th keeps the coach, 9 at 6th loses him, 10 at 12th keeps him and 0 at 20th loses
  // him: a change needs board confidence below 10 and a place of 6th or lower.
  const std::vector<SackCase> cases = {{9, 5, false}, {9, 6, true}, {10, 12, false}, {0, 20, true}};
  for (const SackCase& c : cases) {
    World w = LeagueWorld();
    const int club = c.place - 1;
    // With 20 club coaches the free coach gets index 20 and is the only one out of work, so any
    // change has to hire him.
    const int free = test::AddFreeCoach(w, kBrasil, 1, "Livre");
    w.clubs[club].confiancadiretoria = c.board;
    const RoundSackings round = SackCoaches(w);
    ASSERT_EQ(round.changes.size(), c.changed ? 1u : 0u) << c.board << "/" << c.place;
    EXPECT_TRUE(round.sacked.empty());
    if (!c.changed) {
      EXPECT_EQ(w.clubs[club].tecnico, club);
      continue;
    }
    const RoundSacking& row = round.changes[0];
    EXPECT_EQ(row.club, club);
    EXPECT_EQ(row.sacked, club);
    EXPECT_EQ(row.hired, free);
    EXPECT_GE(row.reason, 1);
    EXPECT_LE(row.reason, 4);
    EXPECT_EQ(w.clubs[club].tecnico, free);
    // The hire restarts the club at board 100 and fans 80, and contratado 5 marks the new coach as
    // just hired.
    EXPECT_EQ(w.clubs[club].confiancadiretoria, 100);
    EXPECT_EQ(w.clubs[club].confiancatorcida, 80);
    EXPECT_EQ(w.coaches[free].clube, club);
    EXPECT_EQ(w.coaches[free].contratado, 5);
    // The sacked coach keeps his last club in clubeanterior and the division he left in divisao.
    EXPECT_EQ(w.coaches[club].clube, -1);
    EXPECT_EQ(w.coaches[club].clubeanterior, club);
    EXPECT_EQ(w.coaches[club].divisao, 1);
    EXPECT_FALSE(w.coaches[club].empregado);
    ASSERT_EQ(w.coachHires.size(), 1u);
    EXPECT_EQ(w.coachHires[0].coach, free);
    EXPECT_EQ(w.coachHires[0].club, club);
    EXPECT_EQ(w.coachHires[0].season, 2);
  }
}

TEST(SackCoaches, WithoutFreeCoachesClubsSwapCoachesButNeverTakeAJustHiredOne) {
  World w = LeagueWorld();
  for (int place = 16; place <= 20; ++place)
    w.coaches[place - 1].contratado = 5;
  w.clubs[5].confiancadiretoria = 3;  // 6th
  // Club 5 has no free coach to hire and takes the coach of club 14 (15th), the first one met from
  // the bottom that is not just hired. Club 14 then takes club 5's coach, so there are two
  // changes, both with reason 0.
  const RoundSackings round = SackCoaches(w);
  // Only division: the own table is scanned from below, skipping places 16+.
  ASSERT_EQ(round.changes.size(), 2u);
  EXPECT_EQ(w.clubs[5].tecnico, 14);
  EXPECT_EQ(w.clubs[14].tecnico, 5);
  for (const RoundSacking& row : round.changes)
    EXPECT_EQ(row.reason, 0);
  EXPECT_EQ(round.changes[1].club, 14);
  EXPECT_EQ(SackingReason(0), "Troca de técnicos");
  EXPECT_EQ(SackingReason(3), "Torcida descontente");
}

TEST(FindReplacementCoach, PrefersAFreeCoachOfTheClubsDivision) {
  // Two divisions of ten: club 3 is in division 1, and the three free coaches follow the 20 club
  // coaches.
  World w = test::MakeCareerWorld(4, 2, 10);
  const int abroad = test::AddFreeCoach(w, test::kOtherCountry, 1, "Estrangeiro");
  const int ofDivision2 = test::AddFreeCoach(w, kBrasil, 2, "Segunda");
  const int ofDivision1 = test::AddFreeCoach(w, kBrasil, 1, "Primeira");
  EXPECT_EQ(FindReplacementCoach(w, 3).coach, ofDivision1);
  w.coaches[ofDivision1].clube = 0;
  // No free coach of division 1 at home: a club swap comes before the
  // country's other free coaches.
  EXPECT_GE(FindReplacementCoach(w, 3).fromClub, 0);
  // Once every employed coach counts as just hired no swap is possible, so the search falls
  // through to the free coach of another division at home, and then to the one abroad.
  for (Coach& k : w.coaches)
    k.contratado = k.clube >= 0 ? 5 : 0;
  EXPECT_EQ(FindReplacementCoach(w, 3).coach, ofDivision2);
  w.coaches[ofDivision2].clube = 0;
  EXPECT_EQ(FindReplacementCoach(w, 3).coach, abroad);
}

struct SackedCase {
  const char* name;
  bool resignation;
  int division;
  int fans;
  bool negativeCash;
  const char* reason;
};

TEST(SackHumanCoach, MessageByReason) {
  // The cases show the precedence: a resignation wins over division 0 and debt, division 0 over
  // fans of 5 and debt, fans of 14 over debt; with fans at 15, negative cash gives the debt
  // message and cash of 0 the results message.
  const std::vector<SackedCase> cases = {
      {"resignation", true, 0, 5, true, "conforme você solicitou, boa sorte no próximo clube"},
      {"out of the league", false, 0, 5, true,
       "nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube."},
      {"fans", false, 1, 14, true,
       "porque a pressão da torcida foi grande pois seus resultados não estavam sendo bons"},
      {"debts", false, 1, 15, true,
       "pois você estava levando nosso clube para um pântano de dívidas sem fim"},
      {"results", false, 1, 15, false,
       "você não foi aprovado como treinador de nosso clube, da próxima vez tente ter melhores "
       "resultados"},
  };
  for (const SackedCase& c : cases) {
    World w = LeagueWorld();
    test::MakeHuman(w, 2);
    w.coaches[2].nome.assignUtf8("João");
    test::AddFreeCoach(w, kBrasil, 1, "Zé Livre");
    w.clubs[2].divisao = c.division;
    w.clubs[2].confiancatorcida = c.fans;
    w.clubs[2].dinheiro = c.negativeCash ? UnitsToMoney(-5) : 0;
    const SackedScreen s = SackHumanCoach(w, 2, c.resignation);
    // The message joins the coach's name, the club's name and the reason, and the replacement line
    // names the free coach who was hired.
    EXPECT_EQ(s.message, std::string("João, Clube 2 resolveu lhe demitir, ") + c.reason + ".")
        << c.name;
    EXPECT_EQ(s.replacement, "Para seu lugar foi contratado Zé Livre") << c.name;
  }
}

TEST(SackCoaches, HumanCoachIsSackedAtAnyPlaceAndHisClubTurnsComputer) {
  World w = LeagueWorld();
  test::MakeHuman(w, 0);
  w.countryLeagues[0].hasHumanClub = 1;
  w.emails.push_back(Email{});  // the club's mail goes with the coach
  w.friendlies.push_back({0, 5, 0, {}, 40'010});
  // Board 9 at first place would keep a computer club's coach, but a human coach is sacked anyway.
  w.clubs[0].confiancadiretoria = 9;  // leader, still sacked
  const RoundSackings round = SackCoaches(w);
  ASSERT_EQ(round.sacked.size(), 1u);
  EXPECT_TRUE(round.changes.empty());
  EXPECT_EQ(w.coaches[0].clube, -1);
  EXPECT_EQ(w.coaches[0].clubeanterior, 0);
  EXPECT_FALSE(w.clubs[0].humano);
  EXPECT_EQ(w.gs.humanClubs[0], -1);
  EXPECT_FALSE(w.countryLeagues[0].hasHumanClub);
  EXPECT_EQ(w.emails[0].clube, -1);
  EXPECT_TRUE(w.friendlies[0].encerrado);
  // Nobody was free: a coach is created for the club.
  const int hired = w.clubs[0].tecnico;
  // With no free computer coach, a new one from the club's country is appended after the 20 club
  // coaches, at index 20.
  ASSERT_EQ(hired, 20);
  EXPECT_FALSE(w.coaches[hired].nome.empty());
  EXPECT_EQ(w.coaches[hired].pais, kBrasil);
  EXPECT_EQ(w.coaches[hired].clube, 0);
}

TEST(HumanReplacement, LowerDivisionClubTakesTheCoachOfAClubWithoutDivision) {
  // Clubs 10-19 form division 2. Club 19 is taken out of any division, so human club 12 takes its
  // coach and club 19 is left without one.
  World w = test::MakeCareerWorld(4, 2, 10);
  w.clubs[19].divisao = 0;
  test::MakeHuman(w, 12);
  const Replacement r = FindHumanReplacement(w, 12);
  EXPECT_EQ(r.coach, 19);
  EXPECT_EQ(r.fromClub, 19);
  SackHumanCoach(w, 12, false);
  EXPECT_EQ(w.clubs[12].tecnico, 19);
  EXPECT_EQ(w.clubs[19].tecnico, -1);
}

TEST(HireCoach, CashByDivision) {
  struct CashCase {
    int division;
    std::int64_t low, high;
  };
  const std::vector<CashCase> cases = {{0, 500'000, 699'999},
                                       {1, 6'000'000, 7'999'999},
                                       {2, 4'000'000, 4'999'999},
                                       {3, 2'000'000, 2'999'999},
                                       {4, 1'000'000, 1'499'999}};
  for (const CashCase& c : cases) {
    World w = LeagueWorld();
    w.clubs[0].divisao = c.division;
    // The hire clears the bank loan, copies the first ticket price of the club's division into
    // preco[0] and sets cash within the division's range, for example 6 000 000 to 7 999 999 for
    // division 1.
    w.clubAccounts[0].bankloan = 1'000'000;
    w.ticketPrices[c.division].setor[0] = 30 + c.division;
    FireCoach(w, 0, 0);
    HireCoach(w, 0, 0);
    const std::int64_t cash = MoneyToUnits(w.clubs[0].dinheiro);
    EXPECT_GE(cash, c.low) << c.division;
    EXPECT_LE(cash, c.high) << c.division;
    EXPECT_EQ(w.clubAccounts[0].bankloan, 0);
    EXPECT_EQ(w.clubs[0].preco[0], 30 + c.division);
  }
}

TEST(HireCoach, HumanCoachMakesTheClubHumanAndResetsItsSquad) {
  World w = LeagueWorld();
  // Coach 0 becomes human, leaves club 0 and is hired by club 4, whose player 1 has moral, sale
  // and loan values set.
  test::MakeHuman(w, 0);
  w.players.resize(2);
  w.players[1].clube = 4;
  w.players[1].moral = 1;
  w.players[1].avenda = 1;
  w.players[1].emprestimo = 1;
  FireCoach(w, 0, 0);
  FireCoach(w, 4, 4);
  HireCoach(w, 4, 0);
  EXPECT_TRUE(w.clubs[4].humano);
  EXPECT_EQ(w.gs.humanClubs[0], 4);
  EXPECT_TRUE(w.countryLeagues[0].hasHumanClub);
  EXPECT_TRUE(w.states[25].temhumano);
  const Player& p = w.players[1];
  // Hiring a human coach sets moral to 3, clears the sale and loan flags, sets semjogar to 1 and
  // moves the contract end to between Today + 70 and Today + 273.
  EXPECT_EQ(p.moral, 3);
  EXPECT_EQ(p.avenda, 0);
  EXPECT_EQ(p.emprestimo, 0);
  EXPECT_EQ(p.semjogar, 1);
  EXPECT_GE(p.fimcontrato, Today(w) + 70);
  EXPECT_LE(p.fimcontrato, Today(w) + 7 * 39);
}

TEST(FireCoach, SecondOfTwoDivisionsCountsAsTheLastInTheTenClubFormat) {
  World w = test::MakeCareerWorld(4, 2, 10);
  // In format 4 with two divisions, a coach fired from division 2 gets divisao 4, while one fired
  // from division 1 gets divisao 1.
  FireCoach(w, 15, 15);
  EXPECT_EQ(w.coaches[15].divisao, 4);
  FireCoach(w, 5, 5);
  EXPECT_EQ(w.coaches[5].divisao, 1);
}

class ScriptedDecisions : public CareerDecisions {
 public:
  explicit ScriptedDecisions(bool resign) : resign_(resign) {}
  // Declines every invitation and answers the resignation prompt with the fixed flag.
  int ChooseInvitation(int, const std::array<int, kInvitationSlots>&) override { return -1; }
  bool ConfirmResignation(int) override { return resign_; }

 private:
  bool resign_;
};

TEST(Resign, OnlyOnYesTheCoachLeaves) {
  World w = LeagueWorld();
  test::MakeHuman(w, 3);
  ScriptedDecisions no(false);
  // Saying no, or leaving it to the automatic decisions, keeps the coach. A yes returns the screen
  // with the resignation message, and a second yes finds no club to leave.
  EXPECT_FALSE(Resign(w, 3, no).has_value());
  EXPECT_EQ(w.coaches[3].clube, 3);
  AutoCareerDecisions automatic;
  EXPECT_FALSE(Resign(w, 3, automatic).has_value());
  ScriptedDecisions yes(true);
  const auto screen = Resign(w, 3, yes);
  ASSERT_TRUE(screen.has_value());
  EXPECT_NE(screen->message.find("conforme você solicitou"), std::string::npos);
  EXPECT_EQ(w.coaches[3].clube, -1);
  EXPECT_FALSE(Resign(w, 3, yes).has_value());  // no club left to resign from
}

}  // namespace
}  // namespace tornelio
