#pragma once
// The main screen's next-match label: whom the club meets today, in which
// competition, where and at which stage.

#include <string>

#include "world/world.h"

namespace tornelio {

// Three lines joined by "\n" (UTF-8): the opponent (with his table position
// where the competition has one), the competition, the venue and round.
// Empty when the club has no match today.
std::string NextMatchText(const World& w, int club);

// The club the club meets today, -1 when it has no match.
int NextOpponent(const World& w, int club);

}  // namespace tornelio
