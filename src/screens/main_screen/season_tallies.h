#pragma once
// The season's goals and games of a club's players, summed over every
// competition, collected once per turn for the squad grid and the panel.

#include <unordered_map>

#include "world/world.h"

namespace tornelio::screens {

struct SeasonTallies {
  std::unordered_map<int, int> goals;  // by player
  std::unordered_map<int, int> games;

  int GoalsOf(int player) const;
  int GamesOf(int player) const;
};

SeasonTallies CollectSeasonTallies(const World& w, int club);

}  // namespace tornelio::screens
