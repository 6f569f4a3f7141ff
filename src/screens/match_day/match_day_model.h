#pragma once
// The match-day screen without its widgets: one panel per match of the
// watched group (names, score, attendance, the latest event line and icon),
// how the panels are grouped on the screen, the group's title, the clock's
// labels, and what the keys do.
#include <string>
#include <string_view>
#include <vector>

#include "matchday/runner.h"
#include "screens/common/rgb.h"
#include "world/world.h"

namespace tornelio::screens {

struct MatchDayPanel {
  int slot = 0;
  int home = -1;
  int away = -1;
  std::string homeName;
  std::string awayName;
  int goals[2] = {0, 0};
  std::string attendance;  // "Público: 12.345"
  std::string line;        // the latest event's text and minute
  Rgb lineColour = kWhite;
  bool lineBold = false;
  std::string icon;       // its icon ("i_gol", …), empty when none
  std::string penalties;  // "Pênaltis: 4x3" after a shootout
  bool human = false;     // a human club plays
};

// A block of panels on the screen: a division of a league day, or the whole
// group on other days.
struct PanelSection {
  std::string heading;      // "1ª divisão", … ; empty outside league days
  int division = 0;         // league days: 1..4
  std::vector<int> panels;  // indices into Panels()
};

// "[ ver 2ª divisão ]" … on league days with divisions of 20.
struct DivisionLink {
  int division = 0;
  std::string text;
  bool shown = false;  // the division on screen: not underlined
};

enum class MatchDayLayout {
  kSingle,         // every panel together
  kAllDivisions,   // divisions of 10: the four divisions at once
  kFirstAndLower,  // divisions of 20: the first division and one lower division
};

class MatchDayModel {
 public:
  explicit MatchDayModel(const World& w) : w_(w) {}

  // The runner has set up a watched group: its panels, title and layout,
  // the clock back to "1º tempo".
  void StartGroup(const MatchDayRunner& runner);
  // One clock event: labels, minute, progress, event lines and scores.
  void Apply(const ClockUpdate& update);
  // Events recorded between two clock events (a substitution made in the
  // in-match window) show on their match's line.
  void ShowNewEvents();
  // The group's shootouts, once EndOfGroup has settled them.
  void ShowShootouts(const GroupEnd& end);

  const std::vector<MatchDayPanel>& Panels() const { return panels_; }
  // The panels that changed since the last call, cleared by taking them.
  std::vector<int> TakeChanged();

  MatchDayLayout Layout() const { return layout_; }
  std::vector<PanelSection> Sections() const;
  std::vector<DivisionLink> Links() const;
  int LowerDivision() const { return lowerDivision_; }
  void ShowLowerDivision(int division);

  const std::string& Title() const { return title_; }
  const std::string& Period() const { return period_; }
  std::string MinuteText() const;             // "23'", empty before kick-off
  int Progress() const { return progress_; }  // the half's minute, 0..45
  bool PenaltiesShown() const { return !shootoutLabel_.empty(); }
  const std::string& ShootoutLabel() const { return shootoutLabel_; }

  // The tick interval of the group in milliseconds.
  int Interval() const;
  // The speed setting (an index of the speed list) that F1..F6 choose;
  // -1 for any other key number.
  static int SpeedIndexOfKey(int functionKey);
  // Enter or Space: the window of the first human match, for the away club
  // when only the away club is human; slot 0 when no human plays.
  InMatchWindowRequest WindowForKeys() const;

  static constexpr int kHalfMinutes = 45;

 private:
  MatchDayPanel PanelOf(int slot) const;
  int PanelOfSlot(int slot) const { return slot - 1; }
  void MarkChanged(int panel);
  void ShowLine(int eventIndex, std::string_view icon);
  void UpdateScores();

  const World& w_;
  std::vector<MatchDayPanel> panels_;
  std::vector<int> divisions_;  // by panel: the home club's division on league days
  std::vector<char> changed_;
  MatchDayLayout layout_ = MatchDayLayout::kSingle;
  int divisionCount_ = 1;
  int lowerDivision_ = 2;
  bool humanPlays_ = false;
  std::string title_;
  std::string period_;
  std::string shootoutLabel_;
  int minute_ = 0;
  int progress_ = 0;
  std::size_t eventsSeen_ = 0;
};

}  // namespace tornelio::screens
