// Auctions: the human coaches' bids, the zero-bid rule, the computer buyer
// and its price, and the human seller's start price against the mood.

#include "market/auction.h"

#include <gtest/gtest.h>

#include "market_world.h"

namespace tornelio {
namespace {

using market_test::AddClub;
using market_test::AddPlayer;
using market_test::AddSquad;
using market_test::MakeMarketWorld;

// Bids a fixed amount for every human club.
class FixedBids : public AutomaticMarketDecisions {
 public:
  explicit FixedBids(std::int64_t bid) : bid_(bid) {}
  std::int64_t AuctionBid(const World&, const AuctionTurn&) override { return bid_; }

 private:
  std::int64_t bid_;
};

class AuctionTest : public ::testing::Test {
 protected:
  // The seller's squad is 3+3+3+5+3 = 17 players. The other computer club gets 21 players when
  // computerBuyer is set, so it can buy, and 22 otherwise, so it cannot. Player index 1 is taken
  // to be in the seller's squad.
  void Build(std::uint64_t seed, bool computerBuyer) {
    w = MakeMarketWorld(2, seed);
    seller = AddClub(w, {.nivel = 15});
    AddSquad(w, seller, {3, 3, 3, 5, 3}, 30);
    player = 1;
    first = AddClub(w, {.human = true, .cash = 5'000'000});
    second = AddClub(w, {.human = true, .cash = 5'000'000});
    const int other = AddClub(w, {.nivel = 15});
    // A computer club with 22 available players buys no strong player.
    AddSquad(w, other, {3, 4, 4, 7, computerBuyer ? 3 : 4}, 30);
  }

  Auction Of(std::int64_t startPrice) const {
    Auction a;
    a.seller = seller;
    a.player = player;
    a.startPrice = startPrice;
    return a;
  }

  // Converts the transfer value to the same units as bids, start prices and cash.
  std::int64_t Value() const { return MoneyToUnits(w.players[player].passe); }

  World w = MakeMarketWorld();
  int seller = -1;
  int player = -1;
  int first = -1;
  int second = -1;
};

TEST_F(AuctionTest, ZeroBidsNeverWin) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Build(seed, false);
    FixedBids zero(0);
    // Even with the start at half the value, zero bids leave no buyer and the player stays.
    const AuctionResult result = RunAuction(w, Of(Value() / 2), zero);
    EXPECT_EQ(result.buyer, -1) << seed;
    EXPECT_EQ(result.message, kNoBuyers);
    EXPECT_EQ(w.players[player].clube, seller);
  }
}

TEST_F(AuctionTest, ABidAtTheStartPriceWinsWhenNoComputerClubBuys) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Build(seed, false);
    const std::int64_t start = Value() / 2;
    FixedBids atStart(start);
    const AuctionResult result = RunAuction(w, Of(start), atStart);
    EXPECT_EQ(result.buyer, first) << seed;
    EXPECT_EQ(result.price, start);
    EXPECT_EQ(w.players[player].clube, first);
    // Cash drops by exactly the price paid.
    EXPECT_EQ(w.clubs[first].dinheiro, UnitsToMoney(5'000'000 - start));
  }
}

// Both human clubs bid the same amount, and the test expects the first of them whenever humans
// win.
TEST_F(AuctionTest, AComputerBuyerPaysAboveTheBestBidUnlessHumansWinOutright) {
  int humanWins = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Build(seed, true);
    const std::int64_t start = Value() / 2;
    FixedBids atStart(start);
    const AuctionResult result = RunAuction(w, Of(start), atStart);
    ASSERT_NE(result.buyer, -1);
    if (result.buyer == first) {
      ++humanWins;
      EXPECT_EQ(result.price, start);
    } else {
      EXPECT_EQ(result.buyer, 3);
      EXPECT_GT(result.price, start);
    }
  }
  // Humans win outright with chance 1 in 4.
  EXPECT_GT(humanWins, 2);
  EXPECT_LT(humanWins, 25);
}

TEST_F(AuctionTest, ABidFarAboveValueAndStartAlwaysWins) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Build(seed, true);
    FixedBids high(Value() + 1);
    const AuctionResult result = RunAuction(w, Of(100), high);
    EXPECT_EQ(result.buyer, first) << seed;
    EXPECT_EQ(result.price, Value() + 1);
  }
}

