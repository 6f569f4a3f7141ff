/*
 * Keeps a club's bank loan in its account and moves the same amount into or out of the club's cash
 * in steps of kBankLoanStep. The loan limit depends on the division. The screen texts show cash,
 * the loan and its weekly interest.
 */
#include "club/bank_loan.h"

#include <array>

#include "club/finances.h"
#include "market/market_accounts.h"
#include "world/money_format.h"

namespace tornelio {
namespace {

// Indexed by division, 0 = none.
constexpr std::array<std::int64_t, 5> kLoanLimits = {1'500'000, 5'000'000, 3'000'000, 2'000'000,
                                                     1'500'000};

std::int64_t HeldLoan(const World& w, int club) {
  return w.clubAccounts[club].bankloan;
}

void MoveLoan(World& w, int club, std::int64_t amount) {
  // The loan and the cash always change by the same amount, so taking and then repaying a step
  // leaves cash where it was.
  AddToAccount(w.clubAccounts[club].bankloan, amount);
  AddCash(w.clubs[club], amount);
}

}  // namespace

std::int64_t BankLoanLimit(int division) {
  // Divisions outside 1..4 use the entry at index 0. For example, division 2 allows 3 000 000 and
  // division 7 allows 1 500 000.
  return division >= 1 && division <= 4 ? kLoanLimits[division] : kLoanLimits[0];
}

bool CanTakeBankLoan(const World& w, int club) {
  // A step is allowed while the loan is strictly below the limit. With a limit of 1 500 000 and 1
  // 000 000 held, one more step reaches the limit exactly, and after that none is allowed.
  return HeldLoan(w, club) < BankLoanLimit(w.clubs[club].divisao);
}

bool CanRepayBankLoan(const World& w, int club) {
  return HeldLoan(w, club) > 0;
}

bool TakeBankLoan(World& w, int club) {
  if (!CanTakeBankLoan(w, club)) return false;
  MoveLoan(w, club, kBankLoanStep);
  return true;
}

bool RepayBankLoan(World& w, int club) {
  if (!CanRepayBankLoan(w, club)) return false;
  MoveLoan(w, club, -kBankLoanStep);
  return true;
}

BankLoanTexts BankLoanScreen(const World& w, int club) {
  const std::int64_t loan = HeldLoan(w, club);
  // Cash is stored in money scale and converted to units first; the loan and interest are already
  // in units.
  return {FormatMoneyWords(MoneyToUnits(w.clubs[club].dinheiro)), FormatMoneyWords(loan),
          FormatMoneyWords(WeeklyInterest(loan))};
}

}  // namespace tornelio
