#pragma once
// Player grades of a match and the small per-round development of strength.

#include <span>
#include <vector>

#include "world/world.h"

namespace tornelio {

// The default position code of a player class: G 1, L 2, Z 7, M 15, A 23.
int DefaultPositionCode(int positionClass);

// What a player did in the match of a slot, from the day's events.
struct PlayerMatchSummary {
  int goals = 0;
  int ownGoals = 0;
  int missedPenalties = 0;
  int yellowCards = 0;
  int redCards = 0;
  int ticksPlayed = 182;
};

PlayerMatchSummary SummarizePlayer(std::span<const MatchEvent> matchEvents, int player);

// The day's events of slots 1..matchCount grouped by slot, each in the
// day's order; element 0 stays empty. Filing a match reads its events once
// per player, so they are sorted out once.
std::vector<std::vector<MatchEvent>> EventsBySlot(const World& w, int matchCount);

// The grade 0..10 of the player for the match of the slot (0 = not graded).
// `club` is his club in the match; `code` -1 stands for his class's default;
// `matchEvents` are the events of that match.
float MatchGrade(World& w, int player, int slot, int club, int code,
                 std::span<const MatchEvent> matchEvents);

// One round of development for a player up to 31 / older than 31.
void DevelopYoung(World& w, int player);
void DevelopOld(World& w, int player);

// One round for every player of the clubs: the old ones decline, the others
// grow. `leagueOnly` keeps to clubs of a national division (after a league
// round); otherwise every league club (after a state-championship day).
void DevelopPlayers(World& w, bool leagueOnly);

}  // namespace tornelio
