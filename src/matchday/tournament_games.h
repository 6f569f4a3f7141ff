#pragma once
// The games of the days without fixtures: a stage of the club world
// championship, or a group round or knockout stage of a national-team
// tournament. Their results go back into the competitions' own records.

#include <vector>

#include "world/world.h"

namespace tornelio {

// A game of such a day. `record` is the club world championship game
// (0-based) or the knockout row (1-based) the result belongs to; -1 for a
// group game, whose result only counts in the tables.
struct TournamentGame {
  int home;
  int away;
  int record;
};

// The club world championship and the national-team tournaments.
bool IsTournamentDay(int phase);

// Today's games of the day's competition, in record order; games with a
// side missing are left out.
std::vector<TournamentGame> TournamentGamesToday(const World& w);

// Writes a played knockout game into its record: the goals, and the winner
// where the game itself decides it (a draw with the shootout of the match).
// National-team games won outright are decided with the stage at the day's
// close.
void RecordTournamentGame(World& w, int record, const Match& m);

}  // namespace tornelio
