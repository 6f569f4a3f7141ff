/*
 * Decides how many divisions an entry has from its club count, then ranks its clubs by nivel with
 * a random tie-break and fills the division rows from the top, marking the clubs left over and
 * copying the rows into standings.
 */
#include "competitions/division_seeding.h"

#include <algorithm>
#include <span>
#include <vector>

#include "competitions/country_clubs.h"

namespace tornelio {
namespace {

// The division count is the first row whose minimum the club count reaches.
struct DivisionRule {
  int minClubs;
  int divisions;
};

// Rows run from the highest minimum down and each table ends with 0, so any non-negative count
// matches a row.
constexpr DivisionRule kTwentyClubRules[] = {{82, 4}, {62, 3}, {42, 2}, {0, 1}};
constexpr DivisionRule kTenClubRules[] = {{42, 4}, {32, 3}, {0, 2}};

struct SeedEntry {
  int club;
  int nivel;
  int key;
};

}  // namespace

int DivisionCountFor(int formato, int clubCount) {
  const std::span<const DivisionRule> rules =
      formato == kTenClubFormat ? std::span<const DivisionRule>(kTenClubRules) : kTwentyClubRules;
  for (const DivisionRule& rule : rules) {
    if (clubCount >= rule.minClubs) return rule.divisions;
  }
  return rules.back().divisions;
}

void SeedDivisions(World& w, int countryLeague) {
  CountryLeague& league = w.countryLeagues[countryLeague];
  const int first = FirstClubOf(w, countryLeague);

  std::vector<SeedEntry> order;
  for (int c = first; c < first + league.clubCount; ++c) {
    // Each key is drawn once before sorting, so the comparator stays consistent, and the club
    // index settles any tie still left.
    order.push_back({c, w.clubs[c].nivel, w.rng.Random(50)});
  }
  std::sort(order.begin(), order.end(), [](const SeedEntry& a, const SeedEntry& b) {
    if (a.nivel != b.nivel) return a.nivel > b.nivel;
    if (a.key != b.key) return a.key < b.key;
    return a.club < b.club;
  });

  const int perDivision = ClubsPerDivision(w.gs);
  league.divisionCount = DivisionCountFor(w.gs.formato, league.clubCount);
  for (auto& row : league.divisionClubs)
    std::fill(std::begin(row), std::end(row), -1);
  for (std::size_t i = 0; i < order.size(); ++i) {
    // E.g. 45 clubs in divisions of 20 gives two divisions: ranks 0..19 fill division 1, ranks
    // 20..39 division 2, and ranks 40..44 get divisao 0.
    const int division = static_cast<int>(i) / perDivision + 1;
    const bool seeded = division <= league.divisionCount;
    w.clubs[order[i].club].divisao = seeded ? division : 0;
    if (seeded) league.divisionClubs[division - 1][i % perDivision] = order[i].club;
  }
  // The copy treats the row array as one contiguous block of kMaxDivisions times kDivisionSlots
  // entries.
  std::copy(&league.divisionClubs[0][0],
            &league.divisionClubs[0][0] + kMaxDivisions * kDivisionSlots, &league.standings[0][0]);
}

}  // namespace tornelio
