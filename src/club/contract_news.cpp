/*
 * Sends the three contract e-mails as news items. The kind of news and its code tell a raise
 * thank-you, a contract ending soon (code 0) and an ended contract (code 1) apart.
 */
#include "club/contract_news.h"

namespace tornelio {

void SendRaiseThanksNews(World& w, int club, int player) {
  AddNews(w, club, kNewsPlayer, kPlayerThanks, 0, 0, player);
}
void SendContractEndingNews(World& w, int club, int player) {
  AddNews(w, club, kNewsContract, 0, 0, 0, player);
}
void SendContractEndedNews(World& w, int club, int player) {
  AddNews(w, club, kNewsContract, 1, 0, 0, player);
}

}  // namespace tornelio
