/*
 * Lays out the three narrated stages in order (setup, run-up, outcome), with a sound on the last
 * one only.
 */
#include "screens/penalties/penalty_stages.h"

namespace tornelio::screens {

std::vector<PenaltyStage> PenaltyStages(const PenaltyNarration& narration) {
  return {{PenaltyScreenHtml(narration.setup), {}},
          {PenaltyScreenHtml(narration.runUp), {}},
          {PenaltyScreenHtml(narration.outcome), narration.sound}};
}

}  // namespace tornelio::screens
