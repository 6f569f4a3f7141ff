#pragma once
// The whole simulated world: the game state and every table. Records refer
// to each other by index into these tables; -1 means none.

#include <array>
#include <cstdint>
#include <vector>

#include "world/random.h"
#include "world/records/club.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/player.h"

namespace tornelio {

struct World {
  explicit World(std::uint64_t seed) : rng(seed) {}

  GameState gs{};
  std::vector<Player> players;  // element 0 is a placeholder
  std::vector<Club> clubs;      // league clubs, extra clubs, national teams
  std::vector<NationalTeam> nationalTeams;
  std::vector<Coach> coaches;  // element i is the coach of club i
  std::array<TicketPriceRow, 5> ticketPrices{};
  std::array<State, kStateCount> states{};

  Rng rng;
};

// True for the league clubs and the extra clubs; national teams follow them.
inline bool IsLeagueOrExtraClub(const World& w, int club) {
  return club < w.gs.numclubesliga + w.gs.numclubesextra;
}

inline bool IsNationalTeam(const World& w, int club) { return !IsLeagueOrExtraClub(w, club); }

}  // namespace tornelio
