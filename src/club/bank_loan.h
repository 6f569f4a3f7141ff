#pragma once
// The bank loan of a human club: taken and repaid in steps of 500 000 up to
// a limit set by the club's division. The loan survives season changes.

#include <cstdint>
#include <string>
#include <string_view>

#include "world/world.h"

namespace tornelio {

inline constexpr std::int64_t kBankLoanStep = 500'000;

inline constexpr std::string_view kBankLoanTitle = "Empréstimo bancário";
inline constexpr std::string_view kBankLoanTakeButton = "Pegar 500 mil emprestado";
inline constexpr std::string_view kBankLoanRepayButton = "Pagar 500 mil";
inline constexpr std::string_view kBankLoanCashLabel = "Dinheiro em caixa:";
inline constexpr std::string_view kBankLoanHeldLabel = "Valor já emprestado:";
inline constexpr std::string_view kBankLoanInterestLabel = "Juros semanais:";

// The largest loan a club of the division may hold (0 = no division).
std::int64_t BankLoanLimit(int division);

bool CanTakeBankLoan(const World& w, int club);   // loan below the limit
bool CanRepayBankLoan(const World& w, int club);  // a loan is held

// Loan and cash up by 500 000; false (nothing changes) at the limit.
bool TakeBankLoan(World& w, int club);

// Loan and cash down by 500 000 without a cash check; false (nothing
// changes) without a loan.
bool RepayBankLoan(World& w, int club);

// The three amounts of the loan screen, in the long format.
struct BankLoanTexts {
  std::string cash;
  std::string loan;
  std::string weeklyInterest;
};

BankLoanTexts BankLoanScreen(const World& w, int club);

}  // namespace tornelio
