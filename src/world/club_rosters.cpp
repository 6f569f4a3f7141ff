/*
 * Keeps ClubRosters in step with the players table lazily. Each lookup first calls CatchUp, which
 * indexes players appended since the last call, putting each one in his club's sorted roster or in
 * the unsettled list. Move keeps both structures sorted when a player changes club. WithClub
 * rebuilds its merged list only after some player has joined or left the set of players with a
 * club. Settle, run after each reset pass, drops that reset's bit from the unsettled players and
 * forgets those with no bits left.
 */
#include "world/club_rosters.h"

#include <algorithm>

namespace tornelio {

const std::vector<int>& ClubRosters::Of(const std::vector<Player>& players, int club) {
  static const std::vector<int> kNone;
  CatchUp(players);
  // A negative club returns a shared empty list that the caller cannot change.
  if (club < 0) return kNone;
  return RosterOf(club);
}

const std::vector<std::vector<int>>& ClubRosters::All(const std::vector<Player>& players,
                                                      std::size_t clubCount) {
  CatchUp(players);
  // Grows the table so every club below clubCount has a list, even a club with no players yet.
  if (byClub_.size() < clubCount) byClub_.resize(clubCount);
  return byClub_;
}

const std::vector<int>& ClubRosters::WithClub(const std::vector<Player>& players) {
  CatchUp(players);
  if (withClubStale_) {
    withClub_.clear();
    // Concatenating the rosters and sorting gives one index-ordered list, which ForEachToReset
    // merges with the unsettled list.
    for (const std::vector<int>& roster : byClub_)
      withClub_.insert(withClub_.end(), roster.begin(), roster.end());
    std::sort(withClub_.begin(), withClub_.end());
    withClubStale_ = false;
  }
  return withClub_;
}

void ClubRosters::Move(int player, int from, int to) {
  // Players not indexed yet are read with their new club on the next lookup.
  if (player < 0 || static_cast<std::size_t>(player) >= indexed_ || from == to) return;
  const auto byPlayer = [](const Unsettled& u, int p) { return u.player < p; };
  // unsettled_ is sorted by player, so a binary search finds his entry. The iterator stays valid
  // because unsettled_ is not changed before it is used below.
  const auto unsettled = std::lower_bound(unsettled_.begin(), unsettled_.end(), player, byPlayer);
  const bool listed = unsettled != unsettled_.end() && unsettled->player == player;
  if (from >= 0) {
    std::vector<int>& roster = RosterOf(from);
    const auto it = std::lower_bound(roster.begin(), roster.end(), player);
    if (it != roster.end() && *it == player) roster.erase(it);
  }
  if (to >= 0) {
    std::vector<int>& roster = RosterOf(to);
    // Inserting at the lower bound keeps each roster sorted, which the binary-search erase above
    // relies on.
    roster.insert(std::lower_bound(roster.begin(), roster.end(), player), player);
    if (listed) unsettled_.erase(unsettled);
  } else if (listed) {
    // A player who leaves a club again needs every reset once more; for example, a pending value
    // of 4 goes back to 7.
    unsettled->pending = kEveryReset;
  } else {
    unsettled_.insert(unsettled, {player, kEveryReset});
  }
  // A move between two clubs leaves the set of players with a club unchanged, so the merged list
  // stays valid in that case.
  if ((from < 0) != (to < 0)) withClubStale_ = true;
}

void ClubRosters::CatchUp(const std::vector<Player>& players) {
  // A table shorter than what was already indexed counts as a new table, so every list is dropped
  // and rebuilt from index 1.
  if (players.size() < indexed_) {  // the table was replaced: start over
    byClub_.clear();
    unsettled_.clear();
    withClubStale_ = true;
    indexed_ = 0;
  }
  // Element 0 is the placeholder and belongs to no club.
  indexed_ = std::max<std::size_t>(indexed_, 1);
  for (; indexed_ < players.size(); ++indexed_) {
    const int club = players[indexed_].clube;
    if (club >= 0) {
      RosterOf(club).push_back(static_cast<int>(indexed_));
      withClubStale_ = true;
    } else {
      // A new player without a club still needs every reset once.
      unsettled_.push_back({static_cast<int>(indexed_), kEveryReset});
    }
  }
}

std::vector<int>& ClubRosters::RosterOf(int club) {
  // Grows the list of rosters on demand, so a club index beyond the current size gets an empty
  // roster.
  if (static_cast<std::size_t>(club) >= byClub_.size()) byClub_.resize(club + 1);
  return byClub_[club];
}

void ClubRosters::Settle(PlayerReset reset) {
  const auto bit = static_cast<std::uint8_t>(reset);
  // Example: a pending value of 7 becomes 6 after kEnergy, 4 after kMatchFlags and 0 after
  // kLineupBounds, and the entry is then erased.
  for (Unsettled& u : unsettled_)
    u.pending = static_cast<std::uint8_t>(u.pending & ~bit);
  std::erase_if(unsettled_, [](const Unsettled& u) { return u.pending == 0; });
}

}  // namespace tornelio
