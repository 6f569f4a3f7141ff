/*
 * Runs one auction: the human clubs bid in turn, then the player goes to a human bidder outright,
 * to a randomly drawn computer buyer at a marked-up price, to the best human bid, or to nobody.
 * RunAuction is the shared path. AuctionHumanPlayer builds the auction for a human seller, and
 * RunComputerAuctions picks a computer seller, a player and a start price. TakeBids writes
 * bestBid, bestBidder and humanBidders into the Auction, and the later steps read them. Every draw
 * comes from w.rng, so the order of calls changes the outcomes.
 */
#include "market/auction.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "market/league_clubs.h"
#include "market/transfers.h"
#include "world/countries.h"
#include "world/money_format.h"
#include "world/squad.h"

namespace tornelio {
namespace {

// Caps on random draws; each search gives up with -1 once its cap is spent.
constexpr int kBuyerDraws = 500;
constexpr int kSellerDraws = 250;
constexpr int kPositionDraws = 250;
// A player with forca at or above this gets the looser buyer rule, which has no continent match.
constexpr int kStrongPlayer = 25;
constexpr double kNeutralMood = 0.12;
constexpr int kSmallHumanSquad = 25;

// A computer buyer pays low + Random(spread) over the price, by price band.
struct PriceBand {
  std::int64_t upTo;
  std::int64_t low;
  int spread;
};
// Bands are tried in order and the first with price <= upTo applies. For example, 300'000 falls in
// the second band and becomes 300'000 + 10'000 + Random(50'000). The last band covers any
// remaining price.
constexpr std::array<PriceBand, 5> kPriceBands = {{
    {100'000, 1'000, 10'000},
    {500'000, 10'000, 50'000},
    {1'000'000, 30'000, 100'000},
    {2'000'000, 50'000, 200'000},
    {INT64_MAX, 50'000, 300'000},
}};

// Exclusive end of the club index range used for draws: league clubs plus extra clubs.
int ClubRangeEnd(const World& w) {
  return w.gs.numclubesliga + w.gs.numclubesextra;
}

bool FitsAsComputerBuyer(const World& w, int c, const Auction& a) {
  const Club& club = w.clubs[c];
  const Club& seller = w.clubs[a.seller];
  // Sellers, non-computer clubs and clubs with divisao <= 0 never buy.
  if (c == a.seller || !IsComputerClub(w, c) || club.divisao <= 0) return false;
  if (w.players[a.player].forca >= kStrongPlayer)
    return club.disponiveis < 22 && club.nivel >= seller.nivel - 2 &&
           club.nivel <= seller.nivel + 3;
  return club.disponiveis <= 21 && club.nivel >= seller.nivel - 2 &&
         club.nivel <= seller.nivel + 2 && ContinentOf(club.pais) == ContinentOf(seller.pais);
}

// Draws with repetition from rangeStart to the range end, up to 500 times, and returns the first
// fitting club or -1; an empty range skips the loop.
int FindComputerBuyer(World& w, const Auction& a) {
  const int count = ClubRangeEnd(w) - a.rangeStart;
  for (int t = 0; t < kBuyerDraws && count > 0; ++t) {
    const int c = a.rangeStart + w.rng.Random(count);
    if (FitsAsComputerBuyer(w, c, a)) return c;
  }
  return -1;
}

AuctionResult Sell(World& w, const Auction& a, AuctionResult result, int buyer,
                   std::int64_t price) {
  result.buyer = buyer;
  result.price = price;
  result.message = SoldText(w, buyer, price);
  TransferPlayer(w, a.player, buyer, price);
  return result;
}

AuctionResult NoBuyers(AuctionResult result) {
  result.message = kNoBuyers;
  return result;
}

// The bidders' round: each human club bids once, in turn order.
void TakeBids(World& w, Auction& a, AuctionResult& result, MarketDecisions& decisions) {
  for (int bidder : AuctionBidders(w, a)) {
    // Set only when at least one bidder exists; HumanWinsOutright needs it.
    a.humanBidders = true;
    std::int64_t bid = std::max<std::int64_t>(
        decisions.AuctionBid(w, {bidder, a.player, a.seller, a.startPrice, a.bestBid}), 0);
    const Money cash = w.clubs[bidder].dinheiro;
    // With negative cash the note is logged and the bid becomes 0, which can never beat bestBid
    // since that starts at 0.
    if (cash < 0) {
      result.bidNotes.push_back(kNegativeCashBid);
      bid = 0;
    } else if (UnitsToMoney(bid) > cash) {
      result.bidNotes.push_back(kBidAboveCash);
      continue;
    }
    // A strictly higher bid is needed, so on a tie the earlier club in turn order keeps the lead.
    if (bid > a.bestBid) {
      a.bestBid = bid;
      a.bestBidder = bidder;
    }
  }
}

// Needs a human bid at least the start price. It then wins outright with chance 1/4; otherwise it
// must beat both the player's passe and m times the start price. Example: start 100, passe 150, m
// = 2: a bid of 201 wins, 200 does not.
bool HumanWinsOutright(World& w, const Auction& a) {
  if (!a.humanBidders || a.bestBidder < 0 || a.bestBid < a.startPrice) return false;
  if (w.rng.Random(4) == 0) return true;
  const int m = w.rng.Random(3) == 0 ? 2 : 3;
  return a.bestBid > MoneyToUnits(w.players[a.player].passe) && a.bestBid > m * a.startPrice;
}

int FindAuctionSeller(World& w, int start, int previousSeller) {
  const int end = ClubRangeEnd(w);
  // First pass: the lowest-index computer club from `start` with more than 25 players and more
  // than 11 available, other than the previous seller.
  for (int c = start; c < end; ++c) {
    const Club& club = w.clubs[c];
    if (IsComputerClub(w, c) && club.numjogadores > 25 && club.disponiveis > 11 &&
        c != previousSeller)
      return c;
  }
  // Second pass: random draws needing only a computer club with more than 15 available.
  for (int t = 0; t < kSellerDraws && end > start; ++t) {
    const int c = start + w.rng.Random(end - start);
    if (IsComputerClub(w, c) && w.clubs[c].disponiveis > 15) return c;
  }
  return -1;
}

int FindAuctionPlayer(World& w, int seller) {
  const std::vector<int> squad = SquadOf(w, seller);
  for (int t = 0; t < kPositionDraws; ++t) {
    // A drawn position counts only when the club has at least 3 players there; then the first
    // squad member at it with avenda set is taken.
    const int position = w.rng.Random(5);
    if (w.clubs[seller].porposicao[position] < 3) continue;
    for (int i : squad)
      if (w.players[i].posicao == position && w.players[i].avenda != 0) return i;
  }
  return -1;
}

bool SomeHumanSquadIsSmall(const World& w) {
  // Only the first six human slots are looked at, and negative slots are skipped.
  for (int i = 0; i < w.gs.humanClubCount && i < 6; ++i) {
    const int club = w.gs.humanClubs[i];
    if (club >= 0 && w.clubs[club].numjogadores < kSmallHumanSquad) return true;
  }
  return false;
}

}  // namespace

std::vector<int> AuctionBidders(const World& w, const Auction& auction) {
  std::vector<int> bidders;
  for (int i = 0; i < w.gs.humanClubCount && i < 6; ++i) {
    const int club = w.gs.humanClubs[i];
    if (club < 0 || club == auction.seller || !IsHumanClub(w, club)) continue;
    const Club& c = w.clubs[club];
    // The start price is converted to Money before comparing with cash.
    if (c.dinheiro >= UnitsToMoney(auction.startPrice) && c.numjogadores < kMaxSquadSize)
      bidders.push_back(club);
  }
  return bidders;
}

std::int64_t ComputerAuctionPrice(Rng& rng, std::int64_t price) {
  for (const PriceBand& band : kPriceBands)
    if (price <= band.upTo) return price + band.low + rng.Random(band.spread);
  return price;
}

AuctionResult RunAuction(World& w, Auction a, MarketDecisions& decisions) {
  AuctionResult result;
  result.seller = a.seller;
  result.player = a.player;
  result.startPrice = a.startPrice;
  TakeBids(w, a, result, decisions);
  // RunAuction works on its own copy of the Auction, so the bids update that copy only.
  if (HumanWinsOutright(w, a)) return Sell(w, a, std::move(result), a.bestBidder, a.bestBid);
  const double mood = a.mood == 0.0 ? kNeutralMood : a.mood;
  const double value = static_cast<double>(MoneyToUnits(w.players[a.player].passe));
  // A human seller asking above value × (1 + mood) gets no buyers, even from human bids that did
  // not win outright. Example: passe 1000, mood 0 → 0.12, limit 1120; a start of 1200 ends unsold.
  if (a.humanSeller && static_cast<double>(a.startPrice) > value * (1.0 + mood))
    return NoBuyers(std::move(result));
  // The computer buyer's markup is added over the higher of the start price and the best human
  // bid.
  const std::int64_t price = std::max(a.startPrice, a.bestBid);
  const int buyer = FindComputerBuyer(w, a);
  if (buyer >= 0) return Sell(w, a, std::move(result), buyer, ComputerAuctionPrice(w.rng, price));
  if (a.bestBidder >= 0 && a.bestBid >= a.startPrice)
    return Sell(w, a, std::move(result), a.bestBidder, a.bestBid);
  return NoBuyers(std::move(result));
}

AuctionResult AuctionHumanPlayer(World& w, int player, std::int64_t startPrice, double mood,
                                 MarketDecisions& decisions) {
  Auction a;
  a.seller = w.players[player].clube;
  a.player = player;
  a.startPrice = startPrice;
  a.humanSeller = true;
  a.mood = mood;
  return RunAuction(w, a, decisions);
}

std::vector<AuctionResult> RunComputerAuctions(World& w, MarketDecisions& decisions,
                                               int& previousSeller) {
  std::vector<AuctionResult> results;
  // No computer auctions unless some human squad is small; then 0 to 2 auctions.
  if (!SomeHumanSquadIsSmall(w)) return results;
  const int count = w.rng.Random(3);
  for (int n = 0; n < count; ++n) {
    Auction a;
    a.rangeStart = RandomRangeStart(w);
    a.seller = FindAuctionSeller(w, a.rangeStart, previousSeller);
    // A failed search stops the remaining auctions of this call.
    if (a.seller < 0) break;
    a.player = FindAuctionPlayer(w, a.seller);
    if (a.player < 0) break;
    // Start price: half the passe in units plus Random(1000); passe 10'000 gives 5'000 to 5'999.
    const double halfValue = static_cast<double>(MoneyToUnits(w.players[a.player].passe)) / 2;
    a.startPrice = Round(halfValue) + w.rng.Random(1000);
    // Updated before the auction runs, so the next auction's first seller pass skips this club.
    previousSeller = a.seller;
    results.push_back(RunAuction(w, a, decisions));
  }
  return results;
}

std::string SoldText(const World& w, int buyer, std::int64_t price) {
  return "Vendido ao " + w.clubs[buyer].nome.utf8() + " por $" + FormatMoneyWords(price);
}

std::string BidderText(const World& w, int club) {
  const Club& c = w.clubs[club];
  // An out-of-range tecnico leaves the coach name empty.
  const bool hasCoach = c.tecnico >= 0 && c.tecnico < static_cast<int>(w.coaches.size());
  const std::string coach = hasCoach ? w.coaches[c.tecnico].nome.utf8() : "";
  return coach + " (" + c.nome.utf8() + ") - Dinheiro em caixa: $" +
         FormatMoneyGrouped(MoneyToUnits(c.dinheiro));
}

}  // namespace tornelio
