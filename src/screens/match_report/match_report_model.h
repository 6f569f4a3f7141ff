#pragma once
// The match report screen without its widgets: a filed match's clubs,
// score, crowd, receipts, statistics, events and starting formations.
#include <string>
#include <vector>

#include "screens/common/event_lines.h"
#include "screens/round_results/match_panel.h"
#include "world/world.h"

namespace tornelio::screens {

// The report filed for a played fixture (same date, clubs and competition);
// -1 when none is kept.
int FindFixtureReport(const World& w, int fixture);

struct ReportShirt {
  int player = 0;
  int code = 0;
  std::string name;
  int number = 0;
  std::string improvised;
};

inline constexpr int kReportLines = 12;
inline constexpr int kReportEllipsisCount = 16;

struct MatchReportView {
  std::string title;  // window title: home " x " away
  std::string names[2];
  std::string score;
  std::string stadium;
  std::string attendance;  // "12345 pagantes (G:… A:… Cd:… Cm:…)"
  std::string receipts;    // "$" + grouped amount
  std::vector<PanelStat> stats;
  std::vector<ReportLine> lines;  // at most kReportLines
  bool ellipsis = false;          // "..." follows once the events reach kReportEllipsisCount
  std::string formation[2];  // "<shad><P align=\"center\">Formação inicial: 4-4-2</p></shad>"
  std::vector<ReportShirt> starters[2];  // the goalkeeper first
};

MatchReportView BuildMatchReport(const World& w, int report);

}  // namespace tornelio::screens
