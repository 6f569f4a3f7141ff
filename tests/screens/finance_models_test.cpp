// The finance and bank loan screens: the finance lines in their order with
// the weekly interest only while a loan is held, and the loan buttons at the
// division's limit and without a loan, with the amounts in words.
#include <gtest/gtest.h>

#include "screens/common/command_runner.h"
#include "screens/finances/finance_model.h"
#include "screens_world.h"
#include "world/money.h"

namespace tornelio::screens {
namespace {

class FinanceModelsTest : public ::testing::Test {
 protected:
  // game_ is declared before club_, so it is built first and human() can be read here.
  FinanceModelsTest() : club_(game_.human()) {}

  World& w() { return game_.w(); }
  ClubAccount& accounts() { return w().clubAccounts[club_]; }
  // Cash is given in whole units and converted, since dinheiro holds the money type.
  void SetCash(std::int64_t units) { w().clubs[club_].dinheiro = UnitsToMoney(units); }

  std::vector<std::string> LoanAmounts(const BankLoanModel& model) {
    std::vector<std::string> amounts;
    for (const LoanLine& line : model.Lines())
      amounts.push_back(line.amount);
    return amounts;
  }

  testing::ScreensWorld game_;
  int club_;
};

TEST_F(FinanceModelsTest, FinanceRowsListEveryAccountWithSubtotalsBalanceAndCash) {
  // Resetting every account makes the ones not set here, such as prizes, termination fines and
  // miscellaneous, show $0.
  accounts() = ClubAccount{};
  accounts().tickets = 120'000;
  accounts().playersales = 1'500'000;
  accounts().bankloan = 1'000'000;
  accounts().sponsorship = 800'000;
  accounts().playerbuys = 2'000'000;
  accounts().stadium = 325'000;
  accounts().salaries = 90'500;
  accounts().interest = 30'000;
  accounts().wagebill = 45'250;
  SetCash(-7'000);

  using K = FinanceRowKind;
  // Entries add up to 120 000 + 1 500 000 + 0 + 1 000 000 + 800 000 = 3 420 000 and exits to 2 000
  // 000 + 325 000 + 90 500 + 30 000 = 2 445 500, so the balance is 974 500; negative cash keeps
  // its sign after the $.
  const std::vector<FinanceRow> expected = {
      {K::kHeading, "Entradas:", ""},
      {K::kAccount, "Ingressos", "$120 000"},
      {K::kAccount, "Venda jogadores", "$1 500 000"},
      {K::kAccount, "Prêmios", "$0"},
      {K::kAccount, "Empréstimo", "$1 000 000"},
      {K::kAccount, "Patrocínio", "$800 000"},
      {K::kSubtotal, "Sub-total:", "$3 420 000"},
      {K::kHeading, "Saídas:", ""},
      {K::kAccount, "Compra jogadores", "$2 000 000"},
      {K::kAccount, "Estádio", "$325 000"},
      {K::kAccount, "Salários", "$90 500"},
      {K::kAccount, "Juros empréstimo", "$30 000"},
      {K::kAccount, "Multa rescisão", "$0"},
      {K::kAccount, "Diversos", "$0"},
      {K::kSubtotal, "Sub-total:", "$2 445 500"},
      {K::kBalance, "Saldo:", "$974 500"},
      {K::kSummary, "Juros semanais:", "$30 000"},
      {K::kSummary, "Salário semanal:", "$45 250"},
      {K::kSummary, "Dinheiro em caixa:", "$-7 000"},
  };
  const std::vector<FinanceRow> rows = FinanceRows(w(), club_);
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].label);
    EXPECT_EQ(rows[i].kind, expected[i].kind);
    EXPECT_EQ(rows[i].label, expected[i].label);
    EXPECT_EQ(rows[i].amount, expected[i].amount);
  }

  // Without a loan there is no weekly interest line.
  accounts().bankloan = 0;
  const std::vector<FinanceRow> noLoan = FinanceRows(w(), club_);
  // Interest is still 30 000 in the accounts, yet with no loan the weekly interest row is dropped,
  // so the balance becomes third from the end.
  ASSERT_EQ(noLoan.size(), expected.size() - 1);
  EXPECT_EQ(noLoan[noLoan.size() - 3].label, "Saldo:");
  EXPECT_EQ(noLoan[noLoan.size() - 2].label, "Salário semanal:");
}

// The division 3 limit of 2 000 000 is reached in four takes of 500 000 each, raising cash from
// 100 000 to 2 100 000.
TEST_F(FinanceModelsTest, ThirdDivisionClubBorrowsUpToTwoMillionInFourSteps) {
  w().clubs[club_].divisao = 3;
  accounts().bankloan = 0;
  SetCash(100'000);
  BankLoanModel model(w(), club_, DetachedRunner(w()));
  EXPECT_TRUE(model.CanTake());
  EXPECT_FALSE(model.CanRepay());
  EXPECT_EQ(LoanAmounts(model), (std::vector<std::string>{"100 mil", "0 mil", "0 mil"}));

  for (int step = 1; step <= 4; ++step) {
    ASSERT_TRUE(model.CanTake()) << step;
    // Take returns an empty string on success and the refusal text otherwise.
    EXPECT_EQ(model.Take(), "") << step;
    EXPECT_TRUE(model.CanRepay()) << step;
  }
  EXPECT_FALSE(model.CanTake());
  EXPECT_EQ(accounts().bankloan, 2'000'000);
  EXPECT_EQ(LoanAmounts(model),
            (std::vector<std::string>{"2 milhões 100 mil", "2 milhões ", "60 mil"}));

  // The fifth step is refused and changes nothing.
  EXPECT_EQ(model.Take(), "Esta ação não está disponível.");
  EXPECT_EQ(accounts().bankloan, 2'000'000);
  // The refused fifth take leaves cash at 100 000 + 2 000 000.
  EXPECT_EQ(w().clubs[club_].dinheiro, UnitsToMoney(2'100'000));
}

TEST_F(FinanceModelsTest, RepayingNeedsALoanButNoCash) {
  w().clubs[club_].divisao = 1;
  accounts().bankloan = 500'000;
  SetCash(100'000);
  BankLoanModel model(w(), club_, DetachedRunner(w()));
  ASSERT_TRUE(model.CanRepay());
  EXPECT_EQ(model.Repay(), "");
  // Repaying the full 500 000 out of 100 000 cash is allowed and leaves cash at -400 000; with the
  // loan at zero, repaying is disabled and taking a loan is offered again.
  EXPECT_EQ(LoanAmounts(model), (std::vector<std::string>{"-400 mil", "0 mil", "0 mil"}));
  EXPECT_FALSE(model.CanRepay());
  EXPECT_TRUE(model.CanTake());
  EXPECT_EQ(model.Repay(), "Esta ação não está disponível.");
  EXPECT_EQ(w().clubs[club_].dinheiro, UnitsToMoney(-400'000));
}

}  // namespace
}  // namespace tornelio::screens
