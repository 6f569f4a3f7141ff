// Loans: the move, the end on its date, the early end, the purchase of a
// borrowed player and the limits on lending.

#include "market/loans.h"

#include <gtest/gtest.h>

#include "market_world.h"

namespace tornelio {
namespace {

using market_test::AddClub;
using market_test::AddPlayer;
using market_test::AddSquad;
using market_test::MakeMarketWorld;
using market_test::TodayOf;

// Fixture: a human owner with 1 million and two position-3 players of strength 40, and a computer
// borrower with 2 million and no players; `player` is the first of the two and is the one lent.
class LoanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = AddClub(w, {.human = true, .cash = 1'000'000});
    borrower = AddClub(w, {.cash = 2'000'000});
    player = AddPlayer(w, owner, 3, 40);
    AddPlayer(w, owner, 3, 40);
  }

  // The loan is recorded against the owner before LoanMove changes the player's club, and both
  // calls get the same end date.
  void Lend(Date end) {
    AddLoan(w, player, owner, end);
    LoanMove(w, player, borrower, end);
  }

  World w = MakeMarketWorld();
  int owner = -1;
  int borrower = -1;
  int player = -1;
};

// The move shifts the wage from the owner's bill to the borrower's, which equals that wage because
// the borrower has no other players. No cash or sale income changes hands, and the transfer record
// has price 0; emprestimo 2 marks the player as lent.
TEST_F(LoanTest, TheMoveCarriesTheWageButNoMoney) {
  const std::int64_t wage = MoneyToUnits(w.players[player].salario);
  const int ownerBill = w.clubAccounts[owner].wagebill;
  Lend(TodayOf(w) + kLoanDays);
  const Player& p = w.players[player];
  EXPECT_EQ(p.clube, borrower);
  EXPECT_EQ(p.emprestimo, 2);
  EXPECT_EQ(p.fimcontrato, TodayOf(w) + kLoanDays);
  EXPECT_EQ(w.clubAccounts[owner].wagebill, ownerBill - wage);
  EXPECT_EQ(w.clubAccounts[borrower].wagebill, wage);
  EXPECT_EQ(w.clubs[owner].dinheiro, UnitsToMoney(1'000'000));
  EXPECT_EQ(w.clubs[borrower].dinheiro, UnitsToMoney(2'000'000));
  EXPECT_EQ(w.clubAccounts[owner].playersales, 0);
  EXPECT_EQ(w.transfers.back().price, 0);
  EXPECT_EQ(CountLent(w, owner), 1);
  EXPECT_EQ(CountBorrowed(w, borrower), 1);
}

// A loan due today or overdue sends the player home unless the owner is full. The owner holds 1
// player while lending, so 26 extras make 27 and he still returns; 27 extras make 28 and he stays,
// with one email. A loan due tomorrow stays without notice.
TEST_F(LoanTest, EndsOnItsDateUnlessTheOwnersSquadIsFull) {
  const struct {
    const char* name;
    int endOffset;  // days from today
    int ownerExtraPlayers;
    bool returns;
  } cases[] = {
      {"due today", 0, 0, true},        {"overdue", -3, 0, true},
      {"due tomorrow", 1, 0, false},    {"owner holds 27", 0, 26, true},
      {"owner holds 28", 0, 27, false},
  };
  for (const auto& c : cases) {
    World fresh = MakeMarketWorld();
    // Each case swaps in a fresh world and reruns SetUp, because the fixture builds its world only
    // once per test.
    std::swap(w, fresh);
    SetUp();
    Lend(TodayOf(w) + c.endOffset);
    // Extras are added after the loan, so the owner's count leaves out the lent player.
    for (int i = 0; i < c.ownerExtraPlayers; ++i)
      AddPlayer(w, owner, 1, 20);
    const std::size_t news = w.emails.size();

    EndDueLoans(w, TodayOf(w));

    const Player& p = w.players[player];
    EXPECT_EQ(p.clube, c.returns ? owner : borrower) << c.name;
    // A returned loan stays in w.loans with player set to -1, so index 0 still exists to be read.
    EXPECT_EQ(w.loans[0].player, c.returns ? -1 : player) << c.name;
    if (c.returns) {
      EXPECT_EQ(p.emprestimo, 0) << c.name;
      EXPECT_EQ(p.fimcontrato, TodayOf(w) + kLoanReturnContractDays) << c.name;
    }
    // One email goes out only when a due or overdue loan is held back by a full squad.
    const bool blocked = !c.returns && c.endOffset <= 0;
    EXPECT_EQ(w.emails.size(), news + (blocked ? 1 : 0)) << c.name;
  }
}

