/*
 * Rebuilds w.marketList from scratch, scanning only players with a club for the for-sale flag.
 */
#include "world/market_list.h"

namespace tornelio {

void RebuildMarketList(World& w) {
  w.marketList.clear();
  for (int i : w.rosters.WithClub(w.players)) {
    const Player& p = w.players[i];
    if (p.avenda == 0 || !IsLeagueOrExtraClub(w, p.clube)) continue;
    w.marketList.push_back({static_cast<int32>(i), p.clube, 1});
  }
}

}  // namespace tornelio
