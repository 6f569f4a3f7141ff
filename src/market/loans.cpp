/*
 * Moves players between owners and borrowers and keeps the Loans table. Rows are never erased: a
 * closed row is marked by player -1, so row indices stay valid. A player's emprestimo is set to 1
 * when offered, to 2 by LoanMove, and back to 0 on withdrawal or return. AddLoan records a row and
 * LoanMove moves the player. EndDueLoans, EndLoanEarly and BuyLoanedPlayer are the ways a row
 * closes.
 */
#include "market/loans.h"

#include "market/market_news.h"
#include "market/transfers.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kOwnerSquadLimit = 27;

bool ValidPlayer(const World& w, int player) {
  return player >= 1 && player < static_cast<int>(w.players.size());
}

// The loan's player goes back to the owner with a short contract.
void ReturnToOwner(World& w, Loan& loan, int contractDays) {
  const int player = loan.player;
  // LoanMove sets the on-loan flag, so the flag is cleared after it, and then the row is marked
  // closed.
  LoanMove(w, player, loan.owner, Today(w) + contractDays);
  w.players[player].emprestimo = 0;
  loan.player = -1;
}

}  // namespace

void LoanMove(World& w, int player, int toClub, Date enddate) {
  if (!ValidPlayer(w, player)) return;
  Player& p = w.players[player];
  // The old club is read before SetPlayerClub changes it, because the wage bill and FinishMove
  // need both ends of the move.
  const int fromClub = p.clube;
  SetPlayerClub(w, player, toClub);
  p.numero = 0;
  p.fimcontrato = enddate;
  p.emprestimo = 2;
  MoveWageBill(w, p, fromClub, toClub);
  FinishMove(w, player, fromClub, toClub, 0);
}

void AddLoan(World& w, int player, int owner, Date enddate) {
  Loan loan{};
  loan.player = player;
  loan.enddate = enddate;
  loan.owner = owner;
  w.loans.push_back(loan);
}

void EndDueLoans(World& w, Date date) {
  // LoanMove never adds loans, so the table does not grow while walking it.
  for (Loan& loan : w.loans) {
    if (loan.player < 0 || loan.enddate > date) continue;
    // An owner above 27 players keeps the row live, so the same news is sent again on each later
    // call until his squad shrinks.
    if (w.clubs[loan.owner].numjogadores > kOwnerSquadLimit) {
      SendLoanCannotEndNews(w, loan.owner, loan.player);
      continue;
    }
    ReturnToOwner(w, loan, kLoanReturnContractDays);
  }
}

void EndLoanEarly(World& w, int player) {
  const int row = LiveLoanOf(w, player);
  if (row >= 0) ReturnToOwner(w, w.loans[row], kLoanDays);
}

void BuyLoanedPlayer(World& w, int player) {
  const int row = LiveLoanOf(w, player);
  if (row < 0) return;
  Player& p = w.players[player];
  const int borrower = p.clube;
  // The player is first put back under the owner, so the transfer to the borrower (his club before
  // this line) starts from the owner and is priced at his value.
  SetPlayerClub(w, player, w.loans[row].owner);
  TransferPlayer(w, player, borrower, MoneyToUnits(p.passe));
  w.loans[row].player = -1;
}

int CountBorrowed(const World& w, int club) {
  int count = 0;
  for (const Loan& loan : w.loans)
    if (loan.player >= 0 && w.players[loan.player].clube == club) ++count;
  return count;
}

int CountLent(const World& w, int club) {
  int count = 0;
  for (const Loan& loan : w.loans)
    if (loan.player >= 0 && loan.owner == club) ++count;
  return count;
}

int CountOfferedForLoan(const World& w, int club) {
  int count = 0;
  for (int i : SquadOf(w, club))
    if (w.players[i].emprestimo == 1) ++count;
  return count;
}

int LiveLoanOf(const World& w, int player) {
  for (std::size_t row = 0; row < w.loans.size(); ++row)
    if (w.loans[row].player == player && player >= 0) return static_cast<int>(row);
  return -1;
}

bool CanOfferForLoan(const World& w, int club, int player) {
  if (w.players[player].emprestimo == 2) return false;
  // Example: one player lent and one offered make 2, which is not below 2, so no more may be
  // offered.
  return CountLent(w, club) + CountOfferedForLoan(w, club) < kMaxLentOrOffered;
}

void OfferForLoan(World& w, int player) {
  w.players[player].emprestimo = 1;
}

void WithdrawLoanOffer(World& w, int player) {
  w.players[player].emprestimo = 0;
}

bool CanBuyLoanedPlayer(const World& w, int club, int player) {
  const Player& p = w.players[player];
  return p.emprestimo == 2 && w.clubs[club].dinheiro >= p.preco;
}

}  // namespace tornelio
