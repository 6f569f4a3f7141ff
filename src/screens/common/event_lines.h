#pragma once
// A match's events as the in-match window and the match report list them:
// one line each, on the side of its club, goal lines carrying the running
// score and the half.
#include <span>
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::screens {

struct ReportLine {
  int side = 0;  // 0 home (left), 1 away (right)
  std::string icon;
  std::string text;
  std::string colour;  // "clwhite", "clyellow", "clred" or "#DFDF00"
};

// The lines of one match's events, in order, `home` being the home club;
// events of kinds never shown give no line.
std::vector<ReportLine> EventLines(const World& w, int home, std::span<const MatchEvent> events);

}  // namespace tornelio::screens
