#pragma once
// The fixtures of a season: round-robin tables, the league, state and
// continental group matches and the empty knockout brackets, dated by the
// calendar, and the look-ups of the match day.

#include "world/world.h"

namespace tornelio {

// Positions 1..n of a group's club list.
struct Pairing {
  int home;
  int away;
};

// Match m (1..n/2) of round r (1..n-1) of the Berger table for n clubs
// (6, 10 or 20).
Pairing BergerPairing(int n, int round, int match);

// Match m (1..2) of round r (1..3) of the 4-club table.
Pairing FourClubPairing(int round, int match);

// Whether a country's national cup has 32 clubs (and so a round 1).
bool CupHasFirstRound(const GameState& gs, const CountryLeague& league);

// Appends one dated fixture and returns its index.
int AppendFixture(World& w, int home, int away, int round, Date date, int tieNumber, int turn,
                  int key, int competition);

// Double round robin of every division of the entry, on the league dates.
void GenerateLeagueFixtures(World& w, int countryLeague);

// Empty two-legged cup bracket of the entry, ties numbered from 31 down.
void GenerateCupFixtures(World& w, int countryLeague);

// Double round robin of every level of one state, on the state dates.
void GenerateStateChampionship(World& w, int state);

// The state championships of every played state, in state order.
void GenerateStateFixtures(World& w);

// Both zones of a continental cup (kEvCont1 or kEvCont2): the group matches
// from the groups in GameState, then the empty knockout brackets.
void GenerateContinentalFixtures(World& w, int competition);

// Double round robin of a 20-club division held in the fourth division's
// slots of the entry, on the league dates.
void GenerateLateDivision(World& w, int countryLeague);

// One competition: 1 league and 2 cup (key = country entry), 3 state (key =
// state), 4 and 6 continental (key ignored).
void GenerateFixtures(World& w, int competition, int key);

// The leagues of every entry, then the state championships when played,
// then the cup brackets when the cup is played.
void GenerateDomesticFixtures(World& w);

// The first fixture with that key, competition and round; -1 when none.
int FindFixture(const World& w, int key, int competition, int round);

// The first fixture in which the club plays on the date; -1 when none.
int FixtureOf(const World& w, int club, Date date);

}  // namespace tornelio
