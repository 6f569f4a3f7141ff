/*
 * Chooses the day's referees. All referees are ranked on tecnica with a random tie-break, and the
 * ranked list is then split by scope into six domestic and six international slots.
 */
#include "competitions/referee_draw.h"

#include <algorithm>
#include <array>

#include "world/referees.h"

namespace tornelio {

void DrawReferees(World& w) {
  struct Ranked {
    int number;
    int key;
  };
  std::array<Ranked, kRefereeCount> ranked{};
  for (int n = 1; n <= kRefereeCount; ++n)
    ranked[n - 1] = {n, w.rng.Random(50)};
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    const int ta = Referee(a.number).tecnica;
    const int tb = Referee(b.number).tecnica;
    if (ta != tb) return ta > tb;
    if (a.key != b.key) return a.key < b.key;
    return a.number < b.number;
  });

  // Both lists are zeroed first, so if a scope has fewer than six referees its list ends in 0
  // entries.
  std::fill(std::begin(w.gs.arbitrosNacionais), std::end(w.gs.arbitrosNacionais), 0);
  std::fill(std::begin(w.gs.arbitrosInternacionais), std::end(w.gs.arbitrosInternacionais), 0);
  int domestic = 0;
  int international = 0;
  for (const Ranked& r : ranked) {
    // A referee whose scope is neither value goes into neither list.
    const int scope = Referee(r.number).escopo;
    if (scope == kDomesticScope && domestic < 6) w.gs.arbitrosNacionais[domestic++] = r.number;
    if (scope == kInternationalScope && international < 6) {
      w.gs.arbitrosInternacionais[international++] = r.number;
    }
  }
}

}  // namespace tornelio
