/*
 * Gives AutomaticMarketDecisions its answers, built on two checks: whether the selling club can
 * spare a player, and whether a price reaches his value. Offers from computer clubs and from other
 * humans use the same fair-sale test.
 */
#include "market/market_decisions.h"

#include <algorithm>

#include "market/transfer_window.h"
#include "world/player_rules.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr double kLargestAcceptedRaise = 0.5;

// A player the club can spare: no star, his position keeps its minimum
// without him (two goalkeepers at least), and eleven available players stay.
bool Spare(const World& w, int player) {
  const Player& p = w.players[player];
  if (p.estrela != 0 || p.clube < 0 || p.posicao < 0 || p.posicao >= kPositionCount) return false;
  const Club& club = w.clubs[p.clube];
  // An unavailable player is not counted in disponiveis, so losing him cannot cost the lineup. An
  // available one needs more than kLineupSlots available players.
  const bool keepsEleven = club.disponiveis > kLineupSlots || !IsAvailable(p, w.gs.phase, Today(w));
  return club.porposicao[p.posicao] > kMinPerPosition[p.posicao] && keepsEleven;
}

bool FairSale(const World& w, const PurchaseOffer& offer) {
  // offer.price is in money units while passe is scaled, so the price is scaled before the
  // comparison.
  return Spare(w, offer.player) && UnitsToMoney(offer.price) >= w.players[offer.player].passe;
}

int AverageStrength(const World& w, int club) {
  const std::vector<int> squad = SquadOf(w, club);
  if (squad.empty()) return 0;
  long long sum = 0;
  for (int i : squad)
    sum += w.players[i].forca;
  // Integer division truncates. An empty squad gives 0, so any positive strength beats it.
  return static_cast<int>(sum / static_cast<long long>(squad.size()));
}

}  // namespace

bool AutomaticMarketDecisions::AcceptPurchaseOffer(const World& w, const PurchaseOffer& offer) {
  return FairSale(w, offer);
}

bool AutomaticMarketDecisions::AcceptLoanRequest(const World& w, const LoanRequest& request) {
  return Spare(w, request.player);
}

bool AutomaticMarketDecisions::AcceptWageDemand(const World&, const WageDemand& demand) {
  return demand.raiseFactor <= kLargestAcceptedRaise;
}

bool AutomaticMarketDecisions::AcceptOfferFromHuman(const World& w, const PurchaseOffer& offer) {
  return FairSale(w, offer);
}

std::int64_t AutomaticMarketDecisions::AuctionBid(const World& w, const AuctionTurn& turn) {
  const Club& bidder = w.clubs[turn.bidder];
  // Example: a start price of 500 and a best bid of 800 give a bid of 801. Before any bid (bestBid
  // 0), the start price is bid.
  const std::int64_t bid = std::max(turn.startPrice, turn.bestBid + 1);
  // Compared in whole units, so that no bid overflows the cash's scale.
  const bool affordable = bid <= bidder.dinheiro / kMoneyScale;
  const bool improves = w.players[turn.player].forca > AverageStrength(w, turn.bidder);
  return affordable && improves ? bid : 0;
}

}  // namespace tornelio
