#pragma once
// The finance screen ("Finanças do Time") and the bank loan screen
// ("Empréstimo bancário") without their widgets: the lines they show, the
// enabling of the loan buttons, and the loan taken and repaid through
// commands.
#include <string>
#include <vector>

#include "club/bank_loan.h"
#include "club/finances_screen.h"
#include "screens/common/command_runner.h"

namespace tornelio::screens {

enum class FinanceRowKind {
  kHeading,   // "Entradas:", "Saídas:"
  kAccount,   // one account
  kSubtotal,  // "Sub-total:"
  kBalance,   // "Saldo:"
  kSummary,   // the weekly interest and wages, the cash
};

struct FinanceRow {
  FinanceRowKind kind = FinanceRowKind::kAccount;
  std::string label;
  std::string amount;  // "$" and the grouped amount; empty for a heading
};

// The rows of "Finanças do Time" for the club, top to bottom.
std::vector<FinanceRow> FinanceRows(const World& w, int club);

struct LoanLine {
  std::string label;
  std::string amount;  // in the long format
};

class BankLoanModel {
 public:
  BankLoanModel(const World& w, int club, CommandRunner run);

  // "Dinheiro em caixa:", "Valor já emprestado:", "Juros semanais:".
  std::vector<LoanLine> Lines() const;
  // "Pegar 500 mil emprestado": while the loan is below the division's limit.
  bool CanTake() const;
  // "Pagar 500 mil": while a loan is held.
  bool CanRepay() const;

  // "" when done, else the refusal to show.
  std::string Take();
  std::string Repay();

 private:
  const World& w_;
  int club_;
  CommandRunner run_;
};

}  // namespace tornelio::screens
