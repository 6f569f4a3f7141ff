#pragma once
// Keeps the ratings of the lineups in play from being recomputed when
// nothing they depend on has changed. The key is every input of RateLineup,
// so a cached rating equals a fresh one.

#include <array>
#include <cstdint>

#include "engine/rating.h"

namespace tornelio {

class RatingCache {
 public:
  // `changes` when the caller cannot vouch for what changed.
  static constexpr std::uint64_t kUnknownChanges = UINT64_MAX;

  // Rates the lineup of `side` (1 home, 2 away) of match `slot` unless its
  // inputs equal those of the last rating made here for that lineup.
  // `changes` counts whatever may have changed those inputs since the
  // match began; while it stays the same the inputs are not even compared.
  void Rate(World& world, int slot, int side, std::uint64_t changes = kUnknownChanges);

  void Clear() { entries_ = {}; }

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
    SlotInputs slotInputs[kLineupSlots];
  };
  struct Entry {
    bool valid;
    std::uint64_t changes;
    Inputs inputs;
  };

  static Inputs Capture(const World& world, int lineupIndex);
  static bool Unchanged(const Inputs& seen, const World& world, int lineupIndex);

  std::array<std::array<Entry, 2>, kMaxMatchesPerGroup + 1> entries_{};
};

}  // namespace tornelio
