// Buying and borrowing for the human coach: the player's willingness, the
// selling club's answer with its division rule, loans and the search.

#include "market/buying.h"

#include <gtest/gtest.h>

#include "market/loans.h"
#include "market/market_decisions.h"
#include "market/player_search.h"
#include "market_world.h"
#include "world/squad.h"

namespace tornelio {
namespace {

using market_test::AddClub;
using market_test::AddPlayer;
using market_test::AddSquad;
using market_test::MakeMarketWorld;

// Country codes set as the clubs' `pais`; in the table only the rows with a Portugal seller make
// the buyer's country change the answer.
constexpr int kBrasil = 29;
constexpr int kPortugal = 154;
constexpr int kFranca = 72;

// Three-way summary of a Negotiation, so that one table column can hold the player's answer.
enum class Outcome { kWilling, kRaise, kRefuse };

// Refusal is checked first, so a negotiation that both refuses and wants a raise counts as
// kRefuse.
Outcome OutcomeOf(const Negotiation& n) {
  if (n.refuses) return Outcome::kRefuse;
  return n.wantsRaise ? Outcome::kRaise : Outcome::kWilling;
}

// Each row builds a fresh world with one selling club, one human buying club and a position-3
// player of strength 50 at the given age, then checks the player's answer to the move. Reading the
// rows: reputation 5 to 4 asks a 0.9 raise at 23, 0.7 at 27 and 1.0 at 31; 5 to 3 asks 2.0 at 29
// but 1.0 at 30; 5 to 2 refuses; equal reputation is willing.
TEST(Willingness, ByReputationAgeAndLeague) {
  // `factor` is the expected raiseFactor; rows that are not kRaise expect exactly 1.0.
  const struct {
    int sellerRep;
    int sellerCountry;
    int buyerRep;
    int buyerCountry;
    int age;
    Outcome outcome;
    double factor;
  } cases[] = {
      {5, kBrasil, 4, kBrasil, 23, Outcome::kRaise, 0.9},
      {5, kBrasil, 4, kBrasil, 27, Outcome::kRaise, 0.7},
      {5, kBrasil, 4, kBrasil, 31, Outcome::kRaise, 1.0},
      {5, kBrasil, 3, kBrasil, 29, Outcome::kRaise, 2.0},
      {5, kBrasil, 3, kBrasil, 30, Outcome::kRaise, 1.0},
      {5, kBrasil, 2, kBrasil, 25, Outcome::kRefuse, 1.0},
      {5, kBrasil, 5, kBrasil, 25, Outcome::kWilling, 1.0},
      {4, kBrasil, 0, kBrasil, 25, Outcome::kRefuse, 1.0},
      {4, kBrasil, 2, kBrasil, 25, Outcome::kRaise, 0.5},
      {4, kBrasil, 3, kBrasil, 25, Outcome::kWilling, 1.0},
      {3, kBrasil, 0, kBrasil, 25, Outcome::kRaise, 0.2},
      {3, kBrasil, 2, kBrasil, 25, Outcome::kWilling, 1.0},
      {2, kBrasil, 0, kBrasil, 25, Outcome::kWilling, 1.0},
      {1, kBrasil, 0, kBrasil, 25, Outcome::kWilling, 1.0},
      // A league of attraction: a buyer outside Europe counts one class lower.
      {3, kPortugal, 0, kBrasil, 25, Outcome::kRefuse, 1.0},
      {3, kPortugal, 0, kFranca, 25, Outcome::kRaise, 0.2},
      {2, kPortugal, 0, kBrasil, 25, Outcome::kRaise, 0.2},
      {3, kPortugal, 3, kBrasil, 25, Outcome::kWilling, 1.0},
  };
  for (const auto& c : cases) {
    World w = MakeMarketWorld();
    const int seller = AddClub(w, {.pais = c.sellerCountry, .reputacao = c.sellerRep});
    // Flagging the buyer human also makes it the world's humanClub in AddClub.
    const int buyer = AddClub(w, {.pais = c.buyerCountry, .reputacao = c.buyerRep, .human = true});
    const int player = AddPlayer(w, seller, 3, 50, c.age);
    Negotiation n;
    // `n` starts default-constructed and is filled in place from the player's current club and the
    // buyer index.
    WillingnessByReputation(w, player, buyer, n);
    EXPECT_EQ(OutcomeOf(n), c.outcome) << c.sellerRep << " to " << c.buyerRep << " age " << c.age;
    EXPECT_DOUBLE_EQ(n.raiseFactor, c.factor) << c.sellerRep << " to " << c.buyerRep;
    // willingAsIs is true only in kWilling rows; both raises and refusals leave it false.
    EXPECT_EQ(n.willingAsIs, c.outcome == Outcome::kWilling);
  }
}

// Each row fills the seller with `count` players of one position and offers `factor` times the
// value of the last one added. Pairs of rows bracket the club's price: a lone goalkeeper (position
// 0) is sold at 2.5 times value but not at 2.4, and the club then needs a replacement at that
// position; a listed player goes at 1.0 but not at 0.99.
TEST(EvaluateOffer, FactorByPositionAndSquadDepth) {
  const struct {
    int position;
    int count;
    double factor;
    bool listed;
    bool accepts;
    bool replacement;
  } cases[] = {
      {3, 3, 1.2, false, true, false}, {3, 4, 1.2, false, false, false},
      {3, 4, 2.0, false, true, false}, {3, 2, 2.1, false, false, false},
      {0, 1, 2.5, false, true, true},  {0, 1, 2.4, false, false, false},
      {1, 2, 2.0, false, true, false}, {1, 2, 1.9, false, false, false},
      {4, 5, 1.3, false, true, false}, {2, 1, 2.2, false, true, true},
      {2, 4, 1.0, true, true, false},  {2, 4, 0.99, true, false, false},
  };
  for (const auto& c : cases) {
    World w = MakeMarketWorld();
    const int seller = AddClub(w);
    AddClub(w, {.human = true});
    // Ends holding the index of the last player added, who is the one offered for.
    int player = -1;
    for (int i = 0; i < c.count; ++i)
      player = AddPlayer(w, seller, c.position, 50);
    w.players[player].avenda = c.listed ? 1 : 0;
    // The offer is worked in integer units, and Round(value * c.factor) turns fractional factors
    // such as 2.5 into a whole number of units.
    const std::int64_t value = MoneyToUnits(w.players[player].passe);
    Negotiation n;
    // No buyer index is passed; the only human club in the world is the one added above.
    EvaluateOffer(w, player, seller, Round(value * c.factor), n);
    EXPECT_EQ(n.clubAccepts, c.accepts) << c.position << " x" << c.count << " at " << c.factor;
    EXPECT_EQ(n.needsReplacement, c.replacement) << c.position << " x" << c.count;
    // replacementPosition is checked only when a replacement is expected.
    if (c.replacement) {
      EXPECT_EQ(n.replacementPosition, c.position);
    }
  }
}

// Every row offers three times the value, a price the next test sees accepted where the rule does
// not apply, so clubAccepts is false in every row and the outcome is the player's. In format 4 a
// level-22 first-division seller refuses a third-division buyer, level 19 asks a 3.0 raise,
// strength 41 asks 5.0, and a listed strength-41 player at level 22 asks 5.0 instead of refusing.
TEST(EvaluateOffer, DivisionRuleTurnsAnAcceptanceIntoARaiseOrARefusal) {
  const struct {
    int formato;
    int sellerDivision;
    int buyerDivision;
    int level;
    int strength;
    bool listed;
    Outcome outcome;
    double factor;
  } cases[] = {
      {4, 1, 3, 22, 40, false, Outcome::kRefuse, 1.0},
      {4, 1, 3, 19, 40, false, Outcome::kRaise, 3.0},
      {4, 1, 3, 19, 41, false, Outcome::kRaise, 5.0},
      {4, 1, 3, 22, 41, true, Outcome::kRaise, 5.0},
      {4, 1, 2, 19, 50, false, Outcome::kRaise, 3.0},
      {4, 1, 2, 19, 51, false, Outcome::kRaise, 4.0},
      {4, 1, 4, 10, 30, true, Outcome::kRefuse, 1.0},
      {4, 2, 3, 19, 30, false, Outcome::kRaise, 2.0},
      {4, 2, 3, 20, 30, false, Outcome::kRefuse, 1.0},
      {4, 2, 4, 17, 30, false, Outcome::kRaise, 3.0},
      {4, 2, 4, 18, 30, false, Outcome::kRefuse, 1.0},
      {2, 1, 2, 19, 60, false, Outcome::kRaise, 3.0},
      {2, 1, 2, 21, 60, false, Outcome::kRefuse, 1.0},
  };
  for (const auto& c : cases) {
    // The format is passed to the world; the two format-2 rows show the rule also covers a move
    // from division 1 to 2 there.
    World w = MakeMarketWorld(c.formato);
    const int seller = AddClub(w, {.divisao = c.sellerDivision, .nivel = c.level});
    AddClub(w, {.divisao = c.buyerDivision, .human = true});
    // The player is named so the message check below can include the name.
    const int player = AddPlayer(w, seller, 3, c.strength, 25, "Zé");
    w.players[player].avenda = c.listed ? 1 : 0;
    Negotiation n;
    EvaluateOffer(w, player, seller, MoneyToUnits(w.players[player].passe) * 3, n);
    EXPECT_FALSE(n.clubAccepts) << c.sellerDivision << " to " << c.buyerDivision;
    EXPECT_EQ(OutcomeOf(n), c.outcome)
        << c.sellerDivision << " to " << c.buyerDivision << " level " << c.level;
    // raiseFactor is compared only on raise rows.
    if (c.outcome == Outcome::kRaise) {
      EXPECT_DOUBLE_EQ(n.raiseFactor, c.factor);
    }
    // The same message is expected in every row, for raises and refusals alike.
    EXPECT_EQ(n.message, "Zé não demonstrou interesse em jogar no seu modesto time.");
  }
}

// Division pairs outside the rule: a lower-division seller (3 to 4), the same division, a buyer
// from a higher division and buyer division 0. Each keeps the club's acceptance of triple value
// even at level 25.
TEST(EvaluateOffer, OtherDivisionsLeaveTheAcceptance) {
  for (const auto& [seller, buyer] : {std::pair{3, 4}, {1, 1}, {2, 1}, {1, 0}}) {
    World w = MakeMarketWorld(4);
    const int club = AddClub(w, {.divisao = seller, .nivel = 25});
    AddClub(w, {.divisao = buyer, .human = true});
    const int player = AddPlayer(w, club, 3, 50);
    Negotiation n;
    EvaluateOffer(w, player, club, MoneyToUnits(w.players[player].passe) * 3, n);
    EXPECT_TRUE(n.clubAccepts) << seller << " to " << buyer;
  }
}

// Each row asks LoanWillingness for a position-3 player of strength 30. Format 2 lends from
// division 1 to 2 at level 20 but not 21. In format 4 the cut from 1 to 2 lies between 19 and 20,
// from 1 to 3 between 20 and 21, and from 2 to 4 between 18 and 19; division 1 never lends to 4,
// even at level 5.
TEST(LoanWillingness, ByFormatDivisionsAndLevel) {
  const struct {
    int formato;
    int owner;
    int buyer;
    int level;
    bool willing;
  } cases[] = {
      {2, 1, 2, 21, false}, {2, 1, 2, 20, true},  {2, 2, 1, 25, true},  {4, 2, 2, 25, true},
      {4, 1, 2, 19, true},  {4, 1, 2, 20, false}, {4, 1, 3, 20, true},  {4, 1, 3, 21, false},
      {4, 1, 4, 5, false},  {4, 2, 3, 20, true},  {4, 2, 3, 21, false}, {4, 2, 4, 18, true},
      {4, 2, 4, 19, false},
  };
  for (const auto& c : cases) {
    World w = MakeMarketWorld(c.formato);
    const int owner = AddClub(w, {.divisao = c.owner, .nivel = c.level});
    const int buyer = AddClub(w, {.divisao = c.buyer, .human = true});
    const int player = AddPlayer(w, owner, 3, 30);
    EXPECT_EQ(LoanWillingness(w, player, buyer), c.willing)
        << c.formato << ": " << c.owner << " to " << c.buyer << " level " << c.level;
  }
}

// Fixture: a human club with reputation 3, 50 million units of cash and 16 players of strength 40,
// and a computer seller with reputation 2.
class BuyingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    human = AddClub(w, {.reputacao = 3, .human = true, .cash = 50'000'000});
    AddSquad(w, human, {2, 3, 3, 5, 3}, 40);
    seller = AddClub(w, {.reputacao = 2});
  }

