/*
 * Runs the market's moves out of the human club: sales of listed players, plus purchase offers and
 * loan requests from computer clubs. It also holds the sale and listing rules and the dialog text
 * for the screens. Every draw uses w.rng, so the order of calls shapes later draws. Offers and
 * loan requests ask a MarketDecisions first, and a refusal ends that attempt.
 */
#include "market/selling.h"

#include <array>

#include "market/league_clubs.h"
#include "market/loans.h"
#include "market/market_news.h"
#include "market/transfers.h"
#include "world/money_format.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kListedBuyerDraws = 30;
constexpr int kListedBuyerSquadLimit = 23;

// Thresholds of the sale draw by the asking price's excess over the value,
// each bound a share of the value; the first tier is open at its top.
struct SaleTier {
  double share;
  bool inclusive;
  int threshold;
};
constexpr std::array<SaleTier, 6> kSaleTiers = {{
    {0.05, true, 30},
    {0.10, true, 70},
    {0.20, false, 60},
    {0.30, true, 85},
    {0.40, true, 90},
    {0.50, true, 95},
}};
constexpr int kNeverSells = 100;

// Offer surcharges by a draw Random(100): up to `maxDraw`, `share` more.
struct Surcharge {
  int maxDraw;
  double share;
};
constexpr std::array<Surcharge, 5> kOfferSurcharges = {
    {{40, 0.25}, {70, 0.35}, {85, 0.45}, {95, 0.50}, {99, 0.60}}};

constexpr int kOfferMinSquad = 15;
constexpr int kOfferDraw = 25;
constexpr int kOfferBuyerDraws = 200;
constexpr int kOfferPlayerDraws = 28;
constexpr int kOfferBuyerSquadLimit = 23;
constexpr int kOfferMinLevel = 8;

constexpr int kLoanRequestDraws = 200;
constexpr int kLoanRequestSquadLimit = 25;

// The division a listed player's buyer comes from.
int BuyerDivision(const Club& club, const CountryLeague& league) {
  // A division of 0, or one beyond the league's count, falls back to the league's last division.
  if (club.divisao <= 0 || club.divisao > league.divisionCount) return league.divisionCount;
  return club.divisao;
}

int FindListedBuyer(World& w, int league, int division) {
  for (int t = 0; t < kListedBuyerDraws; ++t) {
    const int c = RandomClubOfDivision(w, league, division);
    if (IsComputerClub(w, c) && w.clubs[c].numjogadores < kListedBuyerSquadLimit) return c;
  }
  return -1;
}

int FindOfferingClub(World& w, const Club& human) {
  // A first draw of 30 or less widens the range to the extra clubs. A second draw above 50 limits
  // buyers to the human's own division and country.
  const bool anyClub = w.rng.Random(100) <= 30;
  const int a = w.rng.Random(100);
  const int range = anyClub ? w.gs.numclubesliga + w.gs.numclubesextra : w.gs.numclubesliga;
  for (int t = 0; t < kOfferBuyerDraws && range > 0; ++t) {
    const int c = w.rng.Random(range);
    const Club& club = w.clubs[c];
    if (!IsComputerClub(w, c) || club.numjogadores >= kOfferBuyerSquadLimit) continue;
    // A buyer must play in the human's division or a higher-numbered one, and must have a level
    // above 8.
    if (club.divisao < human.divisao || club.divisao <= 0 || club.nivel <= kOfferMinLevel) continue;
    if (a > 50 && (club.divisao != human.divisao || club.pais != human.pais)) continue;
    return c;
  }
  return -1;
}

std::int64_t OfferPrice(World& w, const Player& p) {
  const std::int64_t value = MoneyToUnits(p.passe);
  const int draw = w.rng.Random(100);
  double share = kOfferSurcharges.back().share;
  for (const Surcharge& s : kOfferSurcharges) {
    // Example: a value of 1 000 000 and a draw of 50 stop at the row up to 70. That gives 35% and
    // a price of 1 350 000.
    if (draw <= s.maxDraw) {
      share = s.share;
      break;
    }
  }
  std::int64_t price = value + Round(static_cast<double>(value) * share);
  const std::int64_t asking = MoneyToUnits(p.preco);
  // A listed player whose asking price is at or under that price is offered 20% below the asking
  // price instead: an asking price of 1 200 000 gives 960 000.
  if (p.avenda != 0 && asking <= price) price = asking - Round(static_cast<double>(asking) * 0.2);
  return price == 0 ? value : price;
}

