#pragma once
// The news e-mails the transfer market sends, each a kind of AddNews.

#include <cstdint>

#include "world/world.h"

namespace tornelio {

inline constexpr int kNewsStarMove = 9;        // sub 0: a star goes to a big club
inline constexpr int kNewsTooManyStars = 11;   // a star splits the squad
inline constexpr int kNewsListedSold = 12;     // a listed player was sold
inline constexpr int kNewsLoanCannotEnd = 14;  // the owner's squad is full

void SendStarMoveNews(World& w, int club, int toClub, int player);
void SendTooManyStarsNews(World& w, int club, int player);
void SendListedSoldNews(World& w, int club, int buyer, int player, std::int64_t price);
void SendLoanCannotEndNews(World& w, int owner, int player);

}  // namespace tornelio
