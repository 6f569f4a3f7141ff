#include "club/contract_news.h"

#include "career/news.h"

namespace tornelio {
namespace {

constexpr int kSenderBoard = 1;
constexpr int kSenderPlayer = 3;

struct ContractNewsEntry {
  int kind;
  int sub;
  int sender;
  int subject;
  int text;
};

constexpr ContractNewsEntry kRaiseThanks = {kNewsPlayer, 1, kSenderPlayer, 10, 67};
constexpr ContractNewsEntry kContractEnding = {kNewsContract, 0, kSenderBoard, 17, 71};
constexpr ContractNewsEntry kContractEnded = {kNewsContract, 1, kSenderBoard, 18, 72};

// AddNews writes the row's club and date; the kinds it does not know yet are
// filled here.
void Send(World& w, const ContractNewsEntry& entry, int club, int player) {
  AddNews(w, club, entry.kind, entry.sub, 0, 0, player);
  Email& email = w.emails.back();
  email.remetente = entry.sender;
  email.assunto = entry.subject;
  email.texto = entry.text;
  email.jogador = player;
}

}  // namespace

void SendRaiseThanksNews(World& w, int club, int player) {
  Send(w, kRaiseThanks, club, player);
}
void SendContractEndingNews(World& w, int club, int player) {
  Send(w, kContractEnding, club, player);
}
void SendContractEndedNews(World& w, int club, int player) {
  Send(w, kContractEnded, club, player);
}

}  // namespace tornelio
