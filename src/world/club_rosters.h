#pragma once
// The players of every club, in index order, kept beside Players so that a
// squad is found without a pass over the whole table. Player::clube stays
// the truth: players appended to the table are picked up on the next
// lookup, and every later change of club goes through SetPlayerClub, which
// tells the rosters.
//
// Retired players stay in Players for good, so after many seasons most of
// the table has no club. The day's passes over the players (energy, match
// flags, bounds) read only the players with a club and the few without one
// whose fields such a pass may still change: a player without a club is
// changed by nothing else, so once each pass has seen him he is settled.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/records/player.h"

namespace tornelio {

// The day's passes over every player; each sets fields to fixed values.
enum class PlayerReset : std::uint8_t {
  kEnergy = 1,        // energia full
  kMatchFlags = 2,    // jogou and emcampo cleared
  kLineupBounds = 4,  // forca and idade in bounds, recemchegado cleared
};

class ClubRosters {
 public:
  // The players whose clube is `club`, in index order; empty for -1.
  const std::vector<int>& Of(const std::vector<Player>& players, int club);

  // Every roster at once, one list per club index below `clubCount`.
  const std::vector<std::vector<int>>& All(const std::vector<Player>& players,
                                           std::size_t clubCount);

  // Every player with a club (index 1 onward), in index order.
  const std::vector<int>& WithClub(const std::vector<Player>& players);

  // Calls visit(index), in index order from 1, for every player the reset
  // may change: those with a club and those without one it has not seen
  // since they left theirs.
  template <class Visit>
  void ForEachToReset(const std::vector<Player>& players, PlayerReset reset, Visit&& visit);

  // `player` leaves the roster of `from` for the one of `to` (-1 is none).
  void Move(int player, int from, int to);

 private:
  struct Unsettled {
    int player;
    std::uint8_t pending;  // PlayerReset bits not yet applied since he left
  };
  static constexpr std::uint8_t kEveryReset = 7;

  void CatchUp(const std::vector<Player>& players);
  std::vector<int>& RosterOf(int club);
  void Settle(PlayerReset reset);

  std::vector<std::vector<int>> byClub_;
  std::vector<int> withClub_;
  bool withClubStale_ = true;
  std::vector<Unsettled> unsettled_;  // players without a club, in index order
  std::size_t indexed_ = 0;
};

template <class Visit>
void ClubRosters::ForEachToReset(const std::vector<Player>& players, PlayerReset reset,
                                 Visit&& visit) {
  const std::vector<int>& with = WithClub(players);
  const auto bit = static_cast<std::uint8_t>(reset);
  auto a = with.begin();
  auto b = unsettled_.begin();
  while (a != with.end() || b != unsettled_.end()) {
    if (b == unsettled_.end() || (a != with.end() && *a < b->player)) {
      visit(*a++);
    } else {
      if ((b->pending & bit) != 0) visit(b->player);
      ++b;
    }
  }
  Settle(reset);
}

}  // namespace tornelio
