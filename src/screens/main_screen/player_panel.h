#pragma once
// The player panel beside the squad grid: the selected player's figures,
// contract and availability.

#include <string>
#include <vector>

#include "screens/main_screen/season_tallies.h"
#include "world/world.h"

namespace tornelio::screens {

struct PanelLine {
  std::string label;  // "Força:"; empty for a line of text alone
  std::string value;
};

struct PlayerPanel {
  std::string title;     // "10 - Nome" (the number from 1 on)
  std::string position;  // the position letter, indented after the title
  std::vector<PanelLine> lines;
  std::string status;  // in bold: suspension or injury; empty when fit
  int country = -1;    // the nationality flag
};

PlayerPanel PlayerPanelOf(const World& w, int player, const SeasonTallies& tallies);

}  // namespace tornelio::screens