int LoanDivision(World& w, const Club& club, int divisions, const Player& p) {
  const int b = club.divisao;
  // A club with no league division asks from division 3 if it has a state division, else from none
  // (-1), which the caller rejects.
  if (b == 0) return club.divisaoestadual > 0 ? 3 : -1;
  if (b == divisions) return b;
  if (b == 1) {
    const bool weak = (divisions > 2 && p.forca <= 20) || (divisions > 3 && p.forca <= 15);
    const int asked = 1 + w.rng.Random(2);
    return weak ? 3 : asked;
  }
  // Other divisions ask from one division up in two draws of three, and otherwise from the same
  // division.
  return w.rng.Random(3) < 2 ? b - 1 : b;
}

int FirstOfferedForLoan(const World& w, int club) {
  for (int i : SquadOf(w, club))
    if (w.players[i].emprestimo == 1) return i;
  return -1;
}

}  // namespace

void SellToComputerClub(World& w, int player, int buyer, FineRule fine, NewsRule news,
                        std::int64_t price) {
  // passe is set to the price first, so the player's recorded value equals what was paid.
  w.players[player].passe = UnitsToMoney(price);
  TransferPlayer(w, player, buyer, price, fine);
  w.clubs[buyer].dinheiro += UnitsToMoney(price);
  if (news == NewsRule::kNotify) SendListedSoldNews(w, w.gs.humanClub, buyer, player, price);
}

int ListedSaleThreshold(std::int64_t price, std::int64_t value) {
  const std::int64_t diff = price - value;
  // At or below the value, the threshold is -1, so no draw can stop the sale.
  if (diff <= 0) return -1;
  if (diff <= 999) return 10;
  for (const SaleTier& tier : kSaleTiers) {
    const std::int64_t bound = Round(static_cast<double>(value) * tier.share);
    // Example: value 1 000 000 and price 1 100 000 give a difference of 100 000. That is past the
    // 5% bound of 50 000 and at the inclusive 10% bound of 100 000, so the threshold is 70.
    if (tier.inclusive ? diff <= bound : diff < bound) return tier.threshold;
  }
  return kNeverSells;
}

int SellListedPlayers(World& w) {
  const int club = w.gs.humanClub;
  int sold = 0;
  // A copy: a sale changes the squad.
  for (const int i : SquadOf(w, club)) {
    const Player& p = w.players[i];
    if (p.avenda == 0) continue;
    const int threshold = ListedSaleThreshold(MoneyToUnits(p.preco), MoneyToUnits(p.passe));
    // A draw at or below the threshold keeps the player, so a higher threshold makes a sale less
    // likely.
    if (threshold >= 0 && w.rng.Random(100) <= threshold) continue;
    const int league = FindCountryLeague(w, w.clubs[club].pais);
    // Without a league for the club's country no buyer can be found, so the loop stops and returns
    // the sales made so far.
    if (league < 0) return sold;
    const int division = BuyerDivision(w.clubs[club], w.countryLeagues[league]);
    const int buyer = FindListedBuyer(w, league, division);
    if (buyer < 0) continue;
    SellToComputerClub(w, i, buyer, FineRule::kApply, NewsRule::kNotify, MoneyToUnits(p.preco));
    ++sold;
  }
  return sold;
}

bool MakePurchaseOffer(World& w, MarketDecisions& decisions) {
  const int club = w.gs.humanClub;
  const Club& human = w.clubs[club];
  // An offer starts only on a draw of exactly 1 from Random(25), and only when the squad has at
  // least 15 players.
  if (human.numjogadores < kOfferMinSquad || w.rng.Random(kOfferDraw) != 1) return false;
  std::vector<int> candidates;
  for (int i : SquadOf(w, club))
    if (w.players[i].emprestimo == 0) candidates.push_back(i);
  const int buyer = FindOfferingClub(w, human);
  if (buyer < 0 || candidates.empty()) return false;
  const std::int64_t cap = MaxOfferByDivision(w.clubs[buyer].divisao);
  // Up to 28 random picks are made. The first candidate within the buyer's division cap is offered
  // for, and only that one.
  for (int t = 0; t < kOfferPlayerDraws; ++t) {
    const int player = candidates[w.rng.Random(static_cast<int>(candidates.size()))];
    if (w.players[player].passe > UnitsToMoney(cap)) continue;
    const PurchaseOffer offer{player, buyer, OfferPrice(w, w.players[player])};
    if (!decisions.AcceptPurchaseOffer(w, offer)) return false;
    SellToComputerClub(w, player, buyer, FineRule::kWaive, NewsRule::kSilent, offer.price);
    return true;
  }
  return false;
}

