#include "club/club_decisions.h"

namespace tornelio {
namespace {

// Two years of weekly wages, the longest contract on offer.
constexpr std::int64_t kLongestContractWeeks = 104;

}  // namespace

bool AutoClubDecisions::AcceptContractDemand(const World& w, int player, std::int64_t demand) {
  const int club = w.players[player].clube;
  if (club < 0) return false;
  return MoneyToUnits(w.clubs[club].dinheiro) >= demand * kLongestContractWeeks;
}

}  // namespace tornelio
