#pragma once
// A human club's team morale (`moraltime` 1 "Ruim", 2 "Boa", 3 "Excelente"):
// set each turn from the players' morale, shaken by a heavy defeat and
// restored by the recovery countdown `recuperamoraltime`.

#include <string>

#include "club/squad_events.h"
#include "world/world.h"

namespace tornelio {

inline constexpr int kMoraleBad = 1;
inline constexpr int kMoraleGood = 2;
inline constexpr int kMoraleExcellent = 3;

// The team morale the players' morale counts give, before any shock.
int TeamMoraleFromCounts(const MoraleCounts& counts);

// Once per turn of the human club, after SquadMoodEvents counted its
// players: the morale from the counts, the heavy-defeat shock (which it
// clears) and the recovery countdown.
void UpdateTeamMorale(World& w, int club, const MoraleCounts& counts);

// Severity 0..4 of a heavy defeat (0 none): beaten at home by 4, 5, 6, 7 or
// more goals gives 1..4; away by 5, 6, 7 or more gives 1..3.
int HeavyDefeatSeverity(bool atHome, int goalsFor, int goalsAgainst);

// The severity kept for the club's next turn (0 none).
int PendingHeavyDefeat(const World& w, int club);

// After a match: a human club beaten heavily keeps the severity for its next
// turn and gets the fans' complaint. The winner is never touched.
void RecordHeavyDefeat(World& w, const Match& match);

// "Moral do time: Ruim", "Moral do time: Boa" or "Moral do time: Excelente".
std::string TeamMoraleHint(int moraltime);

}  // namespace tornelio
