/*
 * Turns the day's match events into what the match-day screen shows. ShowEvent builds a line from
 * ShownEventParts, which joins EventText, the shown minute and EventColour. It then adds
 * EventIcon, a goal sound and whether a human club's player was sent off. MinuteOf and MatchMinute
 * turn the engine's half-minute ticks into clock minutes.
 */
#include "matchday/event_line.h"

#include <fmt/format.h>

#include "engine/match_engine.h"
#include "world/money.h"

namespace tornelio {

namespace {

std::string NameOf(const World& w, int player) {
  // Index 0 and out-of-range indices give an empty name, so a substitution with such a player
  // shows as "() name".
  if (player <= 0 || player >= static_cast<int>(w.players.size())) return {};
  return w.players[player].nome.utf8();
}

std::string_view Suffix(int kind) {
  switch (kind) {
    case kOwnGoal:
      return " (contra)";
    case kFreeKickGoal:
      return " (de falta)";
    case kPenaltyGoal:
      return " (de penalti)";
    case kPenaltyMissed:
      return " (perdeu penalti)";
    default:
      return "";
  }
}

bool IsGoal(int kind) {
  // Only these three kinds count as goals for the sound.
  return kind == kShotOnTarget || kind == kOwnGoal || kind == kFreeKickGoal;
}

bool IsHuman(const World& w, int club) {
  return club >= 0 && club < static_cast<int>(w.clubs.size()) && w.clubs[club].humano;
}

// The sound of a goal: "gol" for a human club's goal, "goladv" for one
// against a human club.
std::string_view GoalSound(const World& w, const MatchEvent& e) {
  if (!IsGoal(e.kind)) return "";
  const Match& m = w.jogos[e.match];
  const int opponent = e.club == m.mandante ? m.visitante : m.mandante;
  // The scoring club is checked first, so when both clubs are human a goal plays "gol".
  if (IsHuman(w, e.club)) return "gol";
  if (IsHuman(w, opponent)) return "goladv";
  return "";
}

bool IsSendOff(const MatchEvent& e) {
  return e.kind == kCardShown && (e.value == kRedCard || e.value == kSecondYellow);
}

}  // namespace

// Ticks count half-minutes; the first tick of a half would round to minute
// 0, which a clock never shows, so it is minute 1.
int MinuteOf(int tick) {
  // E.g. tick 10 gives minute 5; tick 93, the first of the second half, becomes 1 within the half,
  // and MatchMinute adds 45 for 46.
  const int ofHalf = tick < kSecondHalfTick ? tick : tick - (kSecondHalfTick - 1);
  return ofHalf == 1 ? 1 : static_cast<int>(Round(ofHalf / 2.0));
}

int MatchMinute(int tick) {
  return MinuteOf(tick) + (tick >= kSecondHalfTick ? 45 : 0);
}

std::string EventText(const World& w, const MatchEvent& e) {
  if (e.kind == kSubstitution || e.kind == kInjurySubstitution) {
    return "(" + NameOf(w, e.player) + ") " + NameOf(w, e.value);
  }
  return NameOf(w, e.player) + std::string(Suffix(e.kind));
}

std::string_view EventColour(const MatchEvent& e) {
  switch (e.kind) {
    case kShotOnTarget:
    case kFreeKickGoal:
    case kPenaltyGoal:
    case kSubstitution:
      return "clwhite";
    case kCardShown:
      return e.value == kYellowCard ? "clyellow" : "clred";
    case kInjury:
    case kInjurySubstitution:
      return "clred";
    default:
      // Own goals, missed penalties and any other kind take this colour.
      return "#DFDF00";
  }
}

std::string_view EventIcon(const MatchEvent& e) {
  switch (e.kind) {
    case kShotOnTarget:
    case kFreeKickGoal:
    case kPenaltyGoal:
      return "i_gol";
    case kOwnGoal:
    case kPenaltyMissed:
      return "i_golv";
    case kCardShown:
      // A card that is neither yellow nor red gets the combined icon.
      return e.value == kYellowCard ? "i_ca" : (e.value == kRedCard ? "i_cv" : "i_cacv");
    case kInjury:
      return "i_ct";
    case kSubstitution:
    case kInjurySubstitution:
      return "i_sub";
    default:
      return "";
  }
}

EventLineParts ShownEventParts(const World& w, int eventIndex, bool bold) {
  const MatchEvent& e = w.matchEvents[eventIndex];
  // The line shows the minute within the half, not MatchMinute.
  return {fmt::format("{} {}'", EventText(w, e), MinuteOf(e.tick)), EventColour(e),
          bold && e.club == w.jogos[e.match].mandante};
}

EventLine ShowEvent(const World& w, int eventIndex, bool bold, bool sounds) {
  const MatchEvent& e = w.matchEvents[eventIndex];
  const EventLineParts parts = ShownEventParts(w, eventIndex, bold);
  EventLine line;
  line.slot = e.match;
  line.event = eventIndex;
  line.html =
      fmt::format("<FONT color=\"{}\" size=\"11\" face=\"Arial\"><shad>{}{}{}</shad></font>",
                  parts.colour, parts.bold ? "<b>" : "", parts.text, parts.bold ? "</b>" : "");
  line.icon = EventIcon(e);
  if (sounds) line.sound = GoalSound(w, e);
  // Set only for a red card or a second yellow to a human club's player.
  line.humanSendOff = IsSendOff(e) && IsHuman(w, e.club);
  return line;
}

}  // namespace tornelio
