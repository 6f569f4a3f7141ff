/*
 * Implements MarketDecisions by asking each question in a modal box. Every box opens over Over().
 * That is the active modal widget if one is showing, so a question raised while another dialog
 * runs stacks on top of it. Otherwise it is the widget the parent_ callback returns at that
 * moment. Three questions go to the selling helpers with the data directory as a string, and the
 * wage and sale boxes are built here.
 */
#include "ui/buying/screen_market_decisions.h"

#include <QApplication>
#include <memory>

#include "ui/buying/market_boxes.h"
#include "ui/selling/market_questions.h"

namespace tornelio::ui {

ScreenMarketDecisions::ScreenMarketDecisions(std::filesystem::path dataDir,
                                             std::function<QWidget*()> parent)
    : dataDir_(std::move(dataDir)), parent_(std::move(parent)) {}

QWidget* ScreenMarketDecisions::Over() const {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr ? modal : parent_();
}

bool ScreenMarketDecisions::AcceptPurchaseOffer(const World& w, const PurchaseOffer& offer) {
  return AskPurchaseOffer(Over(), dataDir_.string(), w, offer);
}

bool ScreenMarketDecisions::AcceptLoanRequest(const World& w, const LoanRequest& request) {
  return AskLoanRequest(Over(), dataDir_.string(), w, request);
}

std::int64_t ScreenMarketDecisions::AuctionBid(const World& w, const AuctionTurn& turn) {
  return AskAuctionBid(Over(), dataDir_.string(), w, turn);
}

// "Aceitar" or "Recusar"; closing the box declines.
bool ScreenMarketDecisions::AcceptWageDemand(const World& w, const WageDemand& demand) {
  // The box comes back unshown and caller-owned; the unique_ptr deletes it only after exec returns
  // and Accepted has read which button was clicked.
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
