/*
 * Runs a computer-managed club's turn: renew the contracts of players worth keeping whose contract
 * is close to its end, then build the lineup. WorthRenewing keeps stars and young players and
 * otherwise compares strength with the squad average. Decisions hands out pointers to this coach's
 * own decision members.
 */
#include "season/automatic_coach.h"

#include "club/contracts.h"
#include "market/squad.h"
#include "market/transfers.h"
#include "matchday/lineup.h"

namespace tornelio {
namespace {

constexpr int kYoungAge = 23;
constexpr int kBorrowed = 2;

double AverageStrength(const World& w, const std::vector<int>& squad) {
  // An empty squad gives an average of 0, so any strength passes the test.
  if (squad.empty()) return 0.0;
  double sum = 0.0;
  for (int p : squad)
    sum += w.players[p].forca;
  return sum / static_cast<double>(squad.size());
}

void RenewContracts(World& w, int club, ClubDecisions& decisions) {
  for (int p : SquadOf(w, club)) {
    const Player& player = w.players[p];
    // Borrowed players are skipped; their contract is not renewed here.
    if (player.emprestimo == kBorrowed || !WorthRenewing(w, p)) continue;
    // Only contracts within the renewal window are offered a new one.
    if (ContractDaysLeft(w, player) > kRenewalWindowDays) continue;
    const ContractLength length =
        player.idade < kYoungAge ? ContractLength::kTwoYears : ContractLength::kOneYear;
    ProposeContract(w, p, ContractDemand(w, p, length), length, decisions);
  }
}

}  // namespace

CoachDecisions AutomaticCoach::Decisions() {
  return {&career_, &market_, &club_, &friendlies_, &nt_, &match_, &penalties_};
}

void AutomaticCoach::PlayTurn(World& w, int club) {
  if (club < 0) return;
  RenewContracts(w, club, club_);
  BuildComputerLineup(w, club);
}

bool WorthRenewing(const World& w, int player) {
  const Player& p = w.players[player];
  // Otherwise the player must reach the squad average: with an average of 70, a player of 68 is
  // not renewed.
  if (p.estrela != 0 || p.idade < kYoungAge) return true;
  return p.forca >= AverageStrength(w, SquadOf(w, p.clube));
}

}  // namespace tornelio