  World w = MakeMarketWorld();
  // Answers the coach's questions during a purchase; the raise test below moves the player, so
  // these decisions accept the wage demand there.
  AutomaticMarketDecisions decisions;
  int human = -1;
  int seller = -1;
};

// The seller's only goalkeeper is `keeper` (its squad has 0 in the G slot), so 2.5 times value
// meets the lone-keeper price from the factor table. After the sale the seller replaces him from
// the third club, the only other one holding goalkeepers: its three keepers drop to two and the
// seller's count goes from 0 to 1.
TEST_F(BuyingTest, AnOfferForTheOnlyGoalkeeperIsAcceptedAndTheClubBuysAReplacement) {
  const int keeper = AddPlayer(w, seller, 0, 50);
  AddSquad(w, seller, {0, 3, 3, 5, 3}, 40);
  const int third = AddClub(w);
  AddSquad(w, third, {3, 0, 0, 0, 0}, 48);
  const std::int64_t offer = Round(MoneyToUnits(w.players[keeper].passe) * 2.5);

  const BuyResult result = MakeOffer(w, keeper, offer, decisions);

  EXPECT_TRUE(result.moved);
  EXPECT_EQ(result.message, kBoughtMessage);
  EXPECT_EQ(w.players[keeper].clube, human);
  EXPECT_EQ(w.clubs[seller].porposicao[0], 1);
  EXPECT_EQ(w.clubs[third].porposicao[0], 2);
  // Cash falls by exactly the offer, so no other charge is taken from the buyer in this sale.
  EXPECT_EQ(w.clubs[human].dinheiro, UnitsToMoney(50'000'000 - offer));
}

