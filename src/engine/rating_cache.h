#pragma once
// Keeps the ratings of the lineups in play from being recomputed when
// nothing they depend on has changed. The key is every input of RateLineup,
// so a cached rating equals a fresh one.

#include <array>

#include "engine/rating.h"

namespace tornelio {

class RatingCache {
 public:
  // Rates the lineup of `side` (1 home, 2 away) of match `slot` unless its
  // inputs equal those of the last rating made here for that lineup.
  void Rate(World& world, int slot, int side);

  // Forgets every rating; only the flags are reset, since a match day
  // starts many times a season.
  void Clear() { valid_ = {}; }

 private:
  struct SlotInputs {
    int32 player;
    int32 code;
    int32 forca;
    int32 energia;
    int32 posicao;
    int32 emcampo;
  };
  struct Inputs {
    int32 lineup;
    int32 humano;
    int32 irregular;
    SlotInputs inputs[kLineupSlots];  // not "slots", a Qt keyword
  };

  static Inputs Capture(const World& world, int lineupIndex);
  static bool Unchanged(const Inputs& seen, const World& world, int lineupIndex);

  std::array<std::array<bool, 2>, kMaxMatchesPerGroup + 1> valid_{};
  std::array<std::array<Inputs, 2>, kMaxMatchesPerGroup + 1> inputs_{};
};

}  // namespace tornelio
