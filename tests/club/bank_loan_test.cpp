/*
 * Tests the bank loan rules on one-club worlds from MakeClubWorld. The cases cover a limit that
 * depends on the division, borrowing in fixed steps up to that limit, and repaying the whole loan
 * even into negative cash. They also check that the loan survives the season reset and how the
 * loan screen words cash, loan and interest.
 */
#include "club/bank_loan.h"

#include <gtest/gtest.h>

#include "club/finances.h"
#include "club_world.h"

namespace tornelio {
namespace {

using test::CashOf;

TEST(BankLoanLimit, DependsOnTheDivision) {
  const std::int64_t limits[] = {1'500'000, 5'000'000, 3'000'000, 2'000'000, 1'500'000};
  for (int division = 0; division <= 4; ++division)
    EXPECT_EQ(BankLoanLimit(division), limits[division]) << "division " << division;
}

class BankLoanTest : public testing::Test {
 protected:
  World w = test::MakeClubWorld(1);
  // Bound to the first account after w is built, because w is declared first; it stays valid as
  // long as clubAccounts is not resized.
  ClubAccount& account = w.clubAccounts[0];
};

TEST_F(BankLoanTest, AThirdDivisionClubBorrowsUpToItsLimitInFourSteps) {
  w.clubs[0].divisao = 3;
  // Each loan adds 500 000 to both the loan and the cash. The division-3 limit of 2 000 000 is
  // reached on the fourth step, and the fifth is refused with nothing changed.
  for (int step = 1; step <= 4; ++step) {
    ASSERT_TRUE(TakeBankLoan(w, 0)) << "step " << step;
    EXPECT_EQ(account.bankloan, step * 500'000);
    EXPECT_EQ(CashOf(w, 0), step * 500'000);
  }
  EXPECT_FALSE(CanTakeBankLoan(w, 0));
  EXPECT_FALSE(TakeBankLoan(w, 0));
  EXPECT_EQ(account.bankloan, 2'000'000);
  EXPECT_EQ(CashOf(w, 0), 2'000'000);
}

TEST_F(BankLoanTest, RepayingTakesCashBelowZero) {
  account.bankloan = 500'000;
  test::SetCash(w, 0, 100'000);
  // The full 500 000 is repaid out of 100 000 in cash, leaving -400 000. With no loan left, a
  // second repayment is refused and the cash stays the same.
  ASSERT_TRUE(RepayBankLoan(w, 0));
  EXPECT_EQ(CashOf(w, 0), -400'000);
  EXPECT_EQ(account.bankloan, 0);
  EXPECT_FALSE(CanRepayBankLoan(w, 0));
  EXPECT_FALSE(RepayBankLoan(w, 0));
  EXPECT_EQ(CashOf(w, 0), -400'000);
}

TEST_F(BankLoanTest, SurvivesTheSeasonReset) {
  ASSERT_TRUE(TakeBankLoan(w, 0));
  ResetSeasonAccounts(w);
  EXPECT_EQ(account.bankloan, 500'000);
}

TEST_F(BankLoanTest, ScreenShowsCashLoanAndInterestInWords) {
  account.bankloan = 1'000'000;
  test::SetCash(w, 0, 1'250'000);
  const BankLoanTexts texts = BankLoanScreen(w, 0);
  EXPECT_EQ(texts.cash, "1 milhão 250 mil");
  EXPECT_EQ(texts.loan, "1 milhão ");
  // Interest on a 1 000 000 loan shows as 30 mil a week, i.e. 3 %.
  EXPECT_EQ(texts.weeklyInterest, "30 mil");
}

}  // namespace
}  // namespace tornelio
