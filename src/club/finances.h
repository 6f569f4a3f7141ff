#pragma once
// The money flows of a club that are not transfers: the match day's wages,
// gate receipts and loan interest, and the season start's reset, sponsorship
// and the computer clubs' fresh cash.
//
// Cash (`dinheiro`) is a 64-bit Money; the season accounts are 32-bit money
// units, so every booking into them stops at the int32 limits instead of
// wrapping.

#include <cstdint>

#include "world/world.h"

namespace tornelio {

// A finished match as the match day hands it over.
struct MatchFinances {
  int home;
  int away;
  int competition;  // event code of the day
  std::int64_t gateReceipts;
};

// Wages (league and state Sundays, pre-season friendlies up to calendar day
// 9), gate receipts (halved in the national cup, none for national teams)
// and the weekly loan interest, for both clubs of the match.
void SettleMatchFinances(World& w, const MatchFinances& match);

// The weekly interest on a bank loan: 3 % of it, rounded.
std::int64_t WeeklyInterest(std::int64_t loan);

// Beginning of the roll-over: every account but the bank loan back to 0, the
// wage bills recomputed from the squads, board and fans confidence raised to
// 80 where lower.
void ResetSeasonAccounts(World& w);

// End of the roll-over, with the new divisions: sponsorship for the human
// clubs, fresh cash for the computer clubs.
void StartSeasonFinances(World& w);

// Sponsorship of a human club in a division (0 without division).
std::int64_t SeasonSponsorship(int division);

// cash += units (negative to pay); a cash balance may go below 0.
void AddCash(Club& club, std::int64_t units);

}  // namespace tornelio
