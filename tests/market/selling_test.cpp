// Selling and lending by the human coach: the listed players' chance, the
// sale to a computer club, the computer clubs' offers and loan requests.

#include "market/selling.h"

#include <gtest/gtest.h>

#include <set>

#include "market/loans.h"
#include "market_world.h"

namespace tornelio {
namespace {

using market_test::AddClub;
using market_test::AddLeague;
using market_test::AddPlayer;
using market_test::AddSquad;
using market_test::MakeMarketWorld;
using market_test::TodayOf;

// The threshold grows with the asking price's excess over the 1 million value. At or below the
// value it is -1, and the next tests show such a player always sold. 1 000 500 gives 10, 1 080 000
// to 1 100 000 give 70, 1 150 000 gives 60, and 1 500 000 gives 95. Anything above one and a half
// times the value gives 100, which the tests show is never sold.
TEST(ListedSale, ThresholdByTheAskingPricesExcess) {
  const struct {
    std::int64_t price;
    int threshold;  // the sale needs Random(100) above it
  } cases[] = {
      {1'000'000, -1}, {900'000, -1},    {1'000'500, 10},  {1'050'000, 30}, {1'080'000, 70},
      {1'100'000, 70}, {1'150'000, 60},  {1'200'000, 85},  {1'300'000, 85}, {1'400'000, 90},
      {1'500'000, 95}, {1'500'001, 100}, {2'000'000, 100},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ListedSaleThreshold(c.price, 1'000'000), c.threshold) << c.price;
}

// Fixture: the human club (index 0) in division 1 with no cash and 16 players, then 19 computer
// clubs (1 to 19) with 5 million and full squads, all in one 20-club division of a single league;
// `buyer` is club 1.
class SellingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    human = AddClub(w, {.divisao = 1, .human = true, .cash = 0});
    AddSquad(w, human, {2, 3, 3, 5, 3}, 40);
    // The rest of the division: computer clubs that may buy.
    for (int c = 1; c < 20; ++c) {
      const int club = AddClub(w, {.divisao = 1, .nivel = 15, .cash = 5'000'000});
      AddSquad(w, club, {2, 3, 3, 5, 3}, 40);
      if (buyer < 0) buyer = club;
    }
    AddLeague(w, 29, 0, 20, 20);
  }

  // Computer buyers are exactly the club indices 1 to 19.
  bool IsComputerBuyer(int club) const { return club > human && club < 20; }

