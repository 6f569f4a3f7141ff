// The automatic coach at the edges of its market answers: it never lets
// its last goalkeepers go, never drops below eleven available players for a
// sale or a loan it could refuse, and never bids beyond its cash.

#include "flow/automatic_coach.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "../market/market_world.h"
#include "world/squad.h"

namespace tornelio {
namespace {

using market_test::AddClub;
using market_test::AddPlayer;
using market_test::AddSquad;
using market_test::MakeMarketWorld;
using market_test::TodayOf;

constexpr int kStrength = 50;
constexpr int kInjuryDays = 30;

struct LetGoCase {
  const char* name;
  std::array<int, 5> squad;  // players per position G, L, Z, M, A besides the one asked for
  int position;              // of the player asked for
  int othersInjured;         // injured players besides him
  bool heInjured;
  bool star;
  bool letGo;
};

// The human club with its squad and the player a computer club asks for.
struct LetGoWorld {
  World w = MakeMarketWorld();
  int club = -1;
  int buyer = -1;
  int player = -1;
};

LetGoWorld Build(const LetGoCase& c) {
  LetGoWorld s;
  s.club = AddClub(s.w, {.human = true});
  s.buyer = AddClub(s.w);
  AddSquad(s.w, s.club, c.squad, kStrength);
  s.player = AddPlayer(s.w, s.club, c.position, kStrength);
  s.w.players[s.player].estrela = c.star ? 1 : 0;
  const Date injuredUntil = TodayOf(s.w) + kInjuryDays;
  if (c.heInjured) s.w.players[s.player].voltacontusao = injuredUntil;
  int injured = 0;
  for (int p : SquadOf(s.w, s.club)) {
    if (injured == c.othersInjured) break;
    if (p == s.player || s.w.players[p].posicao == 0) continue;
    s.w.players[p].voltacontusao = injuredUntil;
    ++injured;
  }
  RecountSquad(s.w, s.club);
  return s;
}

TEST(AutomaticCoachMarket, LetsPlayersGoOnlyWhenTheSquadCanSpareThem) {
  const LetGoCase cases[] = {
      {"a third goalkeeper", {2, 4, 4, 6, 4}, 0, 0, false, false, true},
      {"the second of two goalkeepers", {1, 4, 4, 6, 4}, 0, 0, false, false, false},
      {"the only goalkeeper", {0, 4, 4, 6, 4}, 0, 0, false, false, false},
      {"a spare defender", {2, 3, 3, 5, 3}, 1, 0, false, false, true},
      {"a defender the position needs", {2, 2, 3, 5, 3}, 1, 0, false, false, false},
      {"a star", {2, 4, 4, 6, 4}, 3, 0, false, true, false},
      // 17 players, 6 of them injured: he is one of the eleven available.
      {"a spare defender among the last eleven available",
       {2, 3, 3, 5, 3},
       1,
       6,
       false,
       false,
       false},
      // The same squad, but he is injured: the eleven stay.
      {"an injured spare defender", {2, 3, 3, 5, 3}, 1, 5, true, false, true},
      {"a spare defender with twelve available", {2, 3, 3, 5, 3}, 1, 5, false, false, true},
  };
  for (const LetGoCase& c : cases) {
    SCOPED_TRACE(c.name);
    LetGoWorld s = Build(c);
    AutomaticMarketDecisions market;
    const std::int64_t value = MoneyToUnits(s.w.players[s.player].passe);
    EXPECT_EQ(market.AcceptPurchaseOffer(s.w, {s.player, s.buyer, value}), c.letGo);
    EXPECT_EQ(market.AcceptOfferFromHuman(s.w, {s.player, s.buyer, value}), c.letGo);
    EXPECT_EQ(market.AcceptLoanRequest(s.w, {s.player, s.buyer}), c.letGo);
    // Never below his value.
    EXPECT_FALSE(market.AcceptPurchaseOffer(s.w, {s.player, s.buyer, value - 1}));
  }
}

TEST(AutomaticCoachMarket, NeverBidsBeyondItsCash) {
  struct BidCase {
    const char* name;
    std::int64_t cash;
    std::int64_t startPrice;
    std::int64_t bestBid;
    int strength;  // of the player; the bidder's squad is at kStrength
    std::int64_t bid;
  };
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max() / 2;
  const BidCase cases[] = {
      {"the start price, all its cash", 1'000'000, 1'000'000, 0, 80, 1'000'000},
      {"the start price, one unit short", 999'999, 1'000'000, 0, 80, 0},
      {"one over the best bid, all its cash", 1'000'001, 500'000, 1'000'000, 80, 1'000'001},
      {"one over the best bid, beyond its cash", 1'000'000, 500'000, 1'000'000, 80, 0},
      {"in debt", -10, 1, 0, 80, 0},
      {"a best bid no cash reaches", 10'000'000, 1, kHuge, 80, 0},
      {"a player no better than its squad", 10'000'000, 1'000, 0, kStrength, 0},
  };
  for (const BidCase& c : cases) {
    SCOPED_TRACE(c.name);
    World w = MakeMarketWorld();
    const int bidder = AddClub(w, {.human = true, .cash = c.cash});
    const int seller = AddClub(w);
    AddSquad(w, bidder, {2, 4, 4, 6, 4}, kStrength);
    const int player = AddPlayer(w, seller, 3, c.strength);
    AutomaticMarketDecisions market;
    EXPECT_EQ(market.AuctionBid(w, {bidder, player, seller, c.startPrice, c.bestBid}), c.bid);
  }
}

}  // namespace
}  // namespace tornelio
