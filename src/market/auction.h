#pragma once
// Auctions: a human club's player sold at once, and the computer clubs'
// players on which the human coaches bid in turn.

#include <cstdint>
#include <string>
#include <vector>

#include "market/market_decisions.h"
#include "world/world.h"

namespace tornelio {

inline constexpr const char* kAuctionTitle = "Venda de jogador em leilão";
inline constexpr const char* kNoBuyers = "Não houve compradores";
inline constexpr const char* kBidAboveCash = "Valor maior que seu dinheiro em caixa";
inline constexpr const char* kNegativeCashBid = "Saldo negativo, seu lance foi 0.";

struct Auction {
  int seller = -1;
  int player = 0;
  std::int64_t startPrice = 0;
  bool humanSeller = false;
  double mood = 0.0;  // MarketMood when the main screen last opened
  std::int64_t bestBid = 0;
  int bestBidder = -1;
  bool humanBidders = false;
  int rangeStart = 0;  // computer buyers are drawn from here to the last club
};

struct AuctionResult {
  int seller = -1;  // the auction as it was offered, for the screen showing it
  int player = 0;
  std::int64_t startPrice = 0;
  int buyer = -1;  // -1 when unsold
  std::int64_t price = 0;
  std::string message;                // the sale or "Não houve compradores"
  std::vector<std::string> bidNotes;  // refused or zeroed bids, in order
};

// The human clubs that may bid: cash covering the start price, fewer than
// 28 players, not the seller; in turn order.
std::vector<int> AuctionBidders(const World& w, const Auction& auction);

// Runs the bidding round and resolves the auction, moving the player when
// sold.
AuctionResult RunAuction(World& w, Auction auction, MarketDecisions& decisions);

// A human club's player auctioned from the sell screen.
AuctionResult AuctionHumanPlayer(World& w, int player, std::int64_t startPrice, double mood,
                                 MarketDecisions& decisions);

// After a league round, when some human club has fewer than 25 players:
// Random(3) auctions of computer clubs' players. `previousSeller` is kept
// across calls so the same seller is never chosen twice in a row.
std::vector<AuctionResult> RunComputerAuctions(World& w, MarketDecisions& decisions,
                                               int& previousSeller);

// The final price a computer buyer pays over `price`.
std::int64_t ComputerAuctionPrice(Rng& rng, std::int64_t price);

// "Vendido ao X por $..." with the long money format.
std::string SoldText(const World& w, int buyer, std::int64_t price);

// "Coach (Club) - Dinheiro em caixa: $cash".
std::string BidderText(const World& w, int club);

}  // namespace tornelio
