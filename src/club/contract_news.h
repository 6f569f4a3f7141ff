#pragma once
// The e-mails about contracts: a player's thanks for a raise and the
// warnings of a contract ending soon or ended.

#include "world/world.h"

namespace tornelio {

inline constexpr int kNewsPlayer = 2;     // sub 1: thanks for a raise
inline constexpr int kNewsContract = 13;  // sub 0: ending soon, sub 1: ended

void SendRaiseThanksNews(World& w, int club, int player);
void SendContractEndingNews(World& w, int club, int player);
void SendContractEndedNews(World& w, int club, int player);

}  // namespace tornelio
