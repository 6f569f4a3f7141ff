#pragma once
// The competition operations a match day hands its results to. Each body
// here does the part the match day relies on now; the competitions fill in
// the rest (tie-breaks and ranking, eliminations and the next round's
// fixtures, finals and prizes, group and stage progress, history).

#include "world/world.h"

namespace tornelio {

// Decides a two-legged tie from A's goals in leg 1 (A at home), B's goals in
// leg 1, B's goals in leg 2 (B at home) and A's goals in leg 2: 1 when A goes
// through, 2 when B does, 0 when a penalty shootout must decide.
int DecideTie(int a1, int b1, int b2, int a2);

// The result of the slot into its competition's table: points, games, wins,
// losses and goals of both clubs for the day's competition code, and each
// club's last result. Ranking the table is left to the competitions.
void ApplyTableResult(World& w, int slot);

// The result into the coach's record of the season with the club.
void RecordCoachResult(World& w, int club, int goalsFor, int goalsAgainst);

// True on a day that closes knockout ties: national cup leg 2, continental
// knockout round (round counter above 3) leg 2, super cup leg 2.
bool ClosesKnockoutTies(const World& w);

// The leg-1 fixture of the tie whose leg 2 is `fixture`, -1 when none.
int FirstLegOf(const World& w, int fixture);

// After the ties of a round are decided (shootout scores already in the
// leg-1 fixtures): eliminations and the next round. Left to the
// competitions: this body only clears the knocked-out club's cup flag.
void AdvanceKnockout(World& w, int phase, int key);

// End-of-day counters of each competition.
void StepLeagueRound(World& w);  // leagueRound + 1, turn 1 -> 2
void StepCupCounters(World& w);  // leg 1 -> 2; after leg 2 round + 1
void StepContinentalCounters(World& w, int phase);
void StepStateRound(World& w);  // after the last state of the day
void StepClubWorldCup(World& w);
void StepNationalTeamTournament(World& w, int phase);
void StepSuperCup(World& w);

}  // namespace tornelio
