#pragma once
// The human coach's decisions in the market, asked by the core: a screen
// implements them for a person, AutomaticMarketDecisions for headless play.

#include <cstdint>

#include "world/world.h"

namespace tornelio {

// A computer club wants one of the human club's players.
struct PurchaseOffer {
  int player;
  int buyer;
  std::int64_t price;  // money units
};

// A computer club asks for a player offered for loan.
struct LoanRequest {
  int player;
  int borrower;
};

// The player joins the human club only with a raise.
struct WageDemand {
  int player;
  std::int64_t newWage;  // money units per week
  double raiseFactor;
};

// A human club's turn in an auction.
struct AuctionTurn {
  int bidder;  // the bidding human club
  int player;
  int seller;
  std::int64_t startPrice;
  std::int64_t bestBid;  // 0 before the first bid
};

class MarketDecisions {
 public:
  virtual ~MarketDecisions() = default;

  // "Sim" on "Proposta de compra".
  virtual bool AcceptPurchaseOffer(const World& w, const PurchaseOffer& offer) = 0;
  // "Sim" on "Proposta de empréstimo".
  virtual bool AcceptLoanRequest(const World& w, const LoanRequest& request) = 0;
  // "Aceitar" on the wage-demand dialog.
  virtual bool AcceptWageDemand(const World& w, const WageDemand& demand) = 0;
  // Another human coach is asked to sell `offer.player` to `offer.buyer`.
  virtual bool AcceptOfferFromHuman(const World& w, const PurchaseOffer& offer) = 0;
  // The bid in money units; 0 or less is no bid.
  virtual std::int64_t AuctionBid(const World& w, const AuctionTurn& turn) = 0;
};

// Sensible answers without a person: sells for at least the value but keeps
// stars and the players a position needs, lends only spare players, takes
// raises up to 50%, and outbids for a player stronger than its squad's
// average when it can afford him.
class AutomaticMarketDecisions : public MarketDecisions {
 public:
  bool AcceptPurchaseOffer(const World& w, const PurchaseOffer& offer) override;
  bool AcceptLoanRequest(const World& w, const LoanRequest& request) override;
  bool AcceptWageDemand(const World& w, const WageDemand& demand) override;
  bool AcceptOfferFromHuman(const World& w, const PurchaseOffer& offer) override;
  std::int64_t AuctionBid(const World& w, const AuctionTurn& turn) override;
};

}  // namespace tornelio
