/*
 * Builds the texts of the two questions a purchase asks a person. The wage question goes through
 * WageDemandText on a Negotiation that carries only the demand's player and raise factor. The sale
 * question gathers the seller, its coach's name, the buyer's line and the price in words.
 */
#include "screens/club_view/market_questions.h"

#include "market/buying.h"
#include "world/money_format.h"

namespace tornelio::screens {

std::string WageQuestionText(const World& w, const WageDemand& demand) {
  Negotiation n;
  n.player = demand.player;
  n.raiseFactor = demand.raiseFactor;
  return WageDemandText(w, n);
}

SaleQuestion SaleQuestionOf(const World& w, const PurchaseOffer& offer) {
  const Player& p = w.players[offer.player];
  SaleQuestion q;
  q.seller = p.clube;
  const int coach = w.clubs[p.clube].tecnico;
  // A coach index outside the coach list, such as -1, leaves the coach name empty.
  if (coach >= 0 && coach < static_cast<int>(w.coaches.size()))
    q.coach = w.coaches[coach].nome.utf8();
  q.text = w.clubs[offer.buyer].nome.utf8() + " está querendo comprar o jogador: " + p.nome.utf8();
  q.offer = FormatMoneyWords(offer.price);
  return q;
}

}  // namespace tornelio::screens
