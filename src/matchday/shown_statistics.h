#pragma once
// The statistics of a match as the screens show them, during the match and
// in its filed report.

#include <array>

#include "world/world.h"

namespace tornelio {

// The possession ticks as shown, by side (0 home, 1 away): the side behind
// in goals is cut to 90 %, then a side playing "Contra-ataque (retranca)"
// to 70 %, each step rounded.
std::array<int32, 2> ShownPossession(const World& w, const Match& m);

// One side's (0 home, 1 away) counts as a report files them, the
// possession ticks as they stand.
ReportStats StatsOf(const Match& m, int side);

}  // namespace tornelio
