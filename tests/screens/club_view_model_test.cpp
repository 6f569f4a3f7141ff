// The club view: its list of clubs by country and division, the chosen
// club's texts, the squad's cells and the player panel, the buttons, and
// the purchases with the message line and the boxes they lead to.

#include "screens/club_view/club_view_model.h"

#include <gtest/gtest.h>

#include "main_screen_world.h"
#include "screens/club_view/market_questions.h"
#include "screens_world.h"
#include "world/event_codes.h"
#include "world/money.h"
#include "world/squad.h"

namespace tornelio::screens {
namespace {

using testing::AddPlayer;
using testing::kHuman;
using testing::MainScreenWorld;

// Country codes used only to build the fixture world below.
constexpr int kPortugal = 154;
constexpr int kJapao = 107;

// ClubNamesOf flattens a group's entries into their names so a group can be compared with an
// expected list.
std::vector<std::string> ClubNamesOf(const ClubListGroup& group) {
  std::vector<std::string> names;
  for (const ClubListEntry& e : group.clubs)
    names.push_back(e.name);
  return names;
}

// Brasil: clubs 0..3 in two divisions of the 10-club format (club 4 in
// none); Portugal: clubs 5..6 in its first division; club 7 of Japan, a
// country without a league.
World ClubListWorld() {
  // MainScreenWorld(8) makes eight clubs. The two club counts set below, 7 and 1, add up to those
  // eight.
  World w = MainScreenWorld(8);
  w.gs.formato = kTenClubFormat;
  w.gs.numclubesliga = 7;
  w.gs.numclubesextra = 1;
  const char* names[] = {"Zeta", "Alfa", "Beta", "Gama", "Regional", "Porto", "Braga", "Tóquio"};
  for (int c = 0; c < 8; ++c)
    w.clubs[c].nome.assignUtf8(names[c]);
  CountryLeague brasil{};
  brasil.countryCode = kBrasil;
  brasil.divisionCount = 2;
  brasil.clubCount = 5;
  CountryLeague portugal{};
  portugal.countryCode = kPortugal;
  portugal.divisionCount = 1;
  portugal.clubCount = 2;
  // Every division slot starts at -1, an empty place, so only the slots assigned below hold clubs.
  for (auto* league : {&brasil, &portugal})
    for (auto& division : league->divisionClubs)
      std::fill(std::begin(division), std::end(division), -1);
  brasil.divisionClubs[0][0] = 0;
  brasil.divisionClubs[0][3] = 1;  // an empty place before it
  brasil.divisionClubs[1][0] = 2;
  brasil.divisionClubs[1][1] = 3;
  portugal.divisionClubs[0][0] = 5;
  portugal.divisionClubs[0][1] = 6;
  w.countryLeagues = {brasil, portugal};
  // divisao 0 puts club 4 outside any division, which the expectations show as "Divisão regional".
  // Club 7's divisao of 3 lies in a country with no league.
  const int divisions[] = {1, 1, 2, 2, 0, 1, 1, 3};
  const int countries[] = {kBrasil, kBrasil,   kBrasil,   kBrasil,
                           kBrasil, kPortugal, kPortugal, kJapao};
  for (int c = 0; c < 8; ++c) {
    w.clubs[c].divisao = divisions[c];
    w.clubs[c].pais = countries[c];
  }
  return w;
}

// Groups come country by country in league order, with divisions ascending and the regional group
// after them. Japan, having no league, comes last as "Outros times". Within a group clubs are
// sorted by name, so Alfa (club 1) precedes Zeta (club 0) even though club 0 sits first in the
// slots, and the empty slot before Alfa is skipped.
TEST(ClubList, GroupsByCountryAndDivisionWithTheClubsByName) {
  const World w = ClubListWorld();
  const std::vector<ClubListGroup> groups = ClubListGroups(w);
  ASSERT_EQ(groups.size(), 5u);
  const struct {
    const char* country;
    const char* division;
    std::vector<std::string> clubs;
  } expected[] = {
      {"Brasil", "1ª divisão", {"Alfa", "Zeta"}},   {"Brasil", "2ª divisão", {"Beta", "Gama"}},
      {"Brasil", "Divisão regional", {"Regional"}}, {"Portugal", "1ª divisão", {"Braga", "Porto"}},
      {"Japão", "Outros times", {"Tóquio"}},
  };
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(groups[i].country, expected[i].country) << i;
    EXPECT_EQ(groups[i].division, expected[i].division) << i;
    EXPECT_EQ(ClubNamesOf(groups[i]), expected[i].clubs) << i;
  }
  // Each entry keeps the club's index as well as its name; Alfa is club 1.
  EXPECT_EQ(groups[0].clubs[0].club, 1);
}

// A single league with the custom-championship code gives three groups, all labelled
// "Personalizado", whatever the clubs' own pais values are.
TEST(ClubList, ACustomChampionshipIsOneCountryCalledPersonalizado) {
  World w = ClubListWorld();
  w.countryLeagues.resize(1);
  w.countryLeagues[0].countryCode = kCustomChampionship;
  w.gs.numclubesliga = 5;
  w.gs.numclubesextra = 0;
  const std::vector<ClubListGroup> groups = ClubListGroups(w);
  ASSERT_EQ(groups.size(), 3u);
  for (const ClubListGroup& g : groups)
    EXPECT_EQ(g.country, "Personalizado");
}

// StandingText adds the table position only when compPosition for the league is set. It gives the
// division alone when no position is set, and an empty string for a club of a country without a
// league.
TEST(ClubInfo, StandingByDivisionAndTablePosition) {
  World w = ClubListWorld();
  w.clubs[2].compPosition[kEvLeague] = 3;
  const struct {
    int club;
    const char* standing;
  } cases[] = {
      {2, "2ª divisão - 3º colocado"},
      {3, "2ª divisão"},  // no table yet
      {4, "Divisão regional"},
      {7, ""},  // a club of a country without a league
  };
  for (const auto& c : cases)
    EXPECT_EQ(StandingText(w, c.club), c.standing) << c.club;
}

// Club 5 gets a named coach and reputation 4, which reads "Continental". buyerCash formats the
// buyer's money, so 1 250 000 units becomes "1 milhão 250 mil".
TEST(ClubInfo, CoachReputationConfidencesAndTheBuyersCash) {
  World w = ClubListWorld();
  w.coaches.assign(8, Coach{});
  w.coaches[5].nome.assignUtf8("Carlos");
  w.clubs[5].tecnico = 5;
  w.clubs[5].reputacao = 4;
  w.clubs[5].confiancadiretoria = 70;
  w.clubs[5].confiancatorcida = 55;
  w.clubs[kHuman].dinheiro = UnitsToMoney(1'250'000);
  const ClubInfo info = ClubInfoOf(w, 5, kHuman);
  EXPECT_EQ(info.name, "Porto");
  EXPECT_EQ(info.coach, 5);
  EXPECT_EQ(info.coachName, "Carlos");
  EXPECT_EQ(info.reputation, "Continental");
  EXPECT_EQ(info.boardConfidence, 70);
  EXPECT_EQ(info.fansConfidence, 55);
  EXPECT_EQ(info.buyerCash, "1 milhão 250 mil");

  // Club 6 was given no coach here, so ClubInfoOf reports coach -1 and the interim text.
  const ClubInfo interim = ClubInfoOf(w, 6, kHuman);
  EXPECT_EQ(interim.coach, -1);
  EXPECT_EQ(interim.coachName, "(técnico interino)");
}

// Both players carry the same asking price of 2 500 000. The computer club's row still shows the
// 50 k value, while the human club's row shows "2 500 k".
TEST(ClubSquad, PasseShowsTheAskingPriceOnlyOnAHumanClub) {
  World w = MainScreenWorld();
  w.clubs[kHuman].humano = 1;
  const int computerPlayer = AddPlayer(w, 1);
  const int humanPlayer = AddPlayer(w, kHuman);
  for (int p : {computerPlayer, humanPlayer}) {
    w.players[p].avenda = 1;
    w.players[p].preco = UnitsToMoney(2'500'000);
  }
  w.players[computerPlayer].emprestimo = 1;
  w.players[computerPlayer].energia = 87;

  // The empty braces pass no season tallies; the rows need none for these cells.
  const ClubSquadRow computer = ClubSquadRows(w, 1, {}).at(0);
  EXPECT_EQ(computer.value, "50 k");
  EXPECT_EQ(computer.valueHint, "50 mil");
  EXPECT_EQ(computer.energy, "87%");
  EXPECT_EQ(computer.wage, "1 000");
  EXPECT_EQ(computer.characteristics, "Arm/Pas");
  EXPECT_EQ(computer.characteristicsHint, "Armação/Passe");
  EXPECT_EQ(computer.countryName, "Brasil");
  EXPECT_TRUE(computer.forSale);
  // forLoan follows emprestimo set to 1 on the computer club's player. The human club's player was
  // given no emprestimo, and its row reads false.
  EXPECT_TRUE(computer.forLoan);

  const ClubSquadRow human = ClubSquadRows(w, kHuman, {}).at(0);
  EXPECT_EQ(human.value, "2 500 k");
  EXPECT_FALSE(human.forLoan);
}

// The forward is added before the keeper but listed after, so rows follow position order rather
// than insertion order. Backgrounds alternate, starting with white.
TEST(ClubSquad, RowsFollowTheLineupOrderAndStripe) {
  World w = MainScreenWorld();
  const int forward = AddPlayer(w, 1);
  w.players[forward].posicao = 4;
  const int keeper = AddPlayer(w, 1);
  w.players[keeper].posicao = 0;
  w.players[keeper].caracteristica1 = 40;  // out of range: no text, no crash
  const std::vector<ClubSquadRow> rows = ClubSquadRows(w, 1, {});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].player, keeper);
  // A first characteristic out of range leaves its half of the text empty, while the second half
  // still reads "Pas".
  EXPECT_EQ(rows[0].characteristics, "/Pas");
  EXPECT_EQ(rows[1].player, forward);
  EXPECT_EQ(rows[0].background, kWhite);
  EXPECT_NE(rows[1].background, kWhite);
}