bool MakeLoanRequest(World& w, MarketDecisions& decisions) {
  const int club = w.gs.humanClub;
  const int player = FirstOfferedForLoan(w, club);
  const int league = FindCountryLeague(w, w.clubs[club].pais);
  if (player < 0 || league < 0) return false;
  const int divisions = w.countryLeagues[league].divisionCount;
  const int division = LoanDivision(w, w.clubs[club], divisions, w.players[player]);
  if (division < 1 || division > divisions) return false;
  for (int t = 0; t < kLoanRequestDraws; ++t) {
    const int borrower = RandomClubOfDivision(w, league, division);
    if (!IsComputerClub(w, borrower) || w.clubs[borrower].numjogadores >= kLoanRequestSquadLimit)
      continue;
    if (!decisions.AcceptLoanRequest(w, {player, borrower})) return false;
    const Date end = Today(w) + kLoanDays;
    // The row is added before the move, and both use the same end date, 180 days from today.
    AddLoan(w, player, club, end);
    LoanMove(w, player, borrower, end);
    return true;
  }
  return false;
}

double MarketMood(Rng& rng) {
  const int r = rng.Random(10);
  // An r up to 3 gives a neutral 0, 4 to 7 gives +0.1, and higher draws give -0.1.
  if (r <= 3) return 0.0;
  return r <= 7 ? 0.1 : -0.1;
}

std::int64_t MaxOfferByDivision(int division) {
  static constexpr std::array<std::int64_t, 5> kCaps = {200'000, 15'000'000, 5'000'000, 3'000'000,
                                                        800'000};
  // Divisions 1 to 4 index the table directly, so row 0 serves only out-of-range divisions.
  // Division 2 caps at 5 000 000; division 0 or 5 caps at 200 000.
  return division >= 1 && division <= 4 ? kCaps[division] : kCaps[0];
}

bool CanSell(const World& w, int club, int player) {
  const Club& c = w.clubs[club];
  const Player& p = w.players[player];
  if (c.numjogadores < kMinSquadToSell || c.disponiveis < kMinAvailableToSell) return false;
  if (p.emprestimo == 2) return false;
  const bool expired = p.fimcontrato <= Today(w);
  // A goalkeeper whose contract has run out cannot be sold while the club has fewer than two
  // goalkeepers.
  return !(p.posicao == 0 && expired && c.porposicao[0] < 2);
}

std::optional<std::string> FineEstimateText(const World& w, const Player& player) {
  const int days = ContractDaysLeft(w, player);
  if (days <= 0) return std::nullopt;
  return std::to_string(TerminationFinePercent(days)) + "% do valor total";
}

void ListForSale(World& w, int player, std::int64_t price) {
  w.players[player].avenda = 1;
  w.players[player].preco = UnitsToMoney(price);
}

void RemoveFromSale(World& w, int player) {
  w.players[player].avenda = 0;
  w.players[player].preco = 0;
}

std::vector<std::string> PurchaseOfferLines(const World& w, const PurchaseOffer& offer) {
  const Player& p = w.players[offer.player];
  return {w.clubs[offer.buyer].nome.utf8(),
          "Está querendo comprar o jogador:",
          p.nome.utf8(),
          "Valor da proposta:",
          FormatMoneyWords(offer.price),
          "Força: " + std::to_string(p.forca),
          "Idade: " + std::to_string(p.idade),
          "Deseja aceitar a proposta e vender o jogador?"};
}

std::vector<std::string> LoanRequestLines(const World& w, const LoanRequest& request) {
  const Club& borrower = w.clubs[request.borrower];
  return {borrower.nome.utf8() + " (" + std::to_string(borrower.divisao) + "ª divisão)",
          "Está querendo por empréstimo o jogador:", w.players[request.player].nome.utf8(),
          "Deseja emprestar o jogador?"};
}

}  // namespace tornelio
