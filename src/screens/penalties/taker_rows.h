#pragma once
// The player lists of the penalty screens: who may come on for an injured
// player, and who may take a penalty or a shootout kick.
#include <span>
#include <string>
#include <vector>

#include "engine/match_decisions.h"
#include "world/world.h"

namespace tornelio::screens {

// A line of a penalty screen's list of players.
struct TakerRow {
  int player = 0;
  std::string position;      // letter: "G", "L", "Z", "M", "A"
  std::string positionName;  // "Goleiro", "Lateral", ...
  std::string name;
  int forca = 0;
  std::string energia;          // "87%"
  std::string characteristics;  // both abbreviations joined by "/"
  bool star = false;
};

TakerRow TakerRowOf(const World& w, int player);

// The rows of `players`, in their order.
std::vector<TakerRow> TakerRows(const World& w, std::span<const int> players);

// The injury-replacement screen: the request's texts and candidates as rows;
// with no candidate the side has no substitution left and the button closes.
struct ReplacementView {
  std::string title;
  std::string prompt;
  std::vector<TakerRow> rows;  // columns "Jogador", "P", "F", "Energia"
  std::string button;          // "Substituir", or "Fechar" with no row
};

ReplacementView BuildReplacementView(const World& w, const InjuryReplacementRequest& request);

}  // namespace tornelio::screens
