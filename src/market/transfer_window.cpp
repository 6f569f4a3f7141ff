/*
 * Runs the yearly market among computer clubs in two phases over one sale list. The first phase
 * lists players far from their club's average, in a surplus position or marked for sale, and
 * buyers sorted by reputation make four passes while under 25 players. The filling phase rebuilds
 * the list from each club's weakest surplus players and gives each buyer up to four attempts at a
 * short position. Each attempt walks the list in order from a drawn offset, and its shortcuts keep
 * the same rows reaching the checks that draw from the generator.
 */
#include "market/transfer_window.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "market/league_clubs.h"
#include "market/transfers.h"
#include "world/countries.h"

namespace tornelio {

// Per-position tables: the minimum a buyer fills toward, the count at which it stops buying a
// position, and the count a seller must exceed to let one go.
const int kMinPerPosition[kPositionCount] = {2, 3, 3, 5, 3};
const int kBuyCapPerPosition[kPositionCount] = {3, 4, 4, 8, 4};
const int kKeepPerPosition[kPositionCount] = {2, 2, 2, 3, 2};

int MaxPerPosition(int row, int position) {
  static constexpr int kSmall[kPositionCount] = {2, 3, 3, 5, 3};
  static constexpr int kNational[kPositionCount] = {2, 3, 4, 6, 4};
  static constexpr int kBig[kPositionCount] = {2, 4, 4, 6, 4};
  // Rows up to 2, including the -1 of clubs outside the league, use the small table, 3 the
  // national one and anything above 3 the big one; e.g. row 4 allows 6 players in position 3.
  if (row <= 2) return kSmall[position];
  return row == 3 ? kNational[position] : kBig[position];
}

namespace {

constexpr int kReputations = 6;
constexpr int kFirstPhasePasses = 4;
constexpr int kFillingAttempts = 4;
constexpr int kFirstPhaseSquadLimit = 25;
constexpr int kSellerReputationExtra = 2;  // extra clubs sell above this
constexpr int kBuyerReputationExtra = 3;   // and buy above this

constexpr std::array<int, kReputations> kHeadroomNormal = {0, 5, 5, 10, 20, 50};
constexpr std::array<int, kReputations> kHeadroomSellerNotSmaller = {0, 5, 5, 5, 5, 10};
constexpr std::array<int, kReputations> kHeadroomFilling = {10, 15, 20, 30, 40, 50};
constexpr std::array<int, kReputations> kCompatriotDraw = {0, 0, 10, 4, 3, 2};
constexpr std::array<int, kReputations> kSouthAmericaDraw = {0, 0, 6, 5, 5, 4};

struct SaleRow {
  int player;
  int strength;
  int nationality;
  int sellerReputation;
  int sellerDivision;
  int sellerAverage;
  int sellerCountry;
  int seller;
  int sellerContinent;
  int key;
  bool available;
  int position;  // the player's, which the window never changes
};

struct BuyerRow {
  int club;
  int average;
  int reputation;
  int country;
  int division;
  int continent;
  int key;
};

enum class Mode { kFirst = 1, kFilling = 2 };

int ReputationClass(const Club& c) {
  return std::clamp<int>(c.reputacao, 0, kReputations - 1);
}

class TransferWindow {
 public:
  // Clubs are the league clubs followed by the extra ones; clubCount_ sizes every per-club vector
  // here.
  explicit TransferWindow(World& w) : w_(w), clubCount_(w.gs.numclubesliga + w.gs.numclubesextra) {}

