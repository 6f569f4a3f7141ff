#pragma once
// The contract screen "Propor contrato": the player's contract and wage, the
// "Novo salário" field with its arrows, the three lengths and "Oferecer".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "club/contracts.h"
#include "screens/common/command_runner.h"
#include "world/world.h"

namespace tornelio::screens {

inline constexpr std::string_view kContractTitle = "Propor contrato";
inline constexpr int kWageDigits = 7;  // "Novo salário" holds at most 7 digits
inline constexpr std::array<ContractLength, 3> kContractLengths = {
    ContractLength::kSixMonths, ContractLength::kOneYear, ContractLength::kTwoYears};

class ContractModel {
 public:
  ContractModel(const World& w, int player, CommandRunner run);

  std::string PlayerName() const;
  // "Contrato termina em: dd/mm/yyyy" or "... expirado".
  std::string EndText() const;
  // "$" and the current wage, grouped.
  std::string CurrentWage() const;
  // The field's first value: the current wage.
  std::int64_t InitialWage() const;

  // The typed wage when "Oferecer" may send it: digits only, above 0.
  static std::optional<std::int64_t> OfferedWage(std::string_view text);
  // The field after an arrow click (+1 or -1), within 0..9 999 999; an
  // unreadable field counts as 0.
  static std::int64_t Step(std::string_view text, int direction);

  // "Oferecer": the player answers (the refusal question is asked by the
  // session); `contract.kind` says whether the contract was made, refused
  // or over the limit (`message`).
  CommandResult Offer(std::int64_t wage, ContractLength length) const;

 private:
  const World& w_;
  int player_;
  CommandRunner run_;
};

}  // namespace tornelio::screens
