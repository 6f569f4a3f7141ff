/*
 * PlayIntoHumanMatch steps the session with the automatic coach, counting only match days. On each
 * one it hands the runner to TickIntoHumanMatch, which ticks group after group until a watched
 * group holds a human match.
 */
#include "screens/in_match/match_in_play.h"

#include "engine/match_engine.h"
#include "flow/headless_play.h"

namespace tornelio::screens {
namespace {

MatchInPlay HumanSide(const World& w, int slot) {
  const Match& m = w.jogos[slot];
  // Takes the home side when the home club is human, else the away side.
  return {slot, w.clubs[m.mandante].humano ? kHomeSide : kAwaySide};
}

}  // namespace

MatchInPlay TickIntoHumanMatch(const World& w, MatchDayRunner& runner, int ticks) {
  runner.OpenMatchDay();
  while (!runner.DayClosed()) {
    if (runner.GroupWatched() && !runner.HumanMatches().empty()) {
      for (int i = 0; i < ticks; ++i)
        runner.ClockTick();
      return HumanSide(w, runner.HumanMatches().front());
    }
    // A group that is not watched, or has no human match, is ticked through and ended before the
    // next one is looked at.
    if (runner.ClockTick().groupEnded) runner.EndOfGroup();
  }
  return {};
}

MatchInPlay PlayIntoHumanMatch(World& w, GameSession& session, AutomaticCoach& coach, int ticks,
                               int days) {
  while (days > 0) {
    session.TakeNotices();
    if (session.Step() != SessionStep::kMatchDay) {
      PlayStep(w, session, coach);
      continue;
    }
    --days;
    const MatchInPlay match = TickIntoHumanMatch(w, session.Runner(), ticks);
    // Slot 0 means that day had no human match, so the day is finished and the search goes on.
    if (match.slot > 0) return match;
    session.FinishMatchDay();
  }
  return {};
}

}  // namespace tornelio::screens
