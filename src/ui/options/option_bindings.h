#pragma once
// Which GameState field each list and check box of the options screen shows
// and changes, and the list index or flag written to the settings file.

#include <string_view>

#include "world/records/game_state.h"

namespace tornelio::ui {

struct ListBinding {
  std::string_view key;
  int (*index)(const GameState&);  // -1: no item selected
  void (*choose)(GameState&, int index);
};

struct CheckBinding {
  std::string_view key;
  byte GameState::*flag;
};

// The binding of an option list or check box key; nullptr when unknown.
const ListBinding* FindListBinding(std::string_view key);
const CheckBinding* FindCheckBinding(std::string_view key);

}  // namespace tornelio::ui
