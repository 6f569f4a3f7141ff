// The matches of a group each draw from their own stream and, when played
// side by side, hold back what they leave for the shared tables; the merge
// writes it in the order of matches played one tick after another.

#include <algorithm>
#include <vector>

#include "engine/match_engine.h"

namespace tornelio {

void SeedMatchStreams(MatchDay& day, int matchCount) {
  const std::uint64_t base = day.world.rng.Next();
  for (int slot = 1; slot <= matchCount; ++slot)
    day.matchSlots[slot].rng = Rng::Stream(base, static_cast<std::uint64_t>(slot));
  day.streams = true;
}

namespace {

void ApplySlotEffect(MatchDay& day, const SlotEffect& effect) {
  World& w = day.world;
  const MatchEvent& e = effect.event;
  if (effect.kind == SlotEffect::kEvent) {
    w.matchEvents.push_back(e);
    return;
  }
  const Match& match = w.jogos[e.match];
  switch (effect.kind) {
    case SlotEffect::kStatistic:
      day.recorder->CreditStatistic(w, match, e.player, effect.key);
      break;
    case SlotEffect::kSuspended:
      day.recorder->Suspended(w, match, e.player, e.value);
      break;
    case SlotEffect::kInjured:
      day.recorder->Injured(w, match, e.player, e.value);
      break;
    default:
      break;
  }
}

}  // namespace

void LeaveEffect(MatchDay& day, int slot, SlotEffect effect) {
  if (!day.apart) return ApplySlotEffect(day, effect);
  MatchSlotState& s = day.matchSlots[slot];
  effect.clock = s.clock;
  s.log.push_back(effect);
}

// Each log is in the order of its ticks: taken slot after slot and sorted
// stably by tick, the effects come by tick, then by slot, each slot's in
// the order made. A group leaves a few hundred effects, far fewer than its
// ticks times its slots.
void MergeSlotLogs(MatchDay& day, int matchCount) {
  std::vector<const SlotEffect*> merged;
  for (int slot = 1; slot <= matchCount; ++slot) {
    for (const SlotEffect& effect : day.matchSlots[slot].log)
      merged.push_back(&effect);
  }
  std::stable_sort(merged.begin(), merged.end(),
                   [](const SlotEffect* a, const SlotEffect* b) { return a->clock < b->clock; });
  for (const SlotEffect* effect : merged)
    ApplySlotEffect(day, *effect);
  for (int slot = 1; slot <= matchCount; ++slot)
    day.matchSlots[slot].log.clear();
  day.apart = false;
}

}  // namespace tornelio
