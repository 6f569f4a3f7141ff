/*
 * Builds one club's finance screen from its season account in w.clubAccounts. It makes five income
 * lines and six expense lines, and each list ends with its own sub-total. After them come the
 * balance, a weekly interest line while a loan is held, the weekly wage bill and the cash, with
 * the cash converted from Money to units.
 */
#include "club/finances_screen.h"

#include <numeric>

#include "club/finances.h"
#include "world/money_format.h"

namespace tornelio {
namespace {

constexpr std::string_view kSubtotal = "Sub-total:";

// The seed is a 64-bit zero, so std::accumulate adds in std::int64_t. An int seed would make it
// add in int.
std::int64_t Sum(const std::vector<FinanceLine>& lines) {
  return std::accumulate(
      lines.begin(), lines.end(), std::int64_t{0},
      [](std::int64_t total, const FinanceLine& line) { return total + line.amount; });
}

void AppendSubtotal(std::vector<FinanceLine>& lines) {
  lines.push_back({kSubtotal, Sum(lines)});
}

}  // namespace

std::string FinanceLine::text() const {
  return FormatMoneyDollar(amount);
}

FinanceStatement BuildFinanceStatement(const World& w, int club) {
  const ClubAccount& a = w.clubAccounts[club];
  // The bank loan is booked as income, so taking a loan raises the balance by its amount.
  std::vector<FinanceLine> income = {{"Ingressos", a.tickets},
                                     {"Venda jogadores", a.playersales},
                                     {"Prêmios", a.prizes},
                                     {"Empréstimo", a.bankloan},
                                     {"Patrocínio", a.sponsorship}};
  std::vector<FinanceLine> expenses = {
      {"Compra jogadores", a.playerbuys}, {"Estádio", a.stadium},      {"Salários", a.salaries},
      {"Juros empréstimo", a.interest},   {"Multa rescisão", a.fines}, {"Diversos", a.misc}};
  // The balance is taken before the sub-totals are appended. If it were taken after, each Sum
  // would count its list twice.
  const std::int64_t balance = Sum(income) - Sum(expenses);
  AppendSubtotal(income);
  AppendSubtotal(expenses);
  FinanceStatement statement{std::move(income),
                             std::move(expenses),
                             {"Saldo:", balance},
                             std::nullopt,
                             {"Salário semanal:", a.wagebill},
                             {"Dinheiro em caixa:", MoneyToUnits(w.clubs[club].dinheiro)}};
  // Only a positive bankloan shows the interest line. At zero or below, weeklyInterest stays
  // empty.
  if (a.bankloan > 0)
    statement.weeklyInterest = FinanceLine{"Juros semanais:", WeeklyInterest(a.bankloan)};
  return statement;
}

}  // namespace tornelio
