#pragma once
// The narrated stages of a penalty screen, each shown for a while: the taker
// places the ball, the kick, the outcome with its sound.
#include <string>
#include <vector>

#include "engine/penalties.h"

namespace tornelio::screens {

struct PenaltyStage {
  std::string html;   // as the penalty screens show it
  std::string sound;  // played when the stage is shown; empty for none
};

std::vector<PenaltyStage> PenaltyStages(const PenaltyNarration& narration);

}  // namespace tornelio::screens
