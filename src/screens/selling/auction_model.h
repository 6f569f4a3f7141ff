#pragma once
// The auction screen "Venda de jogador em leilão": who auctions which
// player from what price, the bidding page of a human bidder with the bid
// checks, and the end of the auction.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "market/auction.h"
#include "screens/main_screen/player_panel.h"
#include "world/world.h"

namespace tornelio::screens {

inline constexpr std::string_view kBidHelp =
    "Faça aqui sua oferta em milhares de $, por exemplo: 300 equivale à 300 mil, 1200 à 1 milhão "
    "e duzentos etc";
inline constexpr std::string_view kBidLabel = "Sua oferta:";
inline constexpr std::string_view kBidButton = "Dar lance";
inline constexpr int kBidDigits = 5;  // thousands of money units
// How long the end of an auction stays on screen before it closes.
inline constexpr int kAuctionEndPauseMs = 2500;

struct AuctionSheet {
  int seller = -1;         // the crest beside the seller's line
  std::string sellerLine;  // "<club> está leiloando o jogador:"
  std::string playerName;
  std::string position;  // "M (D)": the position initial and his side
  std::vector<PanelLine> lines;
  std::string status;      // injury or suspension; empty when fit
  std::string startPrice;  // beside "Preço inicial:"
};

AuctionSheet AuctionSheetOf(const World& w, int seller, int player, std::int64_t startPrice);

// What a typed bid (thousands; empty = 0) becomes for a bidder holding
// `cash`: a bid above the cash is refused while the cash is positive; with
// negative cash the bid counts as 0 and the coach is told so.
struct BidCheck {
  bool taken = true;
  std::int64_t bid = 0;  // money units
  std::string message;   // shown before the bid is taken or refused
};
BidCheck CheckBid(Money cash, std::string_view thousands);

// The typed bid in the long money format, beside the field.
std::string BidWords(std::string_view thousands);

// The end of the auction: the sale with the buyer's crest, or "Não houve
// compradores".
struct AuctionEnd {
  int buyer = -1;
  std::string text;
};
AuctionEnd AuctionEndOf(const AuctionResult& result);

}  // namespace tornelio::screens
