/*
 * Handles the human clubs' player contracts. The demanded wage comes from the formula wage,
 * changed by the club's league position, the contract length and the player's current pay.
 * ProposeContract checks an offer against that demand and an upper limit, asks ClubDecisions when
 * the offer is short, and signs through MakeContract. At the start of a turn, CheckContracts may
 * renew expired contracts and then sends the e-mail warnings chosen by opemails. The player's
 * avisocontrato records which warning was sent, so each warning goes out once.
 */
#include "club/contracts.h"

#include <algorithm>
#include <array>

#include "club/contract_news.h"
#include "market/player_value.h"
#include "market/transfers.h"
#include "world/event_codes.h"
#include "world/money_format.h"
#include "world/player_rules.h"
#include "world/squad.h"

namespace tornelio {
namespace {

// Percent added to the formula wage by length; the first row for clubs 7th
// or lower in the league, the second for the clubs above them (and before
// the first table).
constexpr std::array<std::array<double, 3>, 2> kDemandChange = {{
    {-0.10, -0.05, 0.10},
    {0.10, 0.20, 0.30},
}};
// A position of 0, meaning no club or no table yet, is below this threshold and so uses the upper
// row of kDemandChange.
constexpr int kLowerHalfPosition = 7;

constexpr std::int64_t kWageLimitFloor = 100'000;
constexpr int kWageLimitFactor = 5;
constexpr double kHappyRaise = 0.3;

constexpr int kLastDaysForWarning = 21;
constexpr int kHintThreeWeeks = 20;
constexpr int kHintOneWeek = 7;
constexpr int kRenewalLimitDays = 30;

// opemails: 0 every warning, 1 only the expiry, 2 only the three weeks, 3 none.
constexpr int kEmailsOnlyExpiry = 1;
constexpr int kEmailsOnlyThreeWeeks = 2;
constexpr int kEmailsNone = 3;

// avisocontrato.
constexpr int kNoWarning = 0;
constexpr int kThreeWeekWarning = 1;
constexpr int kExpiryWarning = 2;

double DaysLeft(const World& w, const Player& player) {
  return player.fimcontrato - Today(w);
}

// Returns 0 for a player without a club (club < 0).
int LeaguePosition(const World& w, int club) {
  return club >= 0 ? w.clubs[club].compPosition[kEvLeague] : 0;
}

std::int64_t Percent(std::int64_t amount, double share) {
  return Round(static_cast<double>(amount) * share);
}

std::string LimitMessage(std::int64_t limit) {
  return "Salário maior que o limite para este jogador que é " + FormatMoneyDollar(limit);
}

void TakeOffSaleList(World& w, int player) {
  Player& p = w.players[player];
  if (!p.avenda) return;
  p.avenda = 0;
  // The asking price goes back to the player's passe, and his market entries are removed so the
  // market list matches the flag.
  p.preco = p.passe;
  std::erase_if(w.marketList, [player](const MarketEntry& e) { return e.player == player; });
}

void WarnOfContract(World& w, int club, int player) {
  Player& p = w.players[player];
  const int emails = w.gs.opemails;
  // Does nothing when all e-mails are off or when the expiry warning has already been sent.
  if (emails >= kEmailsNone || p.avisocontrato >= kExpiryWarning) return;
  const bool ended = ContractExpired(w, p);
  // Only settings 0 and 1 send the ended e-mail, which closes the warnings for this contract.
  if (ended && emails <= kEmailsOnlyExpiry) {
    SendContractEndedNews(w, club, player);
    p.avisocontrato = kExpiryWarning;
    return;
  }
  const bool soon =
      DaysLeft(w, p) < kLastDaysForWarning || (ended && emails == kEmailsOnlyThreeWeeks);
  const bool wantsThreeWeeks = emails == 0 || emails == kEmailsOnlyThreeWeeks;
  // Sent only when no warning is on record. With setting 1, a contract that is near its end but
  // not expired sends nothing.
  if (soon && p.avisocontrato == kNoWarning && wantsThreeWeeks) {
    SendContractEndingNews(w, club, player);
    p.avisocontrato = kThreeWeekWarning;
  }
}

}  // namespace

std::string_view ContractLengthLabel(ContractLength length) {
  constexpr std::array<std::string_view, 3> kLabels = {"6 meses", "1 ano", "2 anos"};
  // Indexed by the enum's order: kSixMonths, kOneYear, kTwoYears.
  return kLabels[static_cast<int>(length)];
}

int ContractMonths(ContractLength length) {
  constexpr std::array<int, 3> kMonths = {6, 12, 24};
  return kMonths[static_cast<int>(length)];
}

std::int64_t ContractDemand(const World& w, int player, ContractLength length) {
  const Player& p = w.players[player];
  const std::int64_t wage = PlayerWage(w, p);
  const bool lowerHalf = LeaguePosition(w, p.clube) >= kLowerHalfPosition;
  // For example, a formula wage of 10 000 for one year at a club above 7th gives 10 000 + 20 % =
  // 12 000.
  std::int64_t demand =
      wage + Percent(wage, kDemandChange[lowerHalf ? 0 : 1][static_cast<int>(length)]);
  // A well-paid player with a long contract left asks for a raise on his wage.
  if (p.salario >= UnitsToMoney(demand) && DaysLeft(w, p) > kRenewalLimitDays) {
    const double current = static_cast<double>(p.salario) / kMoneyScale;
    // The salary is in money scale and is turned into units. For example, a current wage of 15 000
    // against a demand of 12 000 gives 15 000 + 1 200 = 16 200.
    demand = Round(current + static_cast<double>(Percent(demand, 0.1)));
  }
  return demand;
}

std::int64_t StepOfferedWage(std::int64_t wage, int steps) {
  // For example, 1 000 with −3 steps gives −500, which is clamped to 0.
  return std::clamp(wage + steps * kOfferedWageStep, std::int64_t{0}, kMaxOfferedWage);
}

ContractOutcome ProposeContract(World& w, int player, std::int64_t offer, ContractLength length,
                                ClubDecisions& decisions) {
  offer = std::clamp(offer, std::int64_t{1}, kMaxOfferedWage);
  const std::int64_t demand = ContractDemand(w, player, length);
  const std::int64_t limit = kWageLimitFactor * demand;
  // The limit applies only above 100 000. With a demand of 10 000 the limit is 50 000, so 80 000
  // is allowed and 120 000 is rejected.
  if (offer > kWageLimitFloor && offer > limit)
    return {ContractOutcome::Kind::kOverLimit, offer, LimitMessage(limit)};
  // When the coach accepts, the demand replaces the lower offer through the max below.
  if (offer < demand && !decisions.AcceptContractDemand(w, player, demand))
    return {ContractOutcome::Kind::kRefused, demand, {}};
  const std::int64_t wage = std::max(offer, demand);
  MakeContract(w, player, wage, length);
  return {ContractOutcome::Kind::kMade, wage, {}};
}

void MakeContract(World& w, int player, std::int64_t wage, ContractLength length) {
  TakeOffSaleList(w, player);
  Player& p = w.players[player];
  SetContractMonths(w, ContractMonths(length), p);
  const std::int64_t oldWage = MoneyToUnits(p.salario);
  // The old wage is read before salario is overwritten. For example, going from 10 000 to 13 001
  // is a raise of 3 001, which is more than 30 % (3 000), so morale rises by one, up to
  // kContentMorale.
  if (wage - oldWage > Percent(oldWage, kHappyRaise)) {
    p.moral = std::min(p.moral + 1, kContentMorale);
    SendRaiseThanksNews(w, p.clube, player);
  }
  p.salario = UnitsToMoney(wage);
  // A free agent has no wage bill to update.
  if (p.clube >= 0) RecomputeWageBill(w, p.clube);
}

void CheckContracts(World& w, int club) {
  for (int player : SquadOf(w, club)) {
    Player& p = w.players[player];
    // Renewal runs before the warning, so a renewed contract no longer counts as expired when
    // WarnOfContract checks it.
    if (w.gs.opcontrato && ContractExpired(w, p)) SetContractWeeks(w, kAutoRenewalWeeks, p);
    WarnOfContract(w, club, player);
  }
}

bool ContractExpired(const World& w, const Player& player) {
  return DaysLeft(w, player) < 0;
}

std::string_view ContractHint(const World& w, const Player& player) {
  const double left = DaysLeft(w, player);
  if (left < 0) return "Contrato expirado";
  // For example, 10 days left gives the under-three-weeks hint, 7 or fewer the one-week hint, and
  // 21 gives none.
  if (left <= kHintOneWeek) return "Contrato expira em 1 semana";
  if (left <= kHintThreeWeeks) return "Contrato expira em menos de 3 semanas";
  return {};
}

std::string ContractEndText(const World& w, const Player& player) {
  const std::string end = ContractExpired(w, player) ? "expirado" : FormatDate(player.fimcontrato);
  return "Contrato termina em: " + end;
}

void ApplyExpiredContractFatigue(const World& w, Player& player) {
  if (!ContractExpired(w, player)) return;
  constexpr int kLoss = 10;
  constexpr int kFloor = 5;
  player.energia -= kLoss;
  // For example, energy 12 becomes 2, while energy 8 falls to −2 and is set to 5.
  if (player.energia < 0) player.energia = kFloor;
}

}  // namespace tornelio
