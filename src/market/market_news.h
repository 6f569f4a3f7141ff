#pragma once
// The news e-mails the transfer market sends, each a kind of AddNews.

#include <cstdint>

#include "chronicle/news.h"
#include "world/world.h"

namespace tornelio {

void SendStarMoveNews(World& w, int club, int toClub, int player);
void SendTooManyStarsNews(World& w, int club, int player);
void SendListedSoldNews(World& w, int club, int buyer, int player, std::int64_t price);
void SendLoanCannotEndNews(World& w, int owner, int player);

}  // namespace tornelio
