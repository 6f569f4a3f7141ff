#pragma once
// The market's questions asked on screen: the player's wage demand to the
// buying coach, the consent of another human coach whose player is wanted,
// a computer club's purchase offer and loan request, and the auction's bids.
#include <QWidget>
#include <filesystem>
#include <functional>

#include "market/market_decisions.h"

namespace tornelio::ui {

class ScreenMarketDecisions final : public MarketDecisions {
 public:
  // The questions open over the screen on show, else over the widget
  // `parent` gives.
  ScreenMarketDecisions(std::filesystem::path dataDir, std::function<QWidget*()> parent);

  bool AcceptPurchaseOffer(const World& w, const PurchaseOffer& offer) override;
  bool AcceptLoanRequest(const World& w, const LoanRequest& request) override;
  bool AcceptWageDemand(const World& w, const WageDemand& demand) override;
  bool AcceptOfferFromHuman(const World& w, const PurchaseOffer& offer) override;
  std::int64_t AuctionBid(const World& w, const AuctionTurn& turn) override;

 private:
  QWidget* Over() const;

  std::filesystem::path dataDir_;
  std::function<QWidget*()> parent_;
};

}  // namespace tornelio::ui
