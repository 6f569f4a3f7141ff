/*
 * Gives national teams that lack players of their own nationality a full call-up by turning
 * host-country players at other countries' core clubs into their nationals. PlacePlayersAbroad
 * gathers the core clubs of every planned country once, then runs Place for each team with a
 * level. Place counts the team's nationals per position, orders the host clubs round-robin and
 * calls MoveOne once per missing player. MoveOne changes the nationality and name of the first
 * movable player from the cursor on, and throws when no host club has one.
 */
#include "abroad.h"

#include <array>
#include <stdexcept>
#include <string>

#include "call_up.h"
#include "country_plan.h"
#include "country_traits.h"
#include "squad.h"

namespace tornelio::gendb {
namespace {

using PositionCounts = std::array<int, 5>;

// Indexes counts by player.position, so positions must lie in 0..4; nationals at clubs outside the
// core list are not counted.
PositionCounts CountInCoreClubs(const std::vector<GenClub>& clubs, const std::vector<int>& core,
                                int nationality) {
  PositionCounts counts{};
  for (int index : core) {
    for (const GenPlayer& player : clubs[index].players) {
      if (player.nationality == nationality) ++counts[player.position];
    }
  }
  return counts;
}

// The hosts' core clubs taken in turn: first club of each host, then the
// second of each, and so on, so the players spread over many clubs.
std::vector<int> HostClubs(const std::vector<GenClub>& clubs, int country) {
  std::vector<std::vector<int>> perHost;
  std::size_t longest = 0;
  for (int host : AbroadHosts(country)) {
    perHost.push_back(CoreClubs(clubs, host));
    longest = std::max(longest, perHost.back().size());
  }
  std::vector<int> order;
  for (std::size_t rank = 0; rank < longest; ++rank) {
    for (const auto& hostClubs : perHost) {
      if (rank < hostClubs.size()) order.push_back(hostClubs[rank]);
    }
  }
  return order;
}

// A host national of the position who is not a star.
GenPlayer* FindMovablePlayer(GenClub& club, int position) {
  for (GenPlayer& player : club.players) {
    if (player.position == position && player.nationality == club.country && !player.star)
      return &player;
  }
  return nullptr;
}

class AbroadPlacer {
 public:
  AbroadPlacer(std::vector<GenClub>& clubs, NameMaker& names) : clubs_(clubs), names_(names) {}

  void Place(int country, const std::vector<int>& allCore) {
    // Counted afresh from the current clubs on each call, so moves made for teams placed earlier
    // are seen.
    const PositionCounts counts = CountInCoreClubs(clubs_, allCore, country);
    const std::vector<int> hosts = HostClubs(clubs_, country);
    // Each team starts at its own host club, so no club takes them all.
    std::size_t cursor = hosts.empty() ? 0 : static_cast<std::size_t>(country) * 7 % hosts.size();
    for (int position = 0; position < static_cast<int>(counts.size()); ++position) {
      // With the goalkeeper quota 3 and one national goalkeeper found, this runs MoveOne twice.
      for (int missing = kCallUpQuota[position] - counts[position]; missing > 0; --missing) {
        MoveOne(country, position, hosts, cursor);
      }
    }
  }

 private:
  void MoveOne(int country, int position, const std::vector<int>& hosts, std::size_t& cursor) {
    for (std::size_t tried = 0; tried < hosts.size(); ++tried) {
      // Each try advances the shared cursor, so the next move starts after the club just used; a
      // move gives up after one pass over all host clubs.
      GenClub& club = clubs_[hosts[cursor++ % hosts.size()]];
      if (GenPlayer* player = FindMovablePlayer(club, position)) {
        player->nationality = country;
        player->name = UniquePlayerName(country, club.players, names_);
        return;
      }
    }
    throw std::runtime_error("a seleção do país " + std::to_string(country) +
                             " não tem jogadores suficientes para convocar");
  }

  std::vector<GenClub>& clubs_;
  NameMaker& names_;
};

}  // namespace

void PlacePlayersAbroad(std::vector<GenClub>& clubs, NameMaker& names) {
  // The club indices stay valid because no club is added or removed afterwards.
  std::vector<int> allCore;
  for (const CountryPlan& plan : CountryPlans()) {
    const auto core = CoreClubs(clubs, plan.code);
    allCore.insert(allCore.end(), core.begin(), core.end());
  }
  AbroadPlacer placer(clubs, names);
  for (const CountryPlan& plan : CountryPlans()) {
    if (plan.teamLevel > 0) placer.Place(plan.code, allCore);
  }
}

}  // namespace tornelio::gendb
