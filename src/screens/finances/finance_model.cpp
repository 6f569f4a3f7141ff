/*
 * Turns the club's finance statement and bank loan state into display rows and button states.
 * FinanceRows lays out the income group, the expense group, the balance and the summary lines in
 * that order. BankLoanModel reads the world afresh on each query and sends loan actions through
 * the command runner. It turns each result into an empty string or a refusal text.
 */
#include "screens/finances/finance_model.h"

namespace tornelio::screens {
namespace {

void AppendFinanceLines(std::vector<FinanceRow>& rows, std::string_view heading,
                        const std::vector<FinanceLine>& lines) {
  rows.push_back({FinanceRowKind::kHeading, std::string(heading), {}});
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The last line of each group is shown as the subtotal. For example, three income lines give a
    // heading, two accounts and a subtotal.
    const bool subtotal = i + 1 == lines.size();
    rows.push_back({subtotal ? FinanceRowKind::kSubtotal : FinanceRowKind::kAccount,
                    std::string(lines[i].label), lines[i].text()});
  }
}

FinanceRow FinanceRowOf(FinanceRowKind kind, const FinanceLine& line) {
  return {kind, std::string(line.label), line.text()};
}

// An empty string means the command succeeded. Otherwise the result's message is the refusal to
// show.
std::string LoanRefusal(const CommandResult& result) {
  return result.ok ? std::string() : result.message;
}

}  // namespace

std::vector<FinanceRow> FinanceRows(const World& w, int club) {
  const FinanceStatement s = BuildFinanceStatement(w, club);
  std::vector<FinanceRow> rows;
  AppendFinanceLines(rows, kFinanceIncomeHeading, s.income);
  AppendFinanceLines(rows, kFinanceExpenseHeading, s.expenses);
  rows.push_back(FinanceRowOf(FinanceRowKind::kBalance, s.balance));
  // The weekly interest row appears only when the statement has one, so the row count can vary.
  if (s.weeklyInterest) rows.push_back(FinanceRowOf(FinanceRowKind::kSummary, *s.weeklyInterest));
  rows.push_back(FinanceRowOf(FinanceRowKind::kSummary, s.weeklyWages));
  rows.push_back(FinanceRowOf(FinanceRowKind::kSummary, s.cash));
  return rows;
}

BankLoanModel::BankLoanModel(const World& w, int club, CommandRunner run)
    : w_(w), club_(club), run_(std::move(run)) {}

// Nothing is cached, so each call reflects the world after any Take or Repay.
std::vector<LoanLine> BankLoanModel::Lines() const {
  const BankLoanTexts texts = BankLoanScreen(w_, club_);
  return {{std::string(kBankLoanCashLabel), texts.cash},
          {std::string(kBankLoanHeldLabel), texts.loan},
          {std::string(kBankLoanInterestLabel), texts.weeklyInterest}};
}

bool BankLoanModel::CanTake() const {
  return CanTakeBankLoan(w_, club_);
}

bool BankLoanModel::CanRepay() const {
  return CanRepayBankLoan(w_, club_);
}

std::string BankLoanModel::Take() {
  return LoanRefusal(run_(cmd::TakeLoan{}));
}

std::string BankLoanModel::Repay() {
  return LoanRefusal(run_(cmd::RepayLoan{}));
}

}  // namespace tornelio::screens
