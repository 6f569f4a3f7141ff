/*
 * Creates the per-club season accounts and fills in each club's first wage bill. Both steps cover
 * the league clubs plus the extra clubs.
 */
#include "club/accounts.h"

#include "world/squad.h"

namespace tornelio {

void CreateClubAccounts(World& w) {
  w.clubAccounts.assign(static_cast<std::size_t>(w.gs.numclubesliga + w.gs.numclubesextra),
                        ClubAccount{});
}

void InitialiseWageBills(World& w, const std::vector<std::vector<int>>& squads) {
  const int clubs = w.gs.numclubesliga + w.gs.numclubesextra;
  // `squads` must have an entry for each index below numclubesliga + numclubesextra.
  for (int club = 0; club < clubs; ++club)
    RecomputeWageBill(w, club, squads[club]);
}

}  // namespace tornelio
