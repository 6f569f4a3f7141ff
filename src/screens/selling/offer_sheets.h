#pragma once
// The turn-start questions of computer clubs: "Proposta de compra" for one
// of the human club's players and "Proposta de empréstimo" for a player
// offered for loan.

#include <string>
#include <string_view>
#include <vector>

#include "market/market_decisions.h"
#include "world/world.h"

namespace tornelio::screens {

inline constexpr std::string_view kPurchaseOfferTitle = "Proposta de compra";
inline constexpr std::string_view kLoanRequestTitle = "Proposta de empréstimo";

struct OfferSheet {
  int club = -1;                   // the crest: the buyer or the borrower
  std::vector<std::string> lines;  // top to bottom; the last is the question
};

// The buyer, the player, the price in words, his strength, age, position
// and value, and the question.
OfferSheet PurchaseOfferSheet(const World& w, const PurchaseOffer& offer);
OfferSheet LoanRequestSheet(const World& w, const LoanRequest& request);

}  // namespace tornelio::screens