  void Run() {
    // Sale rows numbered below this drawn offset are never visited by any buyer in either phase.
    offset_ = w_.rng.Random(5);
    sold_.assign(clubCount_, 0);
    ComputeAverages();
    // transferido marks players moved by this window; clearing it first lets the filling phase
    // skip only this window's purchases.
    for (Player& p : w_.players)
      p.transferido = 0;
    BuildFirstSaleList();
    BuildBuyerList();
    for (int pass = 0; pass < kFirstPhasePasses; ++pass) {
      for (const BuyerRow& buyer : buyers_)
        if (w_.clubs[buyer.club].numjogadores < kFirstPhaseSquadLimit)
          Attempt(buyer, ShortPosition(buyer.club), Mode::kFirst);
    }
    BuildSurplusSaleList();
    for (const BuyerRow& buyer : buyers_) {
      for (int attempt = 0; attempt < kFillingAttempts; ++attempt) {
        // Recomputed before each attempt, as the previous attempt may have bought for this club.
        const int position = ShortPosition(buyer.club);
        if (position >= 0) Attempt(buyer, position, Mode::kFilling);
      }
    }
  }

 private:
  bool InWindowRegion(int club) const { return ContinentOf(w_.clubs[club].pais) <= kSouthAmerica; }

  bool IsSeller(int club) const {
    if (!IsComputerClub(w_, club)) return false;
    // League computer clubs always sell; extra clubs only inside the window's region and with
    // reputation above 2, or above 3 for buying.
    return club < w_.gs.numclubesliga ||
           (InWindowRegion(club) && w_.clubs[club].reputacao > kSellerReputationExtra);
  }

  bool IsBuyer(int club) const {
    if (!IsComputerClub(w_, club)) return false;
    return club < w_.gs.numclubesliga ||
           (InWindowRegion(club) && w_.clubs[club].reputacao > kBuyerReputationExtra);
  }

  void ComputeAverages() {
    std::vector<long long> sums(clubCount_, 0);
    std::vector<int> counts(clubCount_, 0);
    // Index 0 of players is skipped here as everywhere in the window; averages truncate, and a
    // club with no players keeps 0.
    for (std::size_t i = 1; i < w_.players.size(); ++i) {
      const int club = w_.players[i].clube;
      if (club < 0 || club >= clubCount_) continue;
      sums[club] += w_.players[i].forca;
      ++counts[club];
    }
    average_.assign(clubCount_, 0);
    for (int c = 0; c < clubCount_; ++c)
      if (counts[c] > 0) average_[c] = static_cast<int>(sums[c] / counts[c]);
  }

  // The first position in which the club has more players than it wants.
  int FirstSurplusPosition(int club) const {
    const Club& c = w_.clubs[club];
    for (int pos = 0; pos < kPositionCount; ++pos)
      if (c.porposicao[pos] > MaxPerPosition(ReputationClass(c), pos)) return pos;
    return -1;
  }

  // The first position short of the minimum, -1 when none is.
  int ShortPosition(int club) const {
    const Club& c = w_.clubs[club];
    for (int pos = 0; pos < kPositionCount; ++pos)
      if (c.porposicao[pos] < kMinPerPosition[pos]) return pos;
    return -1;
  }

  bool ListedInFirstPhase(const Player& p) {
    const Club& c = w_.clubs[p.clube];
    const int avg = average_[p.clube];
    // With an average of 60, strengths of 70 and up or 50 and down are listed on strength alone.
    bool listed = p.forca >= avg + 10 || p.forca <= avg - 10;
    if (!listed) listed = p.posicao == FirstSurplusPosition(p.clube) && p.estrela == 0;
    if (!listed) listed = p.avenda != 0;
    // The star draw happens only for listed stars and before the keep and loan check below, so it
    // is consumed even when that check then rejects the player.
    if (listed && p.estrela != 0) listed = w_.rng.Random(3) == 1;
    if (c.porposicao[p.posicao] < kKeepPerPosition[p.posicao] || p.emprestimo == 2) return false;
    return listed;
  }

  SaleRow RowOf(int player) {
    const Player& p = w_.players[player];
    const Club& c = w_.clubs[p.clube];
    return {player, p.forca, p.nacionalidade,     ReputationClass(c),  c.divisao, average_[p.clube],
            c.pais, p.clube, ContinentOf(c.pais), w_.rng.Random(5000), true,      p.posicao};
  }

