/*
 * Builds the computer clubs' offer sheets from the market's line lists, with the asking club as
 * the crest.
 */
#include "screens/selling/offer_sheets.h"

#include "market/selling.h"
#include "world/money_format.h"
#include "world/player_tables.h"

namespace tornelio::screens {

OfferSheet PurchaseOfferSheet(const World& w, const PurchaseOffer& offer) {
  std::vector<std::string> lines = PurchaseOfferLines(w, offer);
  const Player& p = w.players[offer.player];
  // The further facts go after "Idade:", before the question.
  lines.insert(lines.end() - 1,
               {"Posição: " + std::string(kPositionNames[p.posicao % kPositionCount]),
                "Valor do passe: $" + FormatMoneyWords(MoneyToUnits(p.passe))});
  return {offer.buyer, std::move(lines)};
}

OfferSheet LoanRequestSheet(const World& w, const LoanRequest& request) {
  return {request.borrower, LoanRequestLines(w, request)};
}

}  // namespace tornelio::screens
