// The computer clubs' moves outside the yearly window: the replacement
// purchase and the few transfers after each league day.

#include <array>
#include <vector>

#include "market/league_clubs.h"
#include "market/transfer_window.h"
#include "market/transfers.h"
#include "world/countries.h"
#include "world/squad.h"

namespace tornelio {
namespace {

// The first search takes up to 50 candidates inside the strength window; the wide one takes up to
// 30 with no window and three times the budget.
constexpr int kReplacementCandidates = 50;
constexpr int kWideReplacementCandidates = 30;
constexpr int kWideBudgetFactor = 3;

constexpr int kSellerTries = 500;
constexpr int kPlayerTries = 250;
constexpr int kBuyerTries = 500;
constexpr int kLateSeason = 5;
constexpr int kLateSeasonExtra = 3;
// Indexed by position; a buyer must have fewer than this many players at the sold player's
// position.
constexpr std::array<int, kPositionCount> kLeagueDayCeiling = {3, 4, 4, 8, 5};

struct StrengthWindow {
  int low;
  int high;
};

std::vector<int> ReplacementCandidates(const World& w, int club, int position,
                                       const StrengthWindow* window, std::int64_t budget,
                                       std::size_t limit) {
  // The owner must keep more than this many at the position: 2 for position 0, 1 for the others.
  const int keep = position == 0 ? 2 : 1;
  std::vector<int> found;
  // Players are scanned from index 1 in order and the scan stops at `limit`, so lower indices fill
  // the list first.
  for (std::size_t i = 1; i < w.players.size() && found.size() < limit; ++i) {
    const Player& p = w.players[i];
    if (p.clube == club || !IsComputerClub(w, p.clube) || p.emprestimo == 2) continue;
    if (p.posicao != position || w.clubs[p.clube].porposicao[position] <= keep) continue;
    if (window != nullptr && (p.forca < window->low || p.forca > window->high)) continue;
    if (p.passe <= UnitsToMoney(budget)) found.push_back(static_cast<int>(i));
  }
  return found;
}

// Day ranges of the league-day moves: from `firstDay` on, `base` plus a draw
// of `spread` more.
struct MovesFrom {
  int firstDay;
  int base;
  int spread;
};
// The last row whose firstDay is not after the current day applies. Ten-club format, day 95: row
// {93, 1, 3} gives 1 + Random(3).
constexpr std::array<MovesFrom, 4> kTenClubMoves = {
    {{0, 3, 0}, {60, 1, 0}, {93, 1, 3}, {102, 3, 3}}};
constexpr std::array<MovesFrom, 4> kTwentyClubMoves = {
    {{0, 3, 0}, {63, 1, 0}, {120, 0, 2}, {136, 2, 2}}};

int FirstSeller(const World& w, int start) {
  const int end = w.gs.numclubesliga + w.gs.numclubesextra;
  for (int c = start; c < end; ++c) {
    const Club& club = w.clubs[c];
    // An index-order scan; the random fallback only runs when no club from `start` on qualifies.
    if (IsComputerClub(w, c) && club.numjogadores > 23 && club.disponiveis > 11 && club.divisao > 0)
      return c;
  }
  return -1;
}

int RandomSeller(World& w, int start) {
  // Draws cover league clubs only, not the extra clubs.
  const int count = w.gs.numclubesliga - start;
  for (int t = 0; t < kSellerTries && count > 0; ++t) {
    const int c = start + w.rng.Random(count);
    const Club& club = w.clubs[c];
    if (IsComputerClub(w, c) && club.disponiveis > 16 && club.nivel > 6 && club.divisao > 0)
      return c;
  }
  return -1;
}

int PlayerToSell(World& w, int seller) {
  const std::vector<int> squad = SquadOf(w, seller);
  for (int t = 0; t < kPlayerTries; ++t) {
    const int position = w.rng.Random(kPositionCount);
    // A position needs at least 4 players before one is sold; players with emprestimo 2 are
    // skipped.
    if (w.clubs[seller].porposicao[position] < 4) continue;
    for (int i : squad)
      if (w.players[i].posicao == position && w.players[i].emprestimo < 2) return i;
  }
  return -1;
}

bool FitsAsBuyer(const World& w, int c, int seller, const Player& p) {
  const Club& club = w.clubs[c];
  const Club& from = w.clubs[seller];
  if (c == seller || !IsComputerClub(w, c) || club.disponiveis >= 22 || club.divisao <= 0)
    return false;
  // Reputations must lie within one of each other.
  if (club.reputacao < from.reputacao - 1 || club.reputacao > from.reputacao + 1) return false;
  if (club.porposicao[p.posicao] >= kLeagueDayCeiling[p.posicao]) return false;
  // A seller outside Europe sells anywhere; a European seller sells to a European buyer, or to a
  // club whose country is the player's nationality.
  return ContinentOf(from.pais) != kEurope || ContinentOf(club.pais) == kEurope ||
         club.pais == p.nacionalidade;
}

bool OneLeagueDayTransfer(World& w) {
  const int start = RandomRangeStart(w);
  int seller = FirstSeller(w, start);
  if (seller < 0) seller = RandomSeller(w, start);
  if (seller < 0) return false;
  const int player = PlayerToSell(w, seller);
  if (player < 0) return false;
  const int count = w.gs.numclubesliga + w.gs.numclubesextra - start;
  for (int t = 0; t < kBuyerTries && count > 0; ++t) {
    const int buyer = start + w.rng.Random(count);
    if (!FitsAsBuyer(w, buyer, seller, w.players[player])) continue;
    // Computer-to-computer moves are priced at the player's passe.
    TransferPlayer(w, player, buyer, MoneyToUnits(w.players[player].passe));
    return true;
  }
  return false;
}

}  // namespace

int BuyReplacement(World& w, int club, int position, int strength, std::int64_t budget) {
  // Strength 30 gives a window of 20..40; strength 8 gives 5..18, because the low end never drops
  // under 5.
  const StrengthWindow window = strength > 10 ? StrengthWindow{strength - 10, strength + 10}
                                              : StrengthWindow{5, strength + 10};
  std::vector<int> found =
      ReplacementCandidates(w, club, position, &window, budget, kReplacementCandidates);
  if (found.empty())
    found = ReplacementCandidates(w, club, position, nullptr, budget * kWideBudgetFactor,
                                  kWideReplacementCandidates);
  if (found.empty()) return -1;
  // One candidate is chosen uniformly, and the club pays that player's passe.
  const int player = found[w.rng.Random(static_cast<int>(found.size()))];
  TransferPlayer(w, player, club, MoneyToUnits(w.players[player].passe));
  return player;
}

int LeagueDayTransferCount(World& w) {
  const auto& table = w.gs.formato == kTenClubFormat ? kTenClubMoves : kTwentyClubMoves;
  const MovesFrom* tier = &table.front();
  for (const MovesFrom& row : table)
    if (w.gs.currentDay >= row.firstDay) tier = &row;
  int count = tier->base + (tier->spread > 0 ? w.rng.Random(tier->spread) : 0);
  // After season 5 every league day adds three more moves.
  if (w.gs.temporada > kLateSeason) count += kLateSeasonExtra;
  return count;
}

// Returns the transfers that succeeded, which can be fewer than the count attempted.
int TransfersAfterLeagueDay(World& w) {
  const int count = LeagueDayTransferCount(w);
  int moved = 0;
  for (int i = 0; i < count; ++i)
    if (OneLeagueDayTransfer(w)) ++moved;
  return moved;
}

}  // namespace tornelio
