/*
 * Plays a copy of the game forward with the automatic coach until the requested point is reached.
 * Reached tests one PlayTo target against the session's step, the world's phase and the number of
 * season summaries seen so far.
 */
#include "ui/common/world_copy.h"

#include "flow/headless_play.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio::ui {

namespace {

bool Reached(PlayTo to, SessionStep step, const World& w, int summaries) {
  switch (to) {
    case PlayTo::kStart:
      return true;
    case PlayTo::kFirstLeagueDay:
      return step == SessionStep::kMatchDay && w.gs.phase == kEvLeague;
    case PlayTo::kFirstLeagueResults:
      return step == SessionStep::kRoundResults && w.gs.phase == kEvLeague;
    case PlayTo::kSeasonSummary:
      return step == SessionStep::kSeasonSummary;
    case PlayTo::kSecondSeasonSummary:
      return summaries == 2;
    case PlayTo::kCupFinalResults:
      // A cup round past the final round means the final was played. A season summary also stops
      // play, in case that round is never seen.
      return (step == SessionStep::kRoundResults && w.gs.phase == kEvCup &&
              w.gs.cupRound > kCupFinalRound) ||
             step == SessionStep::kSeasonSummary;
  }
  return true;
}

}  // namespace

WorldCopy::WorldCopy(const World& w, PlayTo to)
    : world_(std::make_unique<World>(w)), session_(*world_, coach_.Decisions()) {
  if (to == PlayTo::kStart) return;
  session_.Begin(FirstScreen{});
  int summaries = 0;  // the season summaries reached so far
  for (;;) {
    // Counted before the check, so the second summary stops the loop as soon as it is reached.
    if (session_.Step() == SessionStep::kSeasonSummary) ++summaries;
    if (Reached(to, session_.Step(), *world_, summaries)) break;
    PlayStep(*world_, session_, coach_);
  }
}

}  // namespace tornelio::ui