// The panel title joins a position letter and the name. Jogos and Gols come from the tallies
// passed in, and Cartões from amarelos[1].
TEST(ClubSquad, PanelTellsSaleLoanAndAvailability) {
  World w = MainScreenWorld();
  const int p = AddPlayer(w, 1);
  w.players[p].nome.assignUtf8("Zico");
  w.players[p].amarelos[1] = 2;
  SeasonTallies tallies;
  tallies.goals[p] = 4;
  tallies.games[p] = 9;
  ClubPlayerPanel panel = ClubPlayerPanelOf(w, p, tallies);
  EXPECT_EQ(panel.title, "M - Zico");
  std::vector<std::pair<std::string, std::string>> lines;
  for (const PanelLine& line : panel.lines)
    lines.emplace_back(line.label, line.value);
  EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{
                       {"Força:", "50"},
                       {"Idade:", "25"},
                       {"Valor Passe:", "$50 000"},
                       {"Salário:", "$1 000"},
                       {"Jogos:", "9"},
                       {"Gols:", "4"},
                       {"Cartões:", "2"},
                       {"Características:", "Armação/Passe"}}));
  // The player is not for sale and not on loan, so the sale text is the refusal and the loan and
  // status texts are empty.
  EXPECT_EQ(panel.sale, "Não disponível para venda");
  EXPECT_EQ(panel.loan, "");
  EXPECT_EQ(panel.status, "");

  w.players[p].avenda = 1;
  EXPECT_EQ(ClubPlayerPanelOf(w, p, {}).sale, "Disponível para venda");
  w.players[p].avenda = 0;
  // With emprestimo 2 the loan line shows fimcontrato's date.
  w.players[p].emprestimo = 2;
  w.players[p].fimcontrato = Today(w) + 30;
  EXPECT_EQ(ClubPlayerPanelOf(w, p, {}).loan, "Emprestado até " + FormatDate(Today(w) + 30));

  // Three yellows take precedence over the suspension count, giving "1 jogo". A suspension alone
  // shows its own count. Next comes the injury return date, and with none of these the status is
  // empty.
  const struct {
    int yellows, suspension, injuredDays;
    std::string status;
  } cases[] = {
      {3, 2, 10, "Suspenso por 1 jogo"},
      {0, 2, 10, "Suspenso por 2 jogo(s)"},
      {0, 0, 10, "Jogador contundido até " + FormatDate(Today(w) + 10)},
      {0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    w.players[p].amarelos[1] = c.yellows;
    w.players[p].suspensao[1] = c.suspension;
    w.players[p].voltacontusao = Today(w) + c.injuredDays;
    EXPECT_EQ(ClubPlayerPanelOf(w, p, {}).status, c.status) << c.yellows << c.suspension;
  }
}

