#pragma once
// A player's shirt on a pitch or bench drawing: name, number, energy, the
// hint with strength and characteristics, and the out-of-position mark.
#include <string>

#include "world/world.h"

namespace tornelio::screens {

// One shirt; an empty shirt has player 0 and no texts.
struct Shirt {
  int player = 0;
  int code = 0;  // position code of a pitch shirt, 0 on the bench
  std::string name;
  int number = 0;
  std::string energy;      // "87%"
  std::string improvised;  // the out-of-position mark, in kImprovisedColour
  std::string tooltip;     // "Energia:87% Força:70 Arm/Pas"
  bool offPitch = false;   // sent off or injured: his slot waits for a substitute
};

inline constexpr const char* kOffPitchMark = "fora de campo";

// The shirt of `player` (0 or less: an empty one) standing at `code` (0 on
// the bench, where nobody is out of position).
Shirt MakeShirt(const World& w, int player, int code);

// The two characteristics' abbreviations joined by "/": "Arm/Pas".
std::string CharacteristicsText(const Player& p);

}  // namespace tornelio::screens
