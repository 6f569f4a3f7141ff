#pragma once
// The decisions of the club economy that belong to the human coach. The
// screens answer them by asking the coach; AutoClubDecisions answers for
// headless play and tests.

#include <cstdint>

#include "world/world.h"

namespace tornelio {

class ClubDecisions {
 public:
  virtual ~ClubDecisions() = default;

  // The player refused the offered wage and asks at least `demand` money
  // units a week ("Jogador recusou, exige um mínimo de: "): true to accept
  // ("Aceitar"), false to give up ("Recusar").
  virtual bool AcceptContractDemand(const World& w, int player, std::int64_t demand) = 0;
};

// Accepts a demand when the club's cash covers that wage for the weeks of
// the longest contract, so headless clubs keep their players without
// running into debt.
class AutoClubDecisions : public ClubDecisions {
 public:
  bool AcceptContractDemand(const World& w, int player, std::int64_t demand) override;
};

}  // namespace tornelio
