#pragma once
// Plays a game forward without screens: the automatic coach takes every
// human turn and answers every question, and the match days are played at
// once. Stops only where a game can be saved and loaded again: on a day
// prepared for its turns or its matches.
#include <functional>

#include "flow/automatic_coach.h"
#include "flow/game_session.h"

namespace tornelio {

struct PlayLimits {
  int days = -1;     // match days to play; -1: no limit
  int seasons = -1;  // seasons to finish (each one's new first day prepared); -1: no limit
};

struct PlayResult {
  int days = 0;
  int seasons = 0;
  long long matches = 0;
};

// Called after every match day; `done` in 0..1 when the limits give an end.
// Returning false stops the run at once (a soak that found a broken day).
using PlayProgress = std::function<bool(const World& w, const PlayResult& sofar, double done)>;

// Takes the session's current step as the automatic coach would (a turn,
// the match day, a screen left) and returns the step it took.
SessionStep PlayStep(World& w, GameSession& session, AutomaticCoach& coach);

PlayResult PlayHeadless(World& w, GameSession& session, AutomaticCoach& coach,
                        const PlayLimits& limits, const PlayProgress& progress = {});

}  // namespace tornelio
