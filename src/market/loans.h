#pragma once
// Loans: moving a player to a borrower for a while, the Loans table, the
// loans' end and the loan counts and menu rules of a club.

#include "world/world.h"

namespace tornelio {

inline constexpr int kLoanDays = 180;
inline constexpr int kLoanReturnContractDays = 120;
inline constexpr int kMaxBorrowed = 2;
inline constexpr int kMaxLentOrOffered = 2;

// The player joins `toClub` without a fee until `enddate` (emprestimo = 2).
void LoanMove(World& w, int player, int toClub, Date enddate);

void AddLoan(World& w, int player, int owner, Date enddate);

// Every live loan due by `date` returns to its owner, unless the owner has
// more than 27 players: he then stays and the owner is told again.
void EndDueLoans(World& w, Date date);

// The player's first live loan ends today.
void EndLoanEarly(World& w, int player);

// The borrower buys the player from the owner at his value.
void BuyLoanedPlayer(World& w, int player);

int CountBorrowed(const World& w, int club);
int CountLent(const World& w, int club);
int CountOfferedForLoan(const World& w, int club);

// The first live loan row of the player, -1 when none.
int LiveLoanOf(const World& w, int player);

// "Pôr para empréstimo": while lent plus offered players stay below 2, and
// never for a borrowed player.
bool CanOfferForLoan(const World& w, int club, int player);

// "Pôr para empréstimo" and "Não pôr para empréstimo": emprestimo 1 and 0.
void OfferForLoan(World& w, int player);
void WithdrawLoanOffer(World& w, int player);

// "Comprar jogador" on a borrowed player: the club's cash covers `preco`.
bool CanBuyLoanedPlayer(const World& w, int club, int player);

}  // namespace tornelio
