#pragma once
// The lines of the finance screen "Finanças do Time" for a club.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"

namespace tornelio {

inline constexpr std::string_view kFinanceTitle = "Finanças do Time";
inline constexpr std::string_view kFinanceIncomeHeading = "Entradas:";
inline constexpr std::string_view kFinanceExpenseHeading = "Saídas:";

struct FinanceLine {
  std::string_view label;
  std::int64_t amount;

  std::string text() const;  // "$" and the grouped amount
};

struct FinanceStatement {
  std::vector<FinanceLine> income;            // ends with "Sub-total:"
  std::vector<FinanceLine> expenses;          // ends with "Sub-total:"
  FinanceLine balance;                        // "Saldo:"
  std::optional<FinanceLine> weeklyInterest;  // only while a loan is held
  FinanceLine weeklyWages;
  FinanceLine cash;
};

FinanceStatement BuildFinanceStatement(const World& w, int club);

}  // namespace tornelio