TEST_F(BuyingTest, AnOfferBelowTheClubsPriceIsNotAccepted) {
  const int player = AddPlayer(w, seller, 3, 40);
  // An offer of exactly the value is below the club's price, so the player stays.
  const BuyResult result = MakeOffer(w, player, MoneyToUnits(w.players[player].passe), decisions);
  EXPECT_FALSE(result.moved);
  EXPECT_EQ(result.message, kOfferNotAccepted);
  EXPECT_EQ(w.players[player].clube, seller);
}

// Reputation 5 to 2 is a refusal in the willingness table, so even a listed player turns down the
// asking price, with his own name in the message.
TEST_F(BuyingTest, APlayerOfABiggerClubRefusesTheAskingPrice) {
  w.clubs[seller].reputacao = 5;
  w.clubs[human].reputacao = 2;
  const int player = AddPlayer(w, seller, 3, 40, 25, "Fulano");
  w.players[player].avenda = 1;
  const BuyResult result = BuyAtAskingPrice(w, player, decisions);
  EXPECT_FALSE(result.moved);
  EXPECT_EQ(result.message, "Fulano se recusou a transferir para o seu time.");
}

// Reputation 4 to 2 asks a 0.5 raise in the table; once the purchase goes through, the wage on
// record equals DemandedWage at that factor.
TEST_F(BuyingTest, AnAcceptedRaiseIsTheNewWageOnTheBuyersBill) {
  w.clubs[seller].reputacao = 4;
  w.clubs[human].reputacao = 2;  // the player wants 50% more
  const int player = AddPlayer(w, seller, 3, 40);
  w.players[player].avenda = 1;
  const std::int64_t demanded = DemandedWage(w.players[player], 0.5);

  const BuyResult result = BuyAtAskingPrice(w, player, decisions);

  ASSERT_TRUE(result.moved);
  EXPECT_EQ(MoneyToUnits(w.players[player].salario), demanded);
  // The bill is read after the move and compared with a full recompute, so the purchase is
  // expected to keep wagebill current.
  const int bill = w.clubAccounts[human].wagebill;
  RecomputeWageBill(w, human);
  EXPECT_EQ(bill, w.clubAccounts[human].wagebill);
}

