#pragma once
// The players of every club, in index order, kept beside Players so that a
// squad is found without a pass over the whole table. Player::clube stays
// the truth: players appended to the table are picked up on the next
// lookup, and every later change of club goes through SetPlayerClub, which
// tells the rosters.
#include <cstddef>
#include <vector>

#include "world/records/player.h"

namespace tornelio {

class ClubRosters {
 public:
  // The players whose clube is `club`, in index order; empty for -1.
  const std::vector<int>& Of(const std::vector<Player>& players, int club);

  // Every roster at once, one list per club index below `clubCount`.
  const std::vector<std::vector<int>>& All(const std::vector<Player>& players,
                                           std::size_t clubCount);

  // `player` leaves the roster of `from` for the one of `to` (-1 is none).
  void Move(int player, int from, int to);

 private:
  void CatchUp(const std::vector<Player>& players);
  std::vector<int>& RosterOf(int club);

  std::vector<std::vector<int>> byClub_;
  std::size_t indexed_ = 0;
};

}  // namespace tornelio
