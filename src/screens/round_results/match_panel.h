#pragma once
// The match panel of the round-results screen: one filed match's crowd,
// score, both lineups with goals, cards and substitutions, and the
// statistics in per cent.
#include <string>
#include <vector>

#include "screens/common/rgb.h"
#include "world/world.h"

namespace tornelio::screens {

// Two counts as shares of 100: home = Round(home * 100 / total), away the
// rest; 50 and 50 when both are 0.
struct PercentPair {
  int home = 50;
  int away = 50;
};
PercentPair PercentSplit(int home, int away);

struct PanelStat {
  std::string name;
  int home = 0;
  int away = 0;
};

// A line of a lineup: a starter, or a substitute after the player he
// replaced.
struct PanelPlayer {
  int player = 0;
  std::string text;  // name, goals, substitution minute
  Rgb colour;        // white; yellow after a yellow card; red after a sending-off
};

struct MatchPanel {
  std::string attendance;  // "Público: 12 345"
  std::string stadium;
  std::string homeName;
  std::string awayName;
  std::string score;  // "2 x 1", with the shootout "(pên. 4 x 3)"
  std::vector<PanelPlayer> lineups[2];
  std::vector<PanelStat> stats;  // in per cent
};

MatchPanel BuildMatchPanel(const World& w, int report);

// The events filed with a report, in order.
std::vector<MatchEvent> ReportEvents(const World& w, int report);

}  // namespace tornelio::screens