// The 0.7 raise is shown as 70% and 1 700 as "$1 700".
TEST(MarketQuestions, TheWageDemandAndTheSaleQuestion) {
  World w = MainScreenWorld();
  w.coaches.assign(3, Coach{});
  w.coaches[1].nome.assignUtf8("Beto");
  w.clubs[1].tecnico = 1;
  const int p = AddPlayer(w, 1);
  w.players[p].nome.assignUtf8("Zico");
  EXPECT_EQ(WageQuestionText(w, {p, 1'700, 0.7}),
            "Para jogar no seu clube Zico quer um aumento de salário de 70%, passando seu salário "
            "para $1 700. Deseja aceitar?");
  // The seller is the player's club, 1, and coach comes from that club's coach. The buyer is named
  // by its club name, and the offer of 3 000 000 reads "3 milhões " with a trailing space.
  const SaleQuestion q = SaleQuestionOf(w, {p, kHuman, 3'000'000});
  EXPECT_EQ(q.seller, 1);
  EXPECT_EQ(q.coach, "Beto");
  EXPECT_EQ(q.text, "Clube 0 está querendo comprar o jogador: Zico");
  EXPECT_EQ(q.offer, "3 milhões ");
}

// A new game: the human club "Bra 19" and a computer club of its division
// whose midfielders are on show.
class ClubViewModelTest : public ::testing::Test {
 protected:
  // The constructor takes the last league club other than the buyer in the buyer's division as
  // seller. It copies the buyer's reputation to the seller, so reputation is even unless a test
  // changes it, gives the buyer 50 000 000 units, and picks the seller's last player with posicao
  // 3.
  ClubViewModelTest() {
    const Club& human = w().clubs[buyer()];
    for (int c = 0; c < w().gs.numclubesliga; ++c)
      if (c != buyer() && w().clubs[c].divisao == human.divisao) seller_ = c;
    w().clubs[seller_].reputacao = w().clubs[buyer()].reputacao;
    w().clubs[buyer()].dinheiro = UnitsToMoney(50'000'000);
    for (int p : SquadOf(w(), seller_))
      if (w().players[p].posicao == 3) player_ = p;
  }

  World& w() { return game_.w(); }
  int buyer() { return game_.human(); }
  // Model builds a fresh view of the seller's club on each call, so changes made to the world
  // beforehand are seen when the view opens.
  ClubViewModel Model() { return ClubViewModel(w(), DetachedRunner(w()), seller_); }
  // Shown tells whether any row of the current squad list is the given player.
  bool Shown(const ClubViewModel& m, int player) {
    return std::ranges::any_of(m.Rows(),
                               [player](const ClubSquadRow& r) { return r.player == player; });
  }

  testing::ScreensWorld game_;
  // seller_ stays -1 if no other club shares the buyer's division.
  int seller_ = -1;
  int player_ = 0;
};

// Nothing is enabled until a player is selected. With the asking price equal to passe, buy and
// offer are both on, while borrow stays off because no loan was offered.
TEST_F(ClubViewModelTest, ButtonsNeedASelectedPlayerOfAnotherClub) {
  w().players[player_].avenda = 1;
  w().players[player_].preco = w().players[player_].passe;
  ClubViewModel m = Model();
  EXPECT_EQ(m.Message(), "");
  const auto none = m.Buttons();
  EXPECT_FALSE(none.buy || none.offer || none.borrow);
  m.Select(player_);
  EXPECT_TRUE(m.Buttons().buy);
  EXPECT_TRUE(m.Buttons().offer);
  EXPECT_FALSE(m.Buttons().borrow);

  // Choosing another club clears the selection to 0. Selecting a player outside the shown squad
  // leaves it at 0.
  m.ChooseClub(buyer());
  EXPECT_EQ(m.Selected(), 0);
  m.Select(player_);
  EXPECT_EQ(m.Selected(), 0) << "a player not in the shown squad";
  m.Select(SquadOf(w(), buyer()).front());
  EXPECT_FALSE(m.Buttons().offer) << "the buyer's own squad";
}

TEST_F(ClubViewModelTest, AFullSquadIsToldWhenTheViewOpens) {
  // Players move from the seller to the buyer one at a time. RecountSquad updates numjogadores
  // after each move so the loop stops at 28.
  while (w().clubs[buyer()].numjogadores < 28) {
    const int p = SquadOf(w(), seller_).front();
    SetPlayerClub(w(), p, buyer());
    RecountSquad(w(), buyer());
  }
  ClubViewModel m = Model();
  // The full-squad message shows as soon as the view opens, and an offer stays disabled even with
  // a player selected.
  EXPECT_EQ(m.Message(), kSquadFullMessage);
  m.Select(player_);
  EXPECT_FALSE(m.Buttons().offer);
}

// A purchase at the asking price moves the player at once, with no box. The row disappears and the
// selection returns to 0.
TEST_F(ClubViewModelTest, BuyingAtTheAskingPriceMovesThePlayerOutOfTheList) {
  w().players[player_].avenda = 1;
  w().players[player_].preco = w().players[player_].passe;
  ClubViewModel m = Model();
  m.Select(player_);
  const MarketAction action = m.Buy();
  EXPECT_TRUE(action.moved);
  EXPECT_EQ(action.box, "");
  EXPECT_EQ(m.Message(), kBoughtMessage);
  EXPECT_EQ(w().players[player_].clube, buyer());
  EXPECT_FALSE(Shown(m, player_));
  EXPECT_EQ(m.Selected(), 0);
}

// An offer of half the value is turned down with only a box, and the message line stays empty.
TEST_F(ClubViewModelTest, AnOfferTurnedDownIsToldInABoxAndARefusalInBoth) {
  ClubViewModel m = Model();
  m.Select(player_);
  const std::int64_t value = MoneyToUnits(w().players[player_].passe);
  const MarketAction low = m.Offer(value / 2);
  EXPECT_FALSE(low.moved);
  EXPECT_EQ(low.box, kOfferNotAccepted);
  EXPECT_EQ(m.Message(), "");

  // A seller of reputation 5 against a buyer of 0 makes the player refuse even a triple offer. The
  // same text goes to both the box and the message line, and the player stays with the seller.
  w().clubs[seller_].reputacao = 5;
  w().clubs[buyer()].reputacao = 0;
  const MarketAction refused = m.Offer(value * 3);
  EXPECT_FALSE(refused.moved);
  const std::string text =
      w().players[player_].nome.utf8() + " se recusou a transferir para o seu time.";
  EXPECT_EQ(refused.box, text);
  EXPECT_EQ(m.Message(), text);
  EXPECT_EQ(w().players[player_].clube, seller_);
}

TEST_F(ClubViewModelTest, AnAcceptedOfferBuysThePlayer) {
  ClubViewModel m = Model();
  m.Select(player_);
  // With even reputations, an offer of three times the value is accepted and moves the player
  // without a box.
  const MarketAction action = m.Offer(MoneyToUnits(w().players[player_].passe) * 3);
  EXPECT_TRUE(action.moved);
  EXPECT_EQ(action.box, "");
  EXPECT_EQ(w().players[player_].clube, buyer());
}

// The first three non-keepers of the seller are offered for loan.
TEST_F(ClubViewModelTest, BorrowingTakesAPlayerOfferedForLoanUpToTwo) {
  std::vector<int> offered;
  for (int p : SquadOf(w(), seller_))
    if (offered.size() < 3 && w().players[p].posicao != 0) {
      w().players[p].emprestimo = 1;
      offered.push_back(p);
    }
  ClubViewModel m = Model();
  // Each of the first two borrows sets emprestimo to 2 and removes the player from the seller's
  // list.
  for (int i = 0; i < 2; ++i) {
    m.Select(offered[i]);
    ASSERT_TRUE(m.Buttons().borrow);
    EXPECT_TRUE(m.Borrow().moved);
    EXPECT_EQ(w().players[offered[i]].emprestimo, 2);
    EXPECT_FALSE(Shown(m, offered[i]));
  }
  // The third borrow fails with the maximum-borrowed message and no box.
  m.Select(offered[2]);
  const MarketAction third = m.Borrow();
  EXPECT_FALSE(third.moved);
  EXPECT_EQ(third.box, "");
  EXPECT_EQ(m.Message(), kMaxBorrowedMessage);

  // On the buyer's own club a borrowed player enables no button at all.
  m.ChooseClub(buyer());
  m.Select(offered[0]);
  const MarketButtons lent = m.Buttons();
  EXPECT_FALSE(lent.buy || lent.offer || lent.borrow) << "a borrowed player";
}

}  // namespace
}  // namespace tornelio::screens
