#pragma once
// The market's questions to a human coach, asked on screen: a computer
// club's purchase offer and loan request at the turn start, and his bid in
// an auction.

#include <QWidget>
#include <cstdint>
#include <string>

#include "market/market_decisions.h"
#include "world/world.h"

class QMessageBox;

namespace tornelio::ui {

// The two offer questions, not yet shown; the caller owns them.
QMessageBox* NewPurchaseOfferBox(QWidget* parent, const std::string& dataDir, const World& w,
                                 const PurchaseOffer& offer);
QMessageBox* NewLoanRequestBox(QWidget* parent, const std::string& dataDir, const World& w,
                               const LoanRequest& request);

// "Proposta de compra": true for "Sim" (sell the player).
bool AskPurchaseOffer(QWidget* parent, const std::string& dataDir, const World& w,
                      const PurchaseOffer& offer);
// "Proposta de empréstimo": true for "Sim" (lend the player).
bool AskLoanRequest(QWidget* parent, const std::string& dataDir, const World& w,
                    const LoanRequest& request);
// The auction screen's bidding page for `turn.bidder`: the bid in money
// units, 0 for none (an empty field or the screen closed).
std::int64_t AskAuctionBid(QWidget* parent, const std::string& dataDir, const World& w,
                           const AuctionTurn& turn);

}  // namespace tornelio::ui
