#pragma once
// Moving a player from one club to another: the fee, the termination fine,
// the new contract, the wage bills and the transfer history.

#include <cstdint>

#include "world/world.h"

namespace tornelio {

inline constexpr int kMaxSquadSize = 28;

// Whether a transfer out of a human club pays the termination fine.
enum class FineRule { kApply, kWaive };

// The player joins `toClub` for `price` money units (clamped to int32 in the
// accounts and the history). Does nothing for an index outside Players.
// The seller's termination fine applies only with FineRule::kApply, a human
// seller and a contract running past today.
void TransferPlayer(World& w, int player, int toClub, std::int64_t price,
                    FineRule fine = FineRule::kApply);

// The fine in percent of the price for the days of contract left; 0 when
// none are left.
int TerminationFinePercent(int daysLeft);

// round(fimcontrato - today), or 0 when the contract has run out.
int ContractDaysLeft(const World& w, const Player& player);

// fimcontrato = today + weeks x 7 days, or + months calendar months (same
// day of month, clamped to the month's length); the contract warning is
// cleared.
void SetContractWeeks(World& w, int weeks, Player& player);
void SetContractMonths(World& w, int months, Player& player);

// The steps shared by a transfer and a loan move once the player has joined
// `toClub`: late arrival between two human clubs, the history row, the star
// news, the reset of morale and sale state, a new set-piece taker and the
// squad recounts.
void FinishMove(World& w, int player, int fromClub, int toClub, std::int64_t price);

// Moves a week's wage from one club's wage bill to the other's.
void MoveWageBill(World& w, const Player& player, int fromClub, int toClub);

}  // namespace tornelio