  void SortSaleList() {
    // Stronger first, equal strengths by the higher random key; the position index holds row
    // numbers, so it is rebuilt after every sort, in ascending order for lower_bound.
    std::stable_sort(sales_.begin(), sales_.end(), [](const SaleRow& a, const SaleRow& b) {
      return a.strength != b.strength ? a.strength > b.strength : a.key > b.key;
    });
    for (auto& rows : rowsByPosition_)
      rows.clear();
    for (std::size_t r = 0; r < sales_.size(); ++r)
      rowsByPosition_[sales_[r].position].push_back(r);
  }

  static bool ValidPosition(const Player& p) {
    return p.posicao >= 0 && p.posicao < kPositionCount;
  }

  void BuildFirstSaleList() {
    for (std::size_t i = 1; i < w_.players.size(); ++i) {
      const Player& p = w_.players[i];
      if (p.clube < 0 || p.clube >= clubCount_ || !IsSeller(p.clube)) continue;
      // Players still marked recemcomprado stay off the first list; the marks are cleared only
      // after it is built, so this window's purchases, marked in TryRow, keep theirs.
      if (p.recemcomprado == 1 || !ValidPosition(p)) continue;
      if (ListedInFirstPhase(p)) sales_.push_back(RowOf(static_cast<int>(i)));
    }
    SortSaleList();
    for (Player& p : w_.players)
      p.recemcomprado = 0;
  }

  void BuildBuyerList() {
    for (int c = 0; c < clubCount_; ++c) {
      if (!IsBuyer(c)) continue;
      const Club& club = w_.clubs[c];
      buyers_.push_back({c, average_[c], ReputationClass(club), club.pais, club.divisao,
                         ContinentOf(club.pais), w_.rng.Random(5000)});
    }
    std::stable_sort(buyers_.begin(), buyers_.end(), [](const BuyerRow& a, const BuyerRow& b) {
      return a.reputation != b.reputation ? a.reputation > b.reputation : a.key > b.key;
    });
  }

  // Each club's weakest players beyond what it wants in a position.
  void BuildSurplusSaleList() {
    sales_.clear();
    // Per-seller sale counts restart, so the filling phase's limit of 10 is counted apart from the
    // first phase's 3.
    sold_.assign(clubCount_, 0);
    struct Candidate {
      int player;
      int strength;
      int key;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 1; i < w_.players.size(); ++i) {
      const Player& p = w_.players[i];
      if (p.emprestimo >= 2 || p.transferido != 0 || !ValidPosition(p)) continue;
      if (!IsComputerClub(w_, p.clube) || !InWindowRegion(p.clube)) continue;
      // This key only orders candidates of equal strength; RowOf later draws a fresh key for the
      // sale row.
      candidates.push_back({static_cast<int>(i), p.forca, w_.rng.Random(500)});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                       return a.strength != b.strength ? a.strength > b.strength : a.key > b.key;
                     });
    // Per club and position, its candidates from the weakest up.
    std::map<std::pair<int, int>, std::vector<int>> weakestFirst;
    // Walking the strongest-first candidates backwards fills each club-position list from the
    // weakest up.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
      const Player& p = w_.players[it->player];
      weakestFirst[{p.clube, p.posicao}].push_back(it->player);
    }
    for (const auto& [key, players] : weakestFirst) {
      const Club& c = w_.clubs[key.first];
      const bool leagueClub = key.first < w_.gs.numclubesliga && c.divisao != 0;
      const int row = leagueClub ? ReputationClass(c) : -1;
      // Zero or negative excess lists nobody. A class-4 league club with a division and 7 players
      // in position 3 against kBig's 6 lists its single weakest one there.
      const int excess = c.porposicao[key.second] - MaxPerPosition(row, key.second);
      for (int n = 0; n < excess && n < static_cast<int>(players.size()); ++n)
        sales_.push_back(RowOf(players[n]));
    }
    SortSaleList();
  }

  struct RowLimits {
    int maxStrength;
    int minStrength;  // exclusive
    int minSellerClass;
    int maxSellerClass;
    int continent;
    int nationality;
  };

