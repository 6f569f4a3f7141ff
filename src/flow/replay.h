#pragma once
// Plays a recording back: the world, loaded from the saved game the
// recording starts from, goes through the same steps, commands and answers,
// and is compared with the recorded hashes after every match day and at the
// end.

#include <string>
#include <string_view>

#include "world/world.h"

namespace tornelio {

struct ReplayOutcome {
  bool ok = false;
  std::string message;  // the first damage or divergence, or what was checked
  int days = 0;         // match days checked
  bool endChecked = false;
};

ReplayOutcome ReplayRecording(World& w, std::string_view recording);

}  // namespace tornelio