TEST_F(AuctionTest, ABidAboveTheCashIsRefused) {
  Build(1, false);
  // With no cash the second club drops out, so the one note comes from the first club's bid.
  w.clubs[second].dinheiro = 0;  // cannot bid
  // One unit above the first club's 5,000,000 cash.
  FixedBids tooMuch(5'000'001);
  const AuctionResult result = RunAuction(w, Of(1'000), tooMuch);
  EXPECT_EQ(result.bidNotes, (std::vector<std::string>{kBidAboveCash}));
  EXPECT_EQ(result.buyer, -1);
}

TEST_F(AuctionTest, BiddersAreHumanClubsWithCashAndRoomOtherThanTheSeller) {
  Build(1, false);
  // A start price equal to the cash still admits the club, and one unit more excludes both.
  EXPECT_EQ(AuctionBidders(w, Of(5'000'000)), (std::vector<int>{first, second}));
  EXPECT_TRUE(AuctionBidders(w, Of(5'000'001)).empty());
  // A club holding 28 players has no room and is left out.
  w.clubs[first].numjogadores = 28;
  EXPECT_EQ(AuctionBidders(w, Of(1)), (std::vector<int>{second}));
  Auction own = Of(1);
  own.seller = second;
  EXPECT_TRUE(AuctionBidders(w, own).empty());
}

TEST_F(AuctionTest, AHumanSellersStartPriceAboveValueAndMoodFindsNoBuyer) {
  const struct {
    double startFactor;
    double mood;
    bool sold;
  } cases[] = {{1.2, 0.1, false}, {1.2, 0.0, false},  {1.1, 0.0, true},
               {1.05, 0.1, true}, {1.0, -0.1, false}, {0.85, -0.1, true}};
  for (const auto& c : cases) {
    Build(5, true);
    w.clubs[seller].humano = 1;
    w.clubs[first].humano = 0;
    w.clubs[second].humano = 0;
    // The human clubs are turned into computer ones, so only a computer club can buy from the
    // human seller.
    w.gs.humanClubCount = 0;
    FixedBids none(0);
    const AuctionResult result =
        AuctionHumanPlayer(w, player, Round(Value() * c.startFactor), c.mood, none);
    EXPECT_EQ(result.buyer >= 0, c.sold) << c.startFactor << " mood " << c.mood;
  }
}

TEST(AuctionPrice, ComputerBuyersPayABandOnTop) {
  const struct {
    std::int64_t price;
    std::int64_t low;
    std::int64_t high;
  } cases[] = {
      {100'000, 101'000, 110'999},       {100'001, 110'001, 160'000},
      {500'000, 510'000, 559'999},       {1'000'000, 1'030'000, 1'129'999},
      {2'000'000, 2'050'000, 2'249'999}, {2'000'001, 2'050'001, 2'350'000},
  };
  Rng rng(3);
  for (const auto& c : cases) {
    // 200 draws per price from a fixed seed, so a failure repeats.
    for (int i = 0; i < 200; ++i) {
      const std::int64_t paid = ComputerAuctionPrice(rng, c.price);
      EXPECT_GE(paid, c.low) << c.price;
      EXPECT_LE(paid, c.high) << c.price;
    }
  }
}

TEST(AuctionTexts, SaleAndBidder) {
  World w = MakeMarketWorld();
  const int club = AddClub(w, {.human = true, .cash = 2'500'000});
  // Sale prices use words ("$1 milhão 250 mil") while cash shows grouped digits ("$2 500 000").
  EXPECT_EQ(SoldText(w, club, 1'250'000), "Vendido ao Clube 0 por $1 milhão 250 mil");
  Coach coach{};
  coach.nome.assignUtf8("João");
  w.coaches.push_back(coach);
  // The club's coach index 0 refers to the coach just pushed, which supplies the name in the
  // bidder text.
  w.clubs[club].tecnico = 0;
  EXPECT_EQ(BidderText(w, club), "João (Clube 0) - Dinheiro em caixa: $2 500 000");
}

}  // namespace
}  // namespace tornelio
