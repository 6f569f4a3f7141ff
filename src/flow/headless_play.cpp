/*
 * Drives a GameSession with the automatic coach one step at a time, with no screens. PlayStep
 * reads the session's current step, makes the one call that leaves it, and returns the step it
 * took. PlayHeadless loops over PlayStep, counting match days and finished seasons, until a limit
 * is reached or the progress callback returns false. Notices are taken and dropped before every
 * step. Done turns whichever limit is set into the fraction passed to the callback.
 */
#include "flow/headless_play.h"

namespace tornelio {
namespace {

// A negative limit means no limit, so with the default of -1 this is always false.
bool ReachedDays(const PlayLimits& limits, const PlayResult& r) {
  return limits.days >= 0 && r.days >= limits.days;
}

bool ReachedSeasons(const PlayLimits& limits, const PlayResult& r) {
  return limits.seasons >= 0 && r.seasons >= limits.seasons;
}

// The share of the run done, from whichever limit is set.
double Done(const World& w, const PlayLimits& limits, const PlayResult& r) {
  // The day limit wins when both are set; for example, 3 of 10 days gives 0.3. With only a season
  // limit of 2, one season finished and currentDay at half of kCalendarDays gives (1 + 0.5) / 2 =
  // 0.75. With neither limit above zero the result is 0.
  if (limits.days > 0) return static_cast<double>(r.days) / limits.days;
  if (limits.seasons > 0) {
    const double inSeason = static_cast<double>(w.gs.currentDay) / kCalendarDays;
    return (r.seasons + inSeason) / limits.seasons;
  }
  return 0.0;
}

}  // namespace

SessionStep PlayStep(World& w, GameSession& session, AutomaticCoach& coach) {
  const SessionStep step = session.Step();
  switch (step) {
    case SessionStep::kMainScreen:
      // The turn start runs before the coach plays, so its questions are answered first. The
      // national-team screen has no turn start call.
      session.RunTurnStart();
      coach.PlayTurn(session, w, w.gs.humanClub);
      session.EndTurn();
      break;
    case SessionStep::kNtScreen:
      coach.PlayTurn(session, w, w.gs.ntCurrentHumanTeam);
      session.EndTurn();
      break;
    case SessionStep::kMatchDay:
      session.PlayMatchDay();
      break;
    case SessionStep::kRoundResults:
      session.Continue();
      break;
    case SessionStep::kSeasonSummary:
      session.StartSeason();
      break;
  }
  return step;
}

PlayResult PlayHeadless(World& w, GameSession& session, AutomaticCoach& coach,
                        const PlayLimits& limits, const PlayProgress& progress) {
  PlayResult result;
  // A zero limit returns an empty result before any step is played.
  if (limits.days == 0 || limits.seasons == 0) return result;
  while (true) {
    session.TakeNotices();  // nobody reads them; the caller saves at the end
    switch (PlayStep(w, session, coach)) {
      case SessionStep::kMatchDay:
        ++result.days;
        result.matches = session.MatchesPlayed();
        // A false from the callback returns right after the match day.
        if (progress && !progress(w, result, Done(w, limits, result))) return result;
        break;
      case SessionStep::kRoundResults:
        // If Continue moved the session on to the season summary, this case does not stop the run.
        // The summary case checks both limits after StartSeason has prepared the new season's
        // first day.
        if (session.Step() != SessionStep::kSeasonSummary && ReachedDays(limits, result))
          return result;
        break;
      case SessionStep::kSeasonSummary:
        ++result.seasons;
        // The day limit is checked here as well, because the kRoundResults case skipped it when
        // the season ended.
        if (ReachedSeasons(limits, result) || ReachedDays(limits, result)) return result;
        break;
      default:
        break;
    }
  }
}

}  // namespace tornelio
