#pragma once
// A game played on without screens into the middle of a human club's match,
// for the screenshots and the tests of the in-match window.
#include "flow/automatic_coach.h"
#include "flow/game_session.h"

namespace tornelio::screens {

struct MatchInPlay {
  int slot = 0;  // 0: no human match was reached
  int side = 0;  // the human club's side, 1 home or 2 away
};

// Opens the runner's match day and ticks its groups until a watched one
// holds a human club's match, then `ticks` clock ticks of that group; slot
// 0 when the day closes first.
MatchInPlay TickIntoHumanMatch(const World& w, MatchDayRunner& runner, int ticks);

// Plays the session on with the automatic coach until a watched group holds
// a human club's match, then `ticks` clock ticks of that group; the session
// is left on its open match day. Gives up after `days` match days.
MatchInPlay PlayIntoHumanMatch(World& w, GameSession& session, AutomaticCoach& coach, int ticks,
                               int days = 50);

}  // namespace tornelio::screens
