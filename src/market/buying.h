#pragma once
// The human coach buys and borrows: the selling club's answer to an offer,
// the player's willingness to come, the wage demand and the three actions
// of the club view. The buyer is always the current human club.

#include <cstdint>
#include <string>

#include "market/market_decisions.h"
#include "world/world.h"

namespace tornelio {

inline constexpr const char* kOfferNotAccepted = "Sua proposta não foi aceita";
inline constexpr const char* kBoughtMessage = "Jogador comprado com sucesso.";
inline constexpr const char* kMaxBorrowedMessage =
    "Você pode ter no máximo 2 jogadores emprestados no seu time.";
inline constexpr const char* kSquadFullMessage =
    "Você não pode adquirir mais jogadores pois já têm o limite de 28 no seu elenco";

// The state of one purchase attempt.
struct Negotiation {
  int player = 0;
  int seller = -1;
  std::int64_t price = 0;  // money units
  bool clubAccepts = false;
  bool needsReplacement = false;
  int replacementPosition = 0;
  bool refuses = false;
  bool willingAsIs = true;
  bool wantsRaise = false;
  double raiseFactor = 1.0;
  std::string message = kOfferNotAccepted;
};

// Sets refuses / willingAsIs / wantsRaise / raiseFactor from the two clubs'
// reputations.
void WillingnessByReputation(const World& w, int player, int buyer, Negotiation& n);

// Sets clubAccepts and the replacement need for an offer in money units,
// then applies the division rule, which may turn an acceptance into a raise
// demand or a refusal.
void EvaluateOffer(const World& w, int player, int seller, std::int64_t offer, Negotiation& n);

// Whether the player agrees to be lent to `buyer`.
bool LoanWillingness(const World& w, int player, int buyer);

// The wage the player asks for: round(salario) + round(salario x factor).
std::int64_t DemandedWage(const Player& player, double raiseFactor);

// "Para jogar no seu clube ... Deseja aceitar?"
std::string WageDemandText(const World& w, const Negotiation& n);

// What an action ended in: the club view's message line, whether the
// player moved, and whether he refused outright after his club agreed.
struct BuyResult {
  std::string message;
  bool moved = false;
  bool refused = false;
};

// "Comprar": at the asking price `preco`.
BuyResult BuyAtAskingPrice(World& w, int player, MarketDecisions& decisions);

// "Propor compra" on "Fazer proposta pelo jogador": offer in money units.
BuyResult MakeOffer(World& w, int player, std::int64_t offer, MarketDecisions& decisions);

// "Pegar por empréstimo".
BuyResult BorrowPlayer(World& w, int player);

// The current human club has fewer than 28 players.
bool SquadHasRoom(const World& w);

// Button states of the club view for a selected player of `viewedClub`.
bool CanBuyAtAskingPrice(const World& w, int player, int viewedClub);
bool CanMakeOffer(const World& w, int player, int viewedClub);
bool CanBorrow(const World& w, int player, int viewedClub);

// An offer above 0 that the buyer's cash covers.
bool OfferWithinMeans(const World& w, std::int64_t offer);

}  // namespace tornelio
