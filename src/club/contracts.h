#pragma once
// Contracts of the human clubs' players: the wage a player demands, the
// coach's offer, the turn-start check with automatic renewal and warnings,
// and the texts of the contract screen and the squad grid.

#include <cstdint>
#include <string>
#include <string_view>

#include "club/club_decisions.h"
#include "world/world.h"

namespace tornelio {

enum class ContractLength { kSixMonths, kOneYear, kTwoYears };

// "6 meses", "1 ano", "2 anos".
std::string_view ContractLengthLabel(ContractLength length);
int ContractMonths(ContractLength length);

inline constexpr std::int64_t kMaxOfferedWage = 9'999'999;
inline constexpr std::int64_t kOfferedWageStep = 500;
inline constexpr int kAutoRenewalWeeks = 12;
inline constexpr std::string_view kContractRefusedText = "Jogador recusou, exige um mínimo de: ";

// The least weekly wage in money units the player accepts for the length.
std::int64_t ContractDemand(const World& w, int player, ContractLength length);

struct ContractOutcome {
  enum class Kind {
    kMade,       // signed at `wage`
    kOverLimit,  // offer above 5 x the demand (and above 100 000): `message`
    kRefused,    // the coach gave up the player's demand
  };
  Kind kind;
  std::int64_t wage;    // the signed wage, or the demand when refused
  std::string message;  // the limit message box
};

// The "Novo salário" field after `steps` arrow clicks (negative: down),
// kept within 0..9 999 999.
std::int64_t StepOfferedWage(std::int64_t wage, int steps);

// "Oferecer": the offered wage (taken within 1..9 999 999, as the field
// holds it) against the player's demand; a lower offer asks `decisions`
// whether to pay the demand.
ContractOutcome ProposeContract(World& w, int player, std::int64_t offer, ContractLength length,
                                ClubDecisions& decisions);

// Signs the player for `wage` a week: off the sale list, the new end date, a
// thank-you e-mail for a raise above 30 %, the club's wage bill.
void MakeContract(World& w, int player, std::int64_t wage, ContractLength length);

// Turn start of a human club: automatic renewal (option `opcontrato`) and
// the warnings chosen by `opemails`.
void CheckContracts(World& w, int club);

bool ContractExpired(const World& w, const Player& player);

// The squad grid's hint on the wage cell, "" when the contract has more
// than 20 days left.
std::string_view ContractHint(const World& w, const Player& player);

// "Contrato termina em: dd/mm/yyyy" or "Contrato termina em: expirado".
std::string ContractEndText(const World& w, const Player& player);

// A starter of a club match whose contract has ended loses 10 energy; a
// negative result becomes 5.
void ApplyExpiredContractFatigue(const World& w, Player& player);

}  // namespace tornelio