  World w = MakeMarketWorld();
  int human = -1;
  int buyer = -1;
};

TEST_F(SellingTest, AComputerBuyerKeepsItsCashAndTheSellerPaysTheFine) {
  // Player 1 is the human's first goalkeeper. With a contract 45 days from ending, a 1 million
  // sale costs the seller a 150 000 fine. The computer buyer's cash is unchanged, the player's
  // value becomes the sale price, and one email reaches the human club.
  const int player = 1;
  w.players[player].fimcontrato = TodayOf(w) + 45;
  SellToComputerClub(w, player, buyer, FineRule::kApply, NewsRule::kNotify, 1'000'000);
  EXPECT_EQ(w.players[player].clube, buyer);
  EXPECT_EQ(w.players[player].passe, UnitsToMoney(1'000'000));
  EXPECT_EQ(w.clubs[buyer].dinheiro, UnitsToMoney(5'000'000));
  EXPECT_EQ(w.clubs[human].dinheiro, UnitsToMoney(850'000));
  ASSERT_EQ(w.emails.size(), 1u);
  EXPECT_EQ(w.emails[0].clube, human);
}

TEST_F(SellingTest, AnOfferWithoutTheFineAndWithoutNews) {
  const int player = 1;
  w.players[player].fimcontrato = TodayOf(w) + 45;
  // kWaive leaves the full million to the seller, and kSilent sends no email.
  SellToComputerClub(w, player, buyer, FineRule::kWaive, NewsRule::kSilent, 1'000'000);
  EXPECT_EQ(w.clubs[human].dinheiro, UnitsToMoney(1'000'000));
  EXPECT_TRUE(w.emails.empty());
}

TEST_F(SellingTest, AListedPlayerAskedAtHisValueIsAlwaysSold) {
  const int player = 2;
  // Asking exactly the value gives threshold -1, so a single pass sells him and clears the
  // listing.
  ListForSale(w, player, MoneyToUnits(w.players[player].passe));
  EXPECT_EQ(SellListedPlayers(w), 1);
  EXPECT_TRUE(IsComputerBuyer(w.players[player].clube));
  EXPECT_EQ(w.players[player].avenda, 0);
}

TEST_F(SellingTest, AListedPlayerAskedAtMoreThanHalfAgainIsNeverSold) {
  const int player = 2;
  // Twice the value gives threshold 100, so 50 passes sell nothing; RemoveFromSale then clears
  // both the flag and the price.
  ListForSale(w, player, MoneyToUnits(w.players[player].passe) * 2);
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(SellListedPlayers(w), 0);
  RemoveFromSale(w, player);
  EXPECT_EQ(w.players[player].avenda, 0);
  EXPECT_EQ(w.players[player].preco, 0);
}

// Records the offers and loan requests it is asked about and declines them.
class RecordingDecisions : public AutomaticMarketDecisions {
 public:
  // Declining every offer keeps the player at the human club, so the test can read the first
  // offer.
  bool AcceptPurchaseOffer(const World&, const PurchaseOffer& offer) override {
    offers.push_back(offer);
    return false;
  }
  // Answers with `accept`, so a test can first see no requests at all and then have one accepted.
  bool AcceptLoanRequest(const World&, const LoanRequest& request) override {
    requests.push_back(request);
    return accept;
  }
  std::vector<PurchaseOffer> offers;
  std::vector<LoanRequest> requests;
  bool accept = false;
};

// Every human player is listed at half his value, and up to 3000 turns are tried until a buyer
// makes an offer. The offer is the asking price less 20 percent, rounded: an asking price of 100
// 000 draws an offer of 80 000.
TEST_F(SellingTest, AListedPlayerPricedBelowTheOfferIsOfferedFourFifthsOfHisPrice) {
  for (int i = 1; i < static_cast<int>(w.players.size()); ++i) {
    if (w.players[i].clube != human) continue;
    ListForSale(w, i, MoneyToUnits(w.players[i].passe) / 2);
  }
  RecordingDecisions decisions;
  for (int turn = 0; turn < 3000 && decisions.offers.empty(); ++turn)
    MakePurchaseOffer(w, decisions);
  ASSERT_FALSE(decisions.offers.empty());
  const PurchaseOffer& offer = decisions.offers[0];
  const std::int64_t asking = MoneyToUnits(w.players[offer.player].preco);
  EXPECT_EQ(offer.price, asking - Round(asking * 0.2));
  EXPECT_TRUE(IsComputerBuyer(offer.buyer));
  EXPECT_EQ(w.players[offer.player].clube, human);
}

TEST_F(SellingTest, NoOfferToASmallSquad) {
  RecordingDecisions decisions;
  for (int i = 1; i < static_cast<int>(w.players.size()); ++i)
    if (w.players[i].clube == human && i > 14) w.players[i].clube = -1;
  w.clubs[human].numjogadores = 14;
  for (int turn = 0; turn < 500; ++turn)
    EXPECT_FALSE(MakePurchaseOffer(w, decisions));
  EXPECT_TRUE(decisions.offers.empty());
}

TEST_F(SellingTest, LoanRequestsComeOnlyForPlayersOfferedForLoan) {
  RecordingDecisions decisions;
  // No player is offered for loan, so 100 turns bring no request. Once player 3 is offered and the
  // answer is yes, the first turn lends him to a computer club for kLoanDays.
  for (int turn = 0; turn < 100; ++turn)
    EXPECT_FALSE(MakeLoanRequest(w, decisions));
  EXPECT_TRUE(decisions.requests.empty());

  w.players[3].emprestimo = 1;
  decisions.accept = true;
  ASSERT_TRUE(MakeLoanRequest(w, decisions));
  EXPECT_EQ(decisions.requests[0].player, 3);
  EXPECT_TRUE(IsComputerBuyer(w.players[3].clube));
  EXPECT_EQ(w.players[3].emprestimo, 2);
  EXPECT_EQ(CountLent(w, human), 1);
  EXPECT_EQ(w.loans[0].enddate, TodayOf(w) + kLoanDays);
}

// Player 1 is one of two goalkeepers and can be sold even out of contract, but not once the
// goalkeeper count reads 1. Player 5, a non-keeper, can be sold until he is lent (emprestimo 2).
// With 11 players, no one can be sold.
TEST_F(SellingTest, SellingNeedsASquadAndAKeeperToSpare) {
  EXPECT_TRUE(CanSell(w, human, 1));
  w.players[1].fimcontrato = TodayOf(w) - 1;  // a goalkeeper out of contract
  EXPECT_TRUE(CanSell(w, human, 1));
  w.clubs[human].porposicao[0] = 1;
  EXPECT_FALSE(CanSell(w, human, 1));
  EXPECT_TRUE(CanSell(w, human, 5));
  w.players[5].emprestimo = 2;
  EXPECT_FALSE(CanSell(w, human, 5));
  w.clubs[human].numjogadores = 11;
  EXPECT_FALSE(CanSell(w, human, 6));
}

TEST_F(SellingTest, FineEstimate) {
  // A contract 200 days from ending shows 25%; one ending today gives no estimate.
  w.players[1].fimcontrato = TodayOf(w) + 200;
  EXPECT_EQ(FineEstimateText(w, w.players[1]), "25% do valor total");
  w.players[1].fimcontrato = TodayOf(w);
  EXPECT_EQ(FineEstimateText(w, w.players[1]), std::nullopt);
}

TEST(MarketMood, TakesThreeValues) {
  Rng rng(7);
  std::set<double> seen;
  // With seed 7, 300 draws show exactly three values: -0.1, 0 and 0.1.
  for (int i = 0; i < 300; ++i)
    seen.insert(MarketMood(rng));
  EXPECT_EQ(seen, (std::set<double>{-0.1, 0.0, 0.1}));
}

TEST(MaxOffer, ByDivision) {
  // The cap is highest in division 1, and divisions 0 and 5 share the lowest, 200 000.
  const std::int64_t expected[] = {200'000, 15'000'000, 5'000'000, 3'000'000, 800'000, 200'000};
  for (int d = 0; d <= 5; ++d)
    EXPECT_EQ(MaxOfferByDivision(d), expected[d]) << d;
}

}  // namespace
}  // namespace tornelio
