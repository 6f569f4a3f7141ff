#include "world/market_list.h"

namespace tornelio {

void RebuildMarketList(World& w) {
  w.marketList.clear();
  for (std::size_t i = 1; i < w.players.size(); ++i) {
    const Player& p = w.players[i];
    if (p.avenda == 0 || p.clube < 0 || !IsLeagueOrExtraClub(w, p.clube)) continue;
    w.marketList.push_back({static_cast<int32>(i), p.clube, 1});
  }
}

}  // namespace tornelio
