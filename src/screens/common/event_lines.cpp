/*
 * Turns a match's events into report lines in event order. A home and away goal count runs through
 * the loop, so each goal line shows the score after that goal.
 */
#include "screens/common/event_lines.h"

#include "engine/match_engine.h"
#include "matchday/event_line.h"

namespace tornelio::screens {
namespace {

bool ChangesScore(int kind) {
  return kind == kShotOnTarget || kind == kFreeKickGoal || kind == kPenaltyGoal || kind == kOwnGoal;
}

}  // namespace

std::vector<ReportLine> EventLines(const World& w, int home, std::span<const MatchEvent> events) {
  std::vector<ReportLine> lines;
  int goals[2] = {0, 0};
  for (const MatchEvent& e : events) {
    const std::string icon(EventIcon(e));
    // An event with an empty icon is skipped, so it neither gets a line nor changes the score.
    if (icon.empty()) continue;
    // Any club other than `home` is put on the away side, 1.
    const int side = e.club == home ? 0 : 1;
    std::string text;
    if (ChangesScore(e.kind)) {
      // An own goal counts for the other side.
      ++goals[e.kind == kOwnGoal ? 1 - side : side];
      // Goal lines read score, text, minute and half, such as "2x1 - <text> - 67' - 2º"; the half
      // comes from comparing the tick with kSecondHalfTick.
      text = std::to_string(goals[0]) + "x" + std::to_string(goals[1]) + " - " + EventText(w, e) +
             " - " + std::to_string(MinuteOf(e.tick)) + "' - " +
             (e.tick < kSecondHalfTick ? "1º" : "2º");
    } else {
      text = EventText(w, e) + " " + std::to_string(MinuteOf(e.tick)) + "'";
    }
    lines.push_back({side, icon, text, std::string(EventColour(e))});
  }
  return lines;
}

}  // namespace tornelio::screens