// A 10 000 wage with a 0.9 raise is shown as 90% and $19 000, with a space as the thousands
// separator.
TEST_F(BuyingTest, WageDemandText) {
  const int player = AddPlayer(w, seller, 3, 40, 25, "Beltrano");
  w.players[player].salario = UnitsToMoney(10'000);
  Negotiation n;
  n.player = player;
  n.raiseFactor = 0.9;
  n.wantsRaise = true;
  EXPECT_EQ(WageDemandText(w, n),
            "Para jogar no seu clube Beltrano quer um aumento de salário de 90%, passando seu "
            "salário para $19 000. Deseja aceitar?");
}

// Three players are offered for loan (emprestimo 1). The human borrows two, the third is refused
// with kMaxBorrowedMessage even though he is willing, only the two moves create loan records, and
// each borrowed contract ends kLoanDays after today.
TEST_F(BuyingTest, AThirdBorrowedPlayerIsRefusedEvenWhenWilling) {
  AddSquad(w, seller, {2, 3, 3, 5, 3}, 40);
  int offered[3];
  for (int& p : offered) {
    p = AddPlayer(w, seller, 3, 30);
    w.players[p].emprestimo = 1;
  }
  EXPECT_TRUE(BorrowPlayer(w, offered[0]).moved);
  EXPECT_TRUE(BorrowPlayer(w, offered[1]).moved);
  const BuyResult third = BorrowPlayer(w, offered[2]);
  EXPECT_FALSE(third.moved);
  EXPECT_EQ(third.message, kMaxBorrowedMessage);
  EXPECT_EQ(CountBorrowed(w, human), 2);
  EXPECT_EQ(w.loans.size(), 2u);
  EXPECT_EQ(w.players[offered[0]].fimcontrato, market_test::TodayOf(w) + kLoanDays);
}

TEST_F(BuyingTest, NoPurchaseWithAFullSquad) {
  // 16 players plus 12 more makes 28; all four entry points refuse, including an offer of 99
  // million, which is more than the club's cash.
  AddSquad(w, human, {0, 0, 0, 12, 0}, 20);  // 28 players
  const int player = AddPlayer(w, seller, 3, 40);
  w.players[player].avenda = 1;
  EXPECT_FALSE(CanBuyAtAskingPrice(w, player, seller));
  EXPECT_FALSE(CanMakeOffer(w, player, seller));
  EXPECT_FALSE(BuyAtAskingPrice(w, player, decisions).moved);
  EXPECT_FALSE(MakeOffer(w, player, 99'000'000, decisions).moved);
}

TEST(PlayerSearch, Filters) {
  World w = MakeMarketWorld();
  const int club = AddClub(w);
  // Ávila (age 15) has the same value as Alves, yet the unfiltered search leaves him out, so his
  // exclusion comes from the default age filter; Alberto, with no club, is never found.
  const int young = AddPlayer(w, club, 3, 20, 15, "Ávila");
  const int mid = AddPlayer(w, club, 3, 20, 26, "Alves");
  const int boundary = AddPlayer(w, club, 3, 20, 26, "Bruno");
  // With a value of 100 500, Bruno is found by the unfiltered search but by no value range from 0
  // to 6.
  w.players[boundary].passe = UnitsToMoney(100'500);
  w.players[mid].passe = UnitsToMoney(200'000);
  w.players[young].passe = UnitsToMoney(200'000);
  const int retired = AddPlayer(w, club, 3, 20, 26, "Alberto");
  w.players[retired].clube = -1;

  SearchFilters any;
  EXPECT_EQ(SearchPlayers(w, any), (std::vector<int>{mid, boundary}));
  SearchFilters young15;
  young15.ageRange = 0;
  EXPECT_EQ(SearchPlayers(w, young15), (std::vector<int>{young}));
  for (int range = 0; range < 7; ++range) {
    SearchFilters byValue;
    byValue.valueRange = range;
    for (int found : SearchPlayers(w, byValue))
      EXPECT_NE(found, boundary) << range;
  }
  SearchFilters byName;
  // The prefix match ignores case, accented letters included: "áv" finds Ávila and "AL" finds
  // Alves.
  byName.namePrefix = "áv";
  byName.ageRange = 0;
  EXPECT_EQ(SearchPlayers(w, byName), (std::vector<int>{young}));
  byName.namePrefix = "AL";
  byName.ageRange = kAny;
  EXPECT_EQ(SearchPlayers(w, byName), (std::vector<int>{mid}));
  SearchFilters forSale;
  // No player here is listed for sale, so a for-sale-only search finds nothing.
  forSale.forSaleOnly = true;
  EXPECT_TRUE(SearchPlayers(w, forSale).empty());
  // Zero results gets its own wording; any other count uses the plural.
  EXPECT_EQ(SearchStatusText(0), "Nenhum jogador encontrado");
  EXPECT_EQ(SearchStatusText(2), "2 jogadores encontrados");
}

}  // namespace
}  // namespace tornelio
