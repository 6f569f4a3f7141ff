/*
 * Plays the automatic coach's turn for one club: it first offers new contracts to the players it
 * keeps whose contracts end within the renewal window, then asks for the computer's lineup. Both
 * steps go through the session as commands. Decisions hands out pointers to this coach's own
 * decision members, so they stay valid only while the AutomaticCoach lives.
 */
#include "flow/automatic_coach.h"

#include "club/contracts.h"
#include "market/transfers.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kYoungAge = 23;
constexpr int kBorrowed = 2;

double AverageStrength(const World& w, const std::vector<int>& squad) {
  // An empty squad gives 0.0 instead of dividing by zero.
  if (squad.empty()) return 0.0;
  double sum = 0.0;
  for (int p : squad)
    sum += w.players[p].forca;
  return sum / static_cast<double>(squad.size());
}

void RenewContracts(GameSession& session, const World& w, int club) {
  const std::vector<int> squad = SquadOf(w, club);
  const double average = AverageStrength(w, squad);
  for (int p : squad) {
    const Player& player = w.players[p];
    if (player.emprestimo == kBorrowed || !WorthRenewing(player, average)) continue;
    if (ContractDaysLeft(w, player) > kRenewalWindowDays) continue;
    const ContractLength length =
        player.idade < kYoungAge ? ContractLength::kTwoYears : ContractLength::kOneYear;
    session.Execute(cmd::Contract{p, ContractDemand(w, p, length), length});
  }
}

}  // namespace

CoachDecisions AutomaticCoach::Decisions() {
  return {&career_, &market_, &club_, &friendlies_, &nt_, &match_, &penalties_};
}

void AutomaticCoach::PlayTurn(GameSession& session, const World& w, int club) {
  // A negative club plays no turn.
  if (club < 0) return;
  RenewContracts(session, w, club);
  session.Execute(cmd::AutoLineup{});
}

bool WorthRenewing(const Player& player, double squadAverage) {
  return player.estrela != 0 || player.idade < kYoungAge || player.forca >= squadAverage;
}

}  // namespace tornelio
