#pragma once
// The Brazilian state championships: the season's set-up, the counters, the
// days' rankings, the two-legged final, the champions and the fourth
// division formed from the state tables.

#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::competitions {

// The season's set-up of every played state: the exchange between levels,
// the groups shuffled, the flags and levels of the clubs set again.
void PrepareStates(World& w);

// After a state day: round + 1; after round 5 of turn 1, turn 2 round 1.
void StepStateCounters(World& w);

// After a state day (not after the final's second leg): every level ranked;
// when the group stage is over, the placings recorded, the finals appended
// and, with the regional fourth level, the StateRanking rows built.
void CloseStateDay(World& w);

// Copies the goals of every played final leg into the states' final fields
// (the level-1 winner's goals and the runner-up's per leg).
void RecordStateFinals(World& w);

// The champion of a final: more legs won, then more goals, then the
// level-1 winner. Goals are the winner's and the runner-up's per leg.
int StateFinalChampion(const State& s);

// One line of the state champions' screen.
struct StateChampionLine {
  std::string state;
  std::string champion;
  std::string runnerUp;
  std::string topScorer;  // "Nome (Clube) - 5 gols", "" when nobody scored
};

// "Campeões Estaduais " + the year of the season.
std::string StateChampionsTitle(const GameState& gs);

// Titles, prizes, ranking points and news of every played state, then the
// fourth division from the StateRanking (with the regional fourth level).
// Returns the champions' list.
std::vector<StateChampionLine> CloseStateChampionships(World& w);

// Brazil's fourth division from the StateRanking rows; false (and nothing
// changed but the rows dropped) when fewer than 20 clubs qualify.
bool FormFourthDivisionFromStates(World& w);

}  // namespace tornelio::competitions
