/*
 * Picks penalty takers for clubs whose choices nobody makes at the screens. Both choices rank the
 * candidates by TakerScore, best first. The sort is stable, so tied players keep the position-code
 * order in which the candidates arrive.
 */
#include "engine/penalty_decisions.h"

#include <algorithm>

#include "world/player_tables.h"

namespace tornelio {

namespace {

// How well a player takes penalties: the characteristics and the star flag
// that raise his odds, then his strength.
int TakerScore(const Player& p) {
  // Finishing as first characteristic is worth 10, as second 5, and the star flag 5. A star whose
  // two characteristics are both finishing reaches 20.
  const int odds = (p.caracteristica1 == kFinishing ? 10 : 0) +
                   (p.caracteristica2 == kFinishing ? 5 : 0) + (p.estrela ? 5 : 0);
  // Odds are weighted by 1000 so that strength only breaks ties between equal odds, as long as
  // forca stays below 1000. For example, odds 15 with forca 80 scores 15080.
  return odds * 1000 + p.forca;
}

std::vector<int> BestTakersFirst(const World& world, std::span<const int> candidates) {
  std::vector<int> order(candidates.begin(), candidates.end());
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return TakerScore(world.players[a]) > TakerScore(world.players[b]);
  });
  return order;
}

}  // namespace

int AutomaticPenaltyDecisions::ChoosePenaltyTaker(const World& world, int, int,
                                                  std::span<const int> candidates) {
  const std::vector<int> order = BestTakersFirst(world, candidates);
  // An empty candidate list yields -1, meaning no taker.
  return order.empty() ? -1 : order.front();
}

std::vector<int> AutomaticPenaltyDecisions::ChooseTakers(const World& world, int,
                                                         std::span<const int> candidates) {
  std::vector<int> order = BestTakersFirst(world, candidates);
  // The shootout list is cut to kLineupSlots players; fewer candidates give a shorter list.
  if (order.size() > kLineupSlots) order.resize(kLineupSlots);
  return order;
}

}  // namespace tornelio
