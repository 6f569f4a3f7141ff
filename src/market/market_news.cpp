/*
 * Wraps AddNews for the market's four kinds of news, each one addressed to a club and naming a
 * player.
 */
#include "market/market_news.h"

#include "market/market_accounts.h"

namespace tornelio {

void SendStarMoveNews(World& w, int club, int toClub, int player) {
  AddNews(w, club, kNewsPress, kPressStarMove, 0, toClub, player);
}

void SendTooManyStarsNews(World& w, int club, int player) {
  AddNews(w, club, kNewsTooManyStars, 0, 0, 0, player);
}

void SendListedSoldNews(World& w, int club, int buyer, int player, std::int64_t price) {
  // The news field is 32-bit, so a larger price is clamped to the int32 limits.
  AddNews(w, club, kNewsListedSold, 0, ClampToInt32(price), buyer, player);
}

void SendLoanCannotEndNews(World& w, int owner, int player) {
  AddNews(w, owner, kNewsLoanCannotEnd, 0, 0, 0, player);
}

}  // namespace tornelio