  RowLimits LimitsFor(const BuyerRow& buyer, const SaleRow& row, Mode mode) {
    const int avg = buyer.average;
    const int L = buyer.reputation;
    RowLimits lim{};
    // Example: buyer average 60, class 4, division 1 gives a ceiling of 60 + 20 + 10 = 90 and an
    // exclusive floor of 50.
    lim.maxStrength = avg + kHeadroomNormal[L];
    if (buyer.division == 1) lim.maxStrength += 10;
    if (buyer.division >= 2 && buyer.division <= 4) lim.maxStrength += 5;
    lim.minStrength = avg - 10;
    // Sellers down to two classes below the buyer, or down to class 2 for a class-5 buyer when
    // Random(3) gives 1.
    lim.minSellerClass = (L == 5 && w_.rng.Random(3) == 1) ? 2 : L - 2;
    // The weaker the row against the buyer's average, the higher the seller classes allowed: below
    // avg-30 three classes up, below avg two, else one.
    lim.maxSellerClass = row.strength < avg - 30 ? L + 3 : row.strength < avg ? L + 2 : L + 1;
    lim.nationality = -1;
    if (buyer.continent == kEurope) {
      lim.continent = w_.rng.Random(kSouthAmericaDraw[L]) == 1 ? kSouthAmerica : kEurope;
    } else if (buyer.continent == kSouthAmerica) {
      // South American buyers sometimes look for compatriots at European sellers; this draw is
      // taken even in filling mode, where its result is then overridden.
      if (w_.rng.Random(kCompatriotDraw[L]) == 1) {
        lim.continent = kEurope;
        lim.nationality = buyer.country;
      } else {
        lim.continent = kSouthAmerica;
      }
      // A seller of equal or higher reputation lowers the ceiling to a tighter headroom.
      if (row.sellerReputation >= L) lim.maxStrength = avg + kHeadroomSellerNotSmaller[L];
      if (mode == Mode::kFilling) {
        lim.continent = kSouthAmerica;
        lim.nationality = -1;
      }
    } else {
      lim.continent = buyer.continent;
      if (mode == Mode::kFilling) lim.continent = w_.rng.Random(2);
    }
    if (mode == Mode::kFilling) {
      // Filling widens the limits: any strength up to the filling headroom, and seller classes
      // from 0 up to 5, or up to 3 for buyers below class 3.
      lim.maxStrength = avg + kHeadroomFilling[L];
      lim.minStrength = 0;
      lim.minSellerClass = 0;
      lim.maxSellerClass = L >= 3 ? 5 : 3;
      // A European buyer whose attempt just before found nothing looks only in South America.
      if (buyer.club == lastBuyer_ && !lastSucceeded_ && buyer.continent == kEurope)
        lim.continent = kSouthAmerica;
    }
    return lim;
  }

  bool AtBuyCap(int club, int position) const {
    return w_.clubs[club].porposicao[position] >= kBuyCapPerPosition[position];
  }

  // The checks that need no draw come first, so rows that fail them cost
  // nothing; the player's record is read last.
  bool Eligible(const BuyerRow& buyer, const SaleRow& row, int wanted, Mode mode) const {
    const int position = row.position;
    // A seller gives up at most 3 players in the first phase and 10 in the filling one.
    const int soldLimit = mode == Mode::kFirst ? 3 : 10;
    if (!row.available || row.seller == buyer.club) return false;
    if (sold_[row.seller] >= soldLimit) return false;
    if (wanted >= 0 && position != wanted) return false;
    if (AtBuyCap(buyer.club, position)) return false;
    // The seller keeps at least the players it must keep in the position.
    if (w_.clubs[row.seller].porposicao[position] <= kKeepPerPosition[position]) return false;
    return w_.players[row.player].clube == row.seller;  // not sold from another row
  }

