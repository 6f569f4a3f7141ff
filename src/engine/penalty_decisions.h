#pragma once
// The questions a penalty puts to the human coach: who takes a penalty for a
// human club, the takers' order of a shootout, and the showing of penalties
// and shootouts. The core settles every outcome; the screens only choose
// players and show what happened. AutomaticPenaltyDecisions answers for
// headless play and tests.

#include <span>
#include <string>
#include <vector>

#include "engine/penalties.h"
#include "world/world.h"

namespace tornelio {

class PenaltyDecisions {
 public:
  virtual ~PenaltyDecisions() = default;

  // A human club takes a penalty: the taker among `candidates` (its on-pitch
  // players ordered by position code).
  virtual int ChoosePenaltyTaker(const World& world, int takingClub, int defendingClub,
                                 std::span<const int> candidates) = 0;

  // A penalty taken or faced by a human club, already decided, to be shown.
  virtual void ShowPenalty(const World& world, const PenaltyKick& kick) = 0;

  // A human club orders its shootout takers: up to 11 of `candidates` (its
  // on-pitch players ordered by position code), used in order and again from
  // the first after the last.
  virtual std::vector<int> ChooseTakers(const World& world, int club,
                                        std::span<const int> candidates) = 0;

  // A watched shootout: called after every kick, then once at its end with
  // the winner's text (name + " venceu.").
  virtual void ShowShootoutKick(const World& world, const Shootout& shootout,
                                const ShootoutKick& kick) = 0;
  virtual void ShowShootoutEnd(const World& world, const Shootout& shootout,
                               const std::string& text) = 0;
};

// Picks and orders takers by their odds of scoring ("Finalização" and the
// star flag), then by strength, and shows nothing.
class AutomaticPenaltyDecisions final : public PenaltyDecisions {
 public:
  int ChoosePenaltyTaker(const World& world, int takingClub, int defendingClub,
                         std::span<const int> candidates) override;
  void ShowPenalty(const World&, const PenaltyKick&) override {}
  std::vector<int> ChooseTakers(const World& world, int club,
                                std::span<const int> candidates) override;
  void ShowShootoutKick(const World&, const Shootout&, const ShootoutKick&) override {}
  void ShowShootoutEnd(const World&, const Shootout&, const std::string&) override {}
};

}  // namespace tornelio
