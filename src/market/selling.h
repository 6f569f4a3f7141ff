#pragma once
// The human coach sells and lends: sales to computer clubs, the listed
// players' sale at a turn start, the computer clubs' purchase offers and
// loan requests, the market mood and the sell screen's rules.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "market/market_decisions.h"
#include "market/transfers.h"
#include "world/world.h"

namespace tornelio {

inline constexpr int kMinSquadToSell = 12;
inline constexpr int kMinAvailableToSell = 11;
inline constexpr const char* kFineNotice =
    "(jogadores com contrato pagam uma multa de rescisão na venda de acordo com o tempo de "
    "contrato que falta)";
inline constexpr const char* kFineEstimateLabel = "Multa estimada para este jogador:";

enum class NewsRule { kSilent, kNotify };

// The buyer gets the player for `price`, keeping its cash; the seller pays
// the fine only with FineRule::kApply; NewsRule::kNotify tells the current
// human club.
void SellToComputerClub(World& w, int player, int buyer, FineRule fine, NewsRule news,
                        std::int64_t price);

// The chance tier of a listed player: the draw Random(100) must exceed the
// returned threshold; -1 always sells, 100 never does.
int ListedSaleThreshold(std::int64_t price, std::int64_t value);

// Turn start: every listed player of the current human club may be sold.
// Returns the number sold.
int SellListedPlayers(World& w);

// Turn start: now and then a computer club makes an offer for a player of the
// current human club. Returns true when the player was sold.
bool MakePurchaseOffer(World& w, MarketDecisions& decisions);

// Turn start: a computer club asks for the first player offered for loan.
// Returns true when the player was lent.
bool MakeLoanRequest(World& w, MarketDecisions& decisions);

// Drawn whenever the main screen opens: 0, 0.1 or -0.1.
double MarketMood(Rng& rng);

// The highest value a computer club of the division makes offers for.
std::int64_t MaxOfferByDivision(int division);

// Whether "Vender jogador" is enabled for the human club's player.
bool CanSell(const World& w, int club, int player);

// "25% do valor total" for a contract running past today, else nothing.
std::optional<std::string> FineEstimateText(const World& w, const Player& player);

// "Colocar à venda": preco = price, listed.
void ListForSale(World& w, int player, std::int64_t price);
// "Retirar da lista de venda".
void RemoveFromSale(World& w, int player);

// The lines of the "Proposta de compra" and "Proposta de empréstimo"
// dialogs, top to bottom.
std::vector<std::string> PurchaseOfferLines(const World& w, const PurchaseOffer& offer);
std::vector<std::string> LoanRequestLines(const World& w, const LoanRequest& request);

}  // namespace tornelio
