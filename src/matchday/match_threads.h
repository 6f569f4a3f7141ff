#pragma once
// The threads that play the matches of a background group side by side. A
// process-wide setting: how many threads run changes nothing in the game,
// only how long a day takes.

#include <functional>

namespace tornelio {

// The number of match threads; 0 or less means one per core of the machine.
void SetMatchThreads(int count);
int MatchThreads();

// Calls fn(1) .. fn(count), spread over the match threads, the calling
// thread included; returns when every call is done, rethrowing the first
// exception one of them threw. Calls must not touch what another touches.
void ForEachMatch(int count, const std::function<void(int)>& fn);

}  // namespace tornelio
