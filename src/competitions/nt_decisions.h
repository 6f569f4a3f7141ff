#pragma once
// The national-team questions put to a human coach: which national team he
// takes for the tournament and whom he calls up. The screens answer them
// for a person; AutomaticNtDecisions answers for headless play.
#include <vector>

#include "world/world.h"

namespace tornelio {

class NtDecisions {
 public:
  virtual ~NtDecisions() = default;
  // The invitation screen: one of `candidates` (national-team club indices,
  // the disabled ones already left out). The screen can only be left with a
  // choice, so the answer is always one of them.
  virtual int ChooseNationalTeam(const World& w, int coach, const std::vector<int>& candidates) = 0;
  // The call-up search screen for a human-coached national team: the players
  // chosen with ">>", confirmed with "Continuar >>".
  virtual std::vector<int> ChooseCallUps(const World& w, int nationalTeam) = 0;
};

// Takes the strongest team offered and calls up as the computer would.
class AutomaticNtDecisions : public NtDecisions {
 public:
  int ChooseNationalTeam(const World& w, int coach, const std::vector<int>& candidates) override;
  std::vector<int> ChooseCallUps(const World& w, int nationalTeam) override;
};

}  // namespace tornelio
