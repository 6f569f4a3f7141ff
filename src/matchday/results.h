#pragma once
// What a played match leaves in the world: the crowd and gate receipts set
// at kick-off, then the fixture, standings, money, head-to-head history,
// reports, player records and energy recovery once the group is over.

#include <array>
#include <span>

#include "world/world.h"

namespace tornelio {

// The attendance of the four sectors G, A, Cd, Cm of the match in slot
// `slot`, by the rules of the day's competition code (gs.phase).
std::array<int32, 4> ComputeCrowd(World& w, int slot);

// Stores the crowd of the slot in `setores`, `publico` and `renda`.
void SetCrowd(World& w, int slot);

// After a group: applies slots 1..matchCount in order. The reports are
// filed by FileReports once the group's ties are settled, so that a report
// carries its penalty shootout.
void ApplyMatchResults(World& w, int matchCount);

// Appends the reports, report events and grade records of slots
// 1..matchCount, crediting a game to every player filed. `group` is the
// group cursor of the day (the state index on state days).
void FileReports(World& w, int matchCount, int group);

// The report's round number of the day's competition (second turns counted
// on from the first).
int ReportRound(const World& w);

// The energy a player regains after a match day of his club.
void RecoverEnergy(World& w, int player);

// The statistics as shown after the match, adjusted in place: a side
// without a shot gets one; the loser's possession ticks are cut to 90 % and
// those of a club playing "Contra-ataque (retranca)" to 70 %.
void AdjustShownStatistics(const World& w, Match& m);

// Card mark of a player in a match: 3 second yellow, 2 red, 1 yellow, 0 none.
// `matchEvents` are the events of that match.
int CardMark(std::span<const MatchEvent> matchEvents, int player);

// Injuries of a player in a match (events of kind 18).
int InjuryCount(std::span<const MatchEvent> matchEvents, int player);

}  // namespace tornelio
