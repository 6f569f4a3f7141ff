/*
 * Carries out the current human club's three market actions: buying at the asking price, making an
 * offer, and borrowing. Each action first checks the same conditions as its button, then fills a
 * Negotiation through WillingnessByReputation or EvaluateOffer. After that the flow runs
 * AfterWillingness, then CompletePurchase or WageDemandDialog, where MarketDecisions answers for
 * the coach. Borrowing skips negotiation and records a loan directly. The outcome comes back as a
 * BuyResult: the message, whether the player moved, and whether he refused.
 */
#include "market/buying.h"

#include "market/loans.h"
#include "market/market_accounts.h"
#include "market/transfer_window.h"
#include "market/transfers.h"
#include "world/money_format.h"

namespace tornelio {
namespace {

constexpr const char* kRefusedSuffix = " se recusou a transferir para o seu time.";
constexpr const char* kLoanRefusedSuffix =
    " não demonstrou interesse em jogar, por empréstimo, no seu modesto time.";

std::string NameOf(const World& w, int player) {
  return w.players[player].nome.utf8();
}

int Buyer(const World& w) {
  return w.gs.humanClub;
}

// The player moves at the negotiated price, with his raise booked on the
// buyer's wage bill after the move, and the seller replaces its only player
// of the position.
BuyResult CompletePurchase(World& w, const Negotiation& n) {
  const int buyer = Buyer(w);
  Player& p = w.players[n.player];
  TransferPlayer(w, n.player, buyer, n.price);
  // The wage bill gets only the difference between the new and old wage; if the buyer has no
  // accounts, the raise still applies but nothing is booked.
  if (n.wantsRaise) {
    const std::int64_t oldWage = MoneyToUnits(p.salario);
    const std::int64_t newWage = DemandedWage(p, n.raiseFactor);
    p.salario = UnitsToMoney(newWage);
    if (ClubAccount* a = AccountsOf(w, buyer)) AddToAccount(a->wagebill, newWage - oldWage);
  }
  // The seller's replacement uses the bought player's forca as strength and the sale price as
  // budget.
  if (n.needsReplacement) BuyReplacement(w, n.seller, n.replacementPosition, p.forca, n.price);
  return {kBoughtMessage, true};
}

// The wage-demand dialog: the raise asked of the coach, or the message.
BuyResult WageDemandDialog(World& w, const Negotiation& n, MarketDecisions& decisions) {
  // Also reached when the club turned the offer down; without a raise demand this returns
  // n.message, which defaults to the not-accepted text.
  if (!n.wantsRaise) return {n.message, false};
  const Player& p = w.players[n.player];
  const WageDemand demand{n.player, DemandedWage(p, n.raiseFactor), n.raiseFactor};
  // A declined demand ends with no message and no move.
  if (!decisions.AcceptWageDemand(w, demand)) return {"", false};
  return CompletePurchase(w, n);
}

BuyResult AfterWillingness(World& w, const Negotiation& n, MarketDecisions& decisions) {
  // Only this path sets BuyResult.refused.
  if (n.refuses) return {NameOf(w, n.player) + kRefusedSuffix, false, true};
  if (n.willingAsIs) return CompletePurchase(w, n);
  return WageDemandDialog(w, n, decisions);
}

}  // namespace

std::int64_t DemandedWage(const Player& player, double raiseFactor) {
  // salario is scaled Money; dividing by kMoneyScale gives units. Both parts are rounded
  // separately: 2000 units at factor 0.25 give 2000 + 500 = 2500.
  const double wage = static_cast<double>(player.salario) / kMoneyScale;
  return Round(wage) + Round(wage * raiseFactor);
}

std::string WageDemandText(const World& w, const Negotiation& n) {
  const Player& p = w.players[n.player];
  return "Para jogar no seu clube " + p.nome.utf8() + " quer um aumento de salário de " +
         std::to_string(Round(n.raiseFactor * 100)) + "%, passando seu salário para $" +
         FormatMoneyGrouped(DemandedWage(p, n.raiseFactor)) + ". Deseja aceitar?";
}

bool SquadHasRoom(const World& w) {
  return w.clubs[Buyer(w)].numjogadores < kMaxSquadSize;
}

bool CanBuyAtAskingPrice(const World& w, int player, int viewedClub) {
  const Player& p = w.players[player];
  return p.avenda != 0 && p.emprestimo != 2 && viewedClub != Buyer(w) && SquadHasRoom(w) &&
         p.preco <= w.clubs[Buyer(w)].dinheiro;
}

bool CanMakeOffer(const World& w, int player, int viewedClub) {
  return w.players[player].emprestimo != 2 && viewedClub != Buyer(w) && SquadHasRoom(w);
}

bool OfferWithinMeans(const World& w, std::int64_t offer) {
  return offer > 0 && UnitsToMoney(offer) <= w.clubs[Buyer(w)].dinheiro;
}

bool CanBorrow(const World& w, int player, int viewedClub) {
  return w.players[player].emprestimo == 1 && viewedClub != Buyer(w) && SquadHasRoom(w);
}

BuyResult BuyAtAskingPrice(World& w, int player, MarketDecisions& decisions) {
  // Passing the player's own club as viewedClub refuses a player already at the buyer.
  if (!CanBuyAtAskingPrice(w, player, w.players[player].clube)) return {};
  Negotiation n;
  n.player = player;
  n.seller = w.players[player].clube;
  n.price = MoneyToUnits(w.players[player].preco);
  WillingnessByReputation(w, player, Buyer(w), n);
  return AfterWillingness(w, n, decisions);
}

BuyResult MakeOffer(World& w, int player, std::int64_t offer, MarketDecisions& decisions) {
  const int seller = w.players[player].clube;
  if (!CanMakeOffer(w, player, seller) || !OfferWithinMeans(w, offer)) return {};
  Negotiation n;
  n.player = player;
  n.seller = seller;
  n.price = offer;
  // Cleared so an accepted offer goes through the wage or willingness checks and is not completed
  // at once by default.
  n.willingAsIs = false;
  // A human seller's consent comes from MarketDecisions; EvaluateOffer, which sets the replacement
  // need, is not run.
  if (w.clubs[seller].humano != 0) {
    if (!decisions.AcceptOfferFromHuman(w, {player, Buyer(w), offer})) return {};
    n.clubAccepts = true;
  } else {
    EvaluateOffer(w, player, seller, offer, n);
  }
  if (!n.clubAccepts) return WageDemandDialog(w, n, decisions);
  WillingnessByReputation(w, player, Buyer(w), n);
  return AfterWillingness(w, n, decisions);
}

BuyResult BorrowPlayer(World& w, int player) {
  const int owner = w.players[player].clube;
  if (!CanBorrow(w, player, owner)) return {};
  const int buyer = Buyer(w);
  // The loan limit is checked before the player's willingness.
  if (CountBorrowed(w, buyer) >= kMaxBorrowed) return {kMaxBorrowedMessage, false};
  if (!LoanWillingness(w, player, buyer)) return {NameOf(w, player) + kLoanRefusedSuffix, false};
  // The loan is recorded before the player moves, both with the same end date.
  const Date end = Today(w) + kLoanDays;
  AddLoan(w, player, owner, end);
  LoanMove(w, player, buyer, end);
  return {"", true};
}

}  // namespace tornelio
