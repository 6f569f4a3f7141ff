// The end-of-season exchange of clubs between a country's divisions and
// with the clubs outside them.

#include <algorithm>
#include <array>
#include <vector>

#include "competitions/competition_rewards.h"
#include "competitions/country_clubs.h"
#include "competitions/tables.h"
#include "world/countries.h"

namespace tornelio::competitions {
namespace {

// The country's clubs outside every division, the two best of ten drawn
// at random first.
std::vector<int> DrawNewcomers(World& w, int countryLeague) {
  struct Outsider {
    int club;
    int nivel;
    int key;
  };
  const CountryLeague& league = w.countryLeagues[countryLeague];
  const int first = FirstClubOf(w, countryLeague);
  std::vector<Outsider> outsiders;
  for (int c = first; c < first + league.clubCount; ++c) {
    if (w.clubs[c].divisao == 0) outsiders.push_back({c, w.clubs[c].nivel, w.rng.Random(100)});
  }
  std::stable_sort(outsiders.begin(), outsiders.end(), [](const Outsider& a, const Outsider& b) {
    return a.nivel != b.nivel ? a.nivel > b.nivel : a.key > b.key;
  });
  const int kept = std::min<int>(10, static_cast<int>(outsiders.size()));
  for (int i = 0; i < kept; ++i)
    std::swap(outsiders[i], outsiders[w.rng.Random(kept)]);
  std::vector<int> newcomers;
  for (int i = 0; i < std::min(2, kept); ++i)
    newcomers.push_back(outsiders[i].club);
  return newcomers;
}

using DivisionRows = std::array<std::array<int32, kDivisionSlots>, kMaxDivisions>;

// Position p (1-based) of division d's final table.
int32 At(const CountryLeague& league, int d, int p) {
  return league.standings[d - 1][p - 1];
}

// Copies positions first..last of division `from` into slots starting at
// `slot` (all 1-based).
void Take(const CountryLeague& league, std::array<int32, kDivisionSlots>& row, int slot, int from,
          int first, int last) {
  for (int p = first; p <= last; ++p)
    row[slot - 1 + p - first] = At(league, from, p);
}

// The last division's bottom slots: a newcomer where there is one, else the
// club that would have left stays.
void TakeNewcomers(const CountryLeague& league, std::array<int32, kDivisionSlots>& row,
                   int firstSlot, int division, const std::vector<int>& newcomers) {
  for (int i = 0; i < 2; ++i) {
    const int slot = firstSlot + i;
    row[slot - 1] =
        i < static_cast<int>(newcomers.size()) ? newcomers[i] : At(league, division, slot);
  }
}

// How the divisions of a format exchange clubs: `moving` clubs go up and
// down between neighbours; the last division keeps `keptAtBottom` of its
// bottom places and gives the rest to the newcomers.
struct ExchangeShape {
  int size;
  int moving;
  int keptAtBottom;
};
constexpr ExchangeShape kTenClubExchange = {10, 2, 0};
constexpr ExchangeShape kTwentyClubExchange = {20, 4, 2};

DivisionRows Exchange(const CountryLeague& league, const std::vector<int>& newcomers,
                      const ExchangeShape& shape) {
  const int n = shape.size;
  const int m = shape.moving;
  DivisionRows rows{};
  const int count = league.divisionCount;
  for (int d = 1; d <= count; ++d) {
    auto& row = rows[d - 1];
    row.fill(-1);
    if (d == 1)
      Take(league, row, 1, 1, 1, m);
    else
      Take(league, row, 1, d - 1, n - m + 1, n);
    Take(league, row, m + 1, d, m + 1, n - m);
    if (d < count) {
      Take(league, row, n - m + 1, d + 1, 1, m);
      continue;
    }
    const int firstKept = n - m + 1;
    if (shape.keptAtBottom > 0)
      Take(league, row, firstKept, d, firstKept, firstKept + shape.keptAtBottom - 1);
    TakeNewcomers(league, row, firstKept + shape.keptAtBottom, d, newcomers);
  }
  return rows;
}

void EmptyDivision(World& w, CountryLeague& league, int division) {
  for (int s = 0; s < kDivisionSlots; ++s) {
    const int club = league.divisionClubs[division - 1][s];
    if (club >= 0) w.clubs[club].divisao = 0;
    league.divisionClubs[division - 1][s] = -1;
    league.standings[division - 1][s] = -1;
  }
}

}  // namespace

void PromoteAndRelegate(World& w, int countryLeague) {
  const std::vector<int> newcomers = DrawNewcomers(w, countryLeague);
  for (int club : newcomers)
    w.clubs[club].confiancadiretoria = w.clubs[club].confiancatorcida = 100;

  CountryLeague& league = w.countryLeagues[countryLeague];
  const DivisionRows rows = Exchange(
      league, newcomers, w.gs.formato == kTenClubFormat ? kTenClubExchange : kTwentyClubExchange);
  const int perDivision = ClubsPerDivision(w.gs);
  for (int d = 1; d <= league.divisionCount; ++d) {
    for (int s = 0; s < perDivision; ++s) {
      const int club = league.divisionClubs[d - 1][s];
      if (club >= 0) w.clubs[club].divisao = 0;
    }
  }
  for (int d = 1; d <= league.divisionCount; ++d) {
    for (int s = 0; s < kDivisionSlots; ++s) {
      const int32 club = s < perDivision ? rows[d - 1][s] : -1;
      league.divisionClubs[d - 1][s] = league.standings[d - 1][s] = club;
      if (club >= 0) w.clubs[club].divisao = d;
    }
  }
  for (int club : newcomers) {
    const int division = w.clubs[club].divisao;
    std::copy(std::begin(w.ticketPrices[division].setor), std::end(w.ticketPrices[division].setor),
              w.clubs[club].preco);
    GiveCoachIfNone(w, club);
  }
  if (league.countryCode == kBrasil && w.gs.regionalFourthLevel &&
      league.divisionCount == kMaxDivisions) {
    EmptyDivision(w, league, kMaxDivisions);
    league.divisionCount = kMaxDivisions - 1;
  }
  w.gs.leagueRound = 1;
  w.gs.leagueTurn = 1;
}

}  // namespace tornelio::competitions
