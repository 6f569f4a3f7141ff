#pragma once
// The rules a world must keep between any two days, checked by the soak
// runs: a broken one names what and where, so a long run stops at the first
// day that went wrong.
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio {

// Every violation found, one line each (empty when the world is sound).
std::vector<std::string> CheckWorldInvariants(const World& w);

// After a match day: the fixtures of the day's competition dated today that
// have both clubs and are still unplayed.
std::vector<std::string> CheckDayPlayed(const World& w, int phase);

// On the last match day of a season, before its roll-over: the fixtures with
// both clubs still unplayed (the first ten, then their number).
std::vector<std::string> CheckSeasonPlayed(const World& w);

// Saves the world, loads the bytes into a fresh world and saves that again:
// "" when both saves are the same bytes, else what differs.
std::string CheckSaveRoundTrip(const World& w);

}  // namespace tornelio
