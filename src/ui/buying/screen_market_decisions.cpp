#include "ui/buying/screen_market_decisions.h"

#include <QApplication>
#include <memory>

#include "ui/buying/market_boxes.h"

namespace tornelio::ui {

ScreenMarketDecisions::ScreenMarketDecisions(std::filesystem::path dataDir,
                                             std::function<QWidget*()> parent)
    : dataDir_(std::move(dataDir)), parent_(std::move(parent)) {}

QWidget* ScreenMarketDecisions::Over() const {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr ? modal : parent_();
}

// To be answered on the selling side's screens once they are merged in:
// AcceptPurchaseOffer (AskPurchaseOffer), AcceptLoanRequest (AskLoanRequest)
// and AuctionBid (AskAuctionBid), from ui/selling/market_questions.h.
bool ScreenMarketDecisions::AcceptPurchaseOffer(const World& w, const PurchaseOffer& offer) {
  return automatic_.AcceptPurchaseOffer(w, offer);
}

bool ScreenMarketDecisions::AcceptLoanRequest(const World& w, const LoanRequest& request) {
  return automatic_.AcceptLoanRequest(w, request);
}

std::int64_t ScreenMarketDecisions::AuctionBid(const World& w, const AuctionTurn& turn) {
  return automatic_.AuctionBid(w, turn);
}

// "Aceitar" or "Recusar"; closing the box declines.
bool ScreenMarketDecisions::AcceptWageDemand(const World& w, const WageDemand& demand) {
  std::unique_ptr<QMessageBox> box(NewWageDemandBox(w, demand, Over()));
  box->exec();
  return Accepted(*box);
}

// "Sim" or "Não"; closing the box declines.
bool ScreenMarketDecisions::AcceptOfferFromHuman(const World& w, const PurchaseOffer& offer) {
  std::unique_ptr<QMessageBox> box(NewSaleQuestionBox(w, offer, dataDir_, Over()));
  box->exec();
  return Accepted(*box);
}

}  // namespace tornelio::ui
