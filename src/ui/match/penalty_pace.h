#pragma once
// How long the penalty screens hold each stage, in milliseconds. Tests and
// screenshots use Instant() so the screens run through at once.

namespace tornelio::ui {

struct PenaltyPace {
  int takeStageMs = 2500;     // each narrated stage of a penalty the human takes
  int faceStageMs = 2000;     // each stage of a penalty the human's keeper faces
  int shootoutKickMs = 1500;  // each shootout kick
  int shootoutEndMs = 3000;   // the winner's text before the screen closes

  static constexpr PenaltyPace Instant() { return {0, 0, 0, 0}; }
};

// Keeps the screens live for `ms` (events handled, timers run), then returns;
// with 0 only the pending events are handled.
void WaitFor(int ms);

}  // namespace tornelio::ui
