#pragma once
// The texts of the two questions a purchase asks a person: the player's
// wage demand to the buyer, and another human coach's consent to sell.
#include <string>

#include "market/market_decisions.h"

namespace tornelio::screens {

inline constexpr const char* kNegotiationTitle = "Negociação";
inline constexpr const char* kSaleQuestionTitle = "Atenção";

// "Para jogar no seu clube ... Deseja aceitar?"
std::string WageQuestionText(const World& w, const WageDemand& demand);

// Asked of the selling club's coach.
struct SaleQuestion {
  int seller = -1;    // its crest
  std::string coach;  // the seller's coach
  std::string text;   // "<buyer> está querendo comprar o jogador: <player>"
  std::string offer;  // in words
  inline static constexpr const char* kQuestion = "Deseja vende-lo por este preço?";
};

SaleQuestion SaleQuestionOf(const World& w, const PurchaseOffer& offer);

}  // namespace tornelio::screens