// An early end gives a contract kLoanDays from today, not kLoanReturnContractDays; the player no
// longer has a live loan, and the owner's lent count drops to 0.
TEST_F(LoanTest, EndingEarlyGivesAHalfYearContract) {
  Lend(TodayOf(w) + 50);
  EndLoanEarly(w, player);
  EXPECT_EQ(w.players[player].clube, owner);
  EXPECT_EQ(w.players[player].emprestimo, 0);
  EXPECT_EQ(w.players[player].fimcontrato, TodayOf(w) + kLoanDays);
  EXPECT_EQ(LiveLoanOf(w, player), -1);
  EXPECT_EQ(CountLent(w, owner), 0);
}

// Making the owner a computer club removes the fine, so both cash changes equal exactly the value
// (passe). The loan slot is cleared, and the transfer is recorded from owner to borrower.
TEST_F(LoanTest, TheBorrowerBuysThePlayerFromTheOwnerAtHisValue) {
  Lend(TodayOf(w) + 50);
  w.clubs[owner].humano = 0;  // a computer owner pays no fine
  const std::int64_t value = MoneyToUnits(w.players[player].passe);
  const Money ownerCash = w.clubs[owner].dinheiro;
  const Money borrowerCash = w.clubs[borrower].dinheiro;

  BuyLoanedPlayer(w, player);

  EXPECT_EQ(w.players[player].clube, borrower);
  EXPECT_EQ(w.players[player].emprestimo, 0);
  EXPECT_EQ(w.loans[0].player, -1);
  EXPECT_EQ(w.clubs[borrower].dinheiro, borrowerCash - UnitsToMoney(value));
  EXPECT_EQ(w.clubs[owner].dinheiro, ownerCash + UnitsToMoney(value));
  EXPECT_EQ(w.transfers.back().from, owner);
  EXPECT_EQ(w.transfers.back().to, borrower);
}

// Offered players (emprestimo 1) and lent players both count toward the limit: one of each blocks
// a third, and withdrawing the offer frees the slot again. A club cannot offer a player it holds
// on loan.
TEST_F(LoanTest, AThirdPlayerCannotBeOfferedWhileTwoAreLentOrOffered) {
  const int second = AddPlayer(w, owner, 1, 30);
  const int third = AddPlayer(w, owner, 2, 30);
  EXPECT_TRUE(CanOfferForLoan(w, owner, second));
  w.players[second].emprestimo = 1;
  EXPECT_EQ(CountOfferedForLoan(w, owner), 1);
  Lend(TodayOf(w) + 50);
  EXPECT_FALSE(CanOfferForLoan(w, owner, third));
  w.players[second].emprestimo = 0;
  EXPECT_TRUE(CanOfferForLoan(w, owner, third));
  // A borrowed player is never offered on.
  EXPECT_FALSE(CanOfferForLoan(w, borrower, player));
}

// The borrower has exactly 2 million: a price (preco) of 2 million is allowed, and one unit more
// is not.
TEST_F(LoanTest, ABorrowedPlayerCanBeBoughtOnlyWhenTheCashCoversHisPrice) {
  Lend(TodayOf(w) + 50);
  w.players[player].preco = UnitsToMoney(2'000'000);
  EXPECT_TRUE(CanBuyLoanedPlayer(w, borrower, player));
  w.players[player].preco = UnitsToMoney(2'000'001);
  EXPECT_FALSE(CanBuyLoanedPlayer(w, borrower, player));
}

}  // namespace
}  // namespace tornelio
