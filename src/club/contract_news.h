#pragma once
// The e-mails about contracts: a player's thanks for a raise and the
// warnings of a contract ending soon or ended.

#include "chronicle/news.h"
#include "world/world.h"

namespace tornelio {

void SendRaiseThanksNews(World& w, int club, int player);
void SendContractEndingNews(World& w, int club, int player);
void SendContractEndedNews(World& w, int club, int player);

}  // namespace tornelio