  bool Takes(const BuyerRow& buyer, const SaleRow& row, Mode mode) {
    const RowLimits lim = LimitsFor(buyer, row, mode);
    // A nationality of -1 compares the row with itself, so any nationality passes.
    const int nationality = lim.nationality >= 0 ? lim.nationality : row.nationality;
    return row.strength > lim.minStrength && row.strength <= lim.maxStrength &&
           row.sellerReputation >= lim.minSellerClass &&
           row.sellerReputation <= lim.maxSellerClass && row.sellerContinent == lim.continent &&
           row.nationality == nationality;
  }

  // Walks the sale list from the offset for the first row the buyer takes.
  // A wanted position walks only that position's rows: the others fail the
  // draw-free checks anyway, so the draws and the outcome are the same.
  void Attempt(const BuyerRow& buyer, int wanted, Mode mode) {
    auto tryRow = [&](SaleRow& row) {
      return Eligible(buyer, row, wanted, mode) && TryRow(buyer, row, mode);
    };
    std::optional<std::size_t> sold;
    // Only the rows of positions where the buyer is below its cap, and not
    // yet sold, get past the checks that need no draw: the walk visits
    // just those, in the sale list's order, so the draws are the same.
    std::array<std::size_t, kPositionCount> next{};
    for (int pos = 0; pos < kPositionCount; ++pos) {
      const std::vector<std::size_t>& rows = rowsByPosition_[pos];
      const bool walked = (wanted < 0 || pos == wanted) && !AtBuyCap(buyer.club, pos);
      next[pos] =
          walked ? static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(),
                                                             static_cast<std::size_t>(offset_)) -
                                            rows.begin())
                 : rows.size();
    }
    while (!sold) {
      int pos = -1;
      for (int p = 0; p < kPositionCount; ++p) {
        if (next[p] == rowsByPosition_[p].size()) continue;
        // Takes the lowest row number among the positions' next rows, merging them back into
        // sale-list order; e.g. next rows 7 and 4 visit row 4 first.
        if (pos < 0 || rowsByPosition_[p][next[p]] < rowsByPosition_[pos][next[pos]]) pos = p;
      }
      if (pos < 0) break;
      const std::size_t r = rowsByPosition_[pos][next[pos]++];
      if (tryRow(sales_[r])) sold = r;
    }
    if (sold) ForgetSoldRow(*sold);
    // lastBuyer_ and lastSucceeded_ feed the filling-phase retry rule in LimitsFor.
    lastBuyer_ = buyer.club;
    lastSucceeded_ = sold.has_value();
  }

  // A sold row is turned down before any draw from then on: the walks of a
  // position's rows, most of the window's work, no longer pass it.
  void ForgetSoldRow(std::size_t row) {
    std::vector<std::size_t>& rows = rowsByPosition_[sales_[row].position];
    const auto it = std::lower_bound(rows.begin(), rows.end(), row);
    if (it != rows.end() && *it == row) rows.erase(it);
  }

  // The draws of an eligible row, then the sale when the buyer takes it.
  bool TryRow(const BuyerRow& buyer, SaleRow& row, Mode mode) {
    // Takes draws from the generator through LimitsFor, so it runs only for rows that passed
    // Eligible.
    if (!Takes(buyer, row, mode)) return false;
    row.available = false;
    ++sold_[row.seller];
    Player& p = w_.players[row.player];
    p.transferido = 1;
    p.recemcomprado = 1;
    // The price is the player's passe; the default FineRule::kApply charges a fine only for a
    // human seller.
    TransferPlayer(w_, row.player, buyer.club, MoneyToUnits(p.passe));
    return true;
  }

  World& w_;
  int clubCount_;
  int offset_ = 0;
  int lastBuyer_ = 0;
  bool lastSucceeded_ = false;
  std::vector<int> average_;
  std::vector<SaleRow> sales_;
  std::array<std::vector<std::size_t>, kPositionCount> rowsByPosition_;  // sale rows in order
  std::vector<BuyerRow> buyers_;
  std::vector<int> sold_;  // sales per seller in the current phase, by club
};

}  // namespace

void RunTransferWindow(World& w) {
  TransferWindow(w).Run();
}

}  // namespace tornelio
