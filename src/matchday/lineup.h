#pragma once
// Lineups of a match day: the ten formations and the bench pattern, the
// automatic choice of players shared by the computer clubs and the lineup
// screen, the computer's tactics and the preparation of a day's lineups.

#include <array>
#include <string_view>
#include <vector>

#include "world/player_tables.h"
#include "world/world.h"

namespace tornelio {

inline constexpr int kFormationCount = 10;

// codes[0] goes to slot 11 (the goalkeeper's), codes[1..10] to slots 1..10.
struct Formation {
  std::string_view name;
  std::array<int32, kLineupSlots> codes;
};

// Formation n (1..10) is kFormations[n - 1].
extern const std::array<Formation, kFormationCount> kFormations;

// Position classes of the seven bench places: G, L, Z, M, M, A, A.
extern const std::array<int, kBenchPlaces> kBenchPattern;

// What the picks look at in a candidate, read once from his record.
struct CandidateTraits {
  int lado;
  int funcaojog;
  bool used;
};

// The players a lineup is chosen from, best first, each taken at most once.
// Built for every club on every match day, so it keeps to three vectors.
struct LineupCandidates {
  std::vector<int> players;
  std::vector<CandidateTraits> traits;  // same order as players
  // Indices into `players` grouped by position class, each group in order:
  // class c is byClass[classStart[c]] .. byClass[classStart[c + 1] - 1], so
  // a pick reads only the class it asks for.
  std::vector<int> byClass;
  std::array<int, kPositionCount + 1> classStart{};
};

// The players as candidates, in the order given.
LineupCandidates CandidatesInOrder(const World& w, std::vector<int> players);

// A player's worth for the automatic choice: h + Round(h * energia / 100)
// with h = Round(forca / 2).
int CandidateValue(const Player& player);

// Sorts the players by value, highest first, equal values by energy.
LineupCandidates SortCandidates(const World& w, std::vector<int> players);

// The first unused candidate of the class (then of the extra classes of the
// code) whose side and role fit, marked used; -1 when none. `column` -1
// accepts any side, `role` -1 any role; `code` -1 stands for a bench place.
int PickForPosition(LineupCandidates& candidates, int positionClass, int column, int role,
                    int code);

// Formation number 1..10 of a draw r = Random(100).
int FormationOfDraw(int r);

// True when the player may play today's match of the competition code:
// no third yellow card, no suspension, not injured beyond today.
bool AvailableToday(const World& w, int player, int phase);

// Appends a lineup for a computer club, links it to the club, fills it with
// the best available players in a random formation and rates it. Returns
// the MatchLineups index.
int BuildComputerLineup(World& w, int club);

// Draws the club's style, marking and attack focus.
void RandomTactics(World& w, int club);

// The computer clubs that play on a day of the competition code.
std::vector<int> ComputerClubsPlayingToday(const World& w, int phase);

// Before a match day: lineups and tactics of the computer clubs that play,
// strengths and ages clamped, the next-match flag cleared, then suspensions
// and yellow cards served.
void PrepareDayLineups(World& w, int phase);

}  // namespace tornelio
