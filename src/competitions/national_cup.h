#pragma once
// Two-legged knockout ties, shared by the national cups and the continental
// knockout rounds: deciding a tie, moving the winners on, closing the final,
// the national cup's counters and the bracket's texts.

#include <string>

#include "world/world.h"

namespace tornelio::competitions {

// A tie from A's goals in leg 1 (A at home), B's goals in leg 1, B's goals
// in leg 2 (B at home) and A's goals in leg 2: 1 when A goes through (more
// legs won, then more goals, then more goals away), 2 when B does, 0 when a
// penalty shootout must decide.
int DecideTie(int a1, int b1, int b2, int a2);

// A shootout between two computer clubs settled at once: x and y drawn from
// 0..7; the leg-1 home club wins x + 1 to x when x >= y, else the other club
// wins y + 1 to y. Stored in the leg-1 fixture.
void SettleShootout(World& w, Fixture& leg1);

// The club that goes through a tie whose both legs are played (the shootout
// of leg 1 settled at once when none was stored); a tie with a missing club
// goes to the club that is there, -1 when both are missing.
int TieWinner(World& w, int leg1);

// The first knockout round and the final of a competition: the national cup
// 1..5, the continental cups 4..7.
int FinalRound(int competition);

// Ties of a knockout round: 16, 8, 4, 2, 1 from the cup's round 1 or the
// continental round 3 + 1.
int TiesInRound(int competition, int round);

// After the second leg of the competition's current round: every tie of the
// round decided, the losers out (and into the placings history), then the
// next round filled (winners of ties 1 and 2 meet, at home in leg 1 the
// first) or the final closed. `key` is the country entry of a national cup
// or the zone (1, 2) of a continental cup.
void AdvanceKnockout(World& w, int competition, int key);

// Leg 1 -> leg 2; after leg 2 the next round at leg 1.
void StepCupCounters(World& w);

// History, prizes, ranking points, titles and news of a final.
void CloseFinal(World& w, int competition, int key, int winner, int runnerUp);

// The score of a tie from the first-named club's view: "2x1-0x3", with
// ";P:4x3" after a shootout; "" before leg 1 is played, only leg 1
// ("2x1") before leg 2.
std::string TieScoreText(const Fixture& leg1, const Fixture& leg2);

// "Copa do Brasil", "Copa Argentina"...
std::string CupName(int countryCode);

// "Tabela da Copa " + the country's name.
std::string CupBracketTitle(int countryCode);

}  // namespace tornelio::competitions
