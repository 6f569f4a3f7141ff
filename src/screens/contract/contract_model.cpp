/*
 * Prepares the values of the contract screen and sends the offer through the runner as a
 * cmd::Contract, so the session decides the outcome. Reading and stepping the wage field both use
 * DigitFieldValue, limited to kWageDigits.
 */
#include "screens/contract/contract_model.h"

#include <algorithm>

#include "screens/common/digit_field.h"
#include "world/money_format.h"

namespace tornelio::screens {
ContractModel::ContractModel(const World& w, int player, CommandRunner run)
    : w_(w), player_(player), run_(std::move(run)) {}

std::string ContractModel::PlayerName() const {
  return w_.players[player_].nome.utf8();
}

std::string ContractModel::EndText() const {
  return ContractEndText(w_, w_.players[player_]);
}

std::string ContractModel::CurrentWage() const {
  return "$" + FormatMoneyGrouped(InitialWage());
}

std::int64_t ContractModel::InitialWage() const {
  // A stored wage below 0 or above kMaxOfferedWage is clamped, so the field starts within the
  // range the arrows keep.
  return std::clamp(MoneyToUnits(w_.players[player_].salario), std::int64_t{0}, kMaxOfferedWage);
}

std::optional<std::int64_t> ContractModel::OfferedWage(std::string_view text) {
  const std::optional<std::int64_t> wage = DigitFieldValue(text, kWageDigits);
  // Unreadable text and a wage of 0 both give nothing, which keeps "Oferecer" from sending them.
  if (!wage || *wage <= 0) return std::nullopt;
  return wage;
}

std::int64_t ContractModel::Step(std::string_view text, int direction) {
  // Unreadable text steps from 0; StepOfferedWage applies the direction and the limits.
  return StepOfferedWage(DigitFieldValue(text, kWageDigits).value_or(0), direction);
}

CommandResult ContractModel::Offer(std::int64_t wage, ContractLength length) const {
  return run_(cmd::Contract{player_, wage, length});
}

}  // namespace tornelio::screens
