#pragma once
// The coaches' match records: the career rows per coach, club and season and
// the ranking points of every result.

#include <string_view>

#include "world/world.h"

namespace tornelio {

// kind: "j" game, "v" win, "d" loss, "pr" ranking points (amount), "tit"
// title. The first call of a season for a coach and club only creates the
// row, with one game. Nothing for coach -1.
void RecordCoachStat(World& w, int coach, int club, int amount, std::string_view kind);

// Credits both clubs' coaches with a finished match of competition `code`:
// the game, then the win, loss and ranking points of the result.
void RecordCoachResult(World& w, int code, int home, int away, int homeGoals, int awayGoals);

}  // namespace tornelio
