/*
 * Finds players in a match lineup by slot. SlotOf and OnPitchAt read `titular`, and SetPieceTaker
 * falls back on OnPitchAt when the club's stored taker cannot kick.
 */
#include "engine/match_helpers.h"

namespace tornelio {

int SlotOf(const MatchLineup& lineup, int player) {
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    if (lineup.titular[slot] == player) return slot;
  }
  return -1;
}

int OnPitchAt(const World& world, const MatchLineup& lineup, int slot) {
  const int p = lineup.titular[slot];
  // A player index of 0 or below marks an empty slot. A listed player who is no longer on the
  // pitch also yields -1.
  return p > 0 && world.players[p].emcampo ? p : -1;
}

int SetPieceTaker(World& world, const MatchLineup& lineup, int club, bool store) {
  Club& c = world.clubs[club];
  const int chosen = c.batedor;
  if (chosen > 0 && chosen < static_cast<int>(world.players.size())) {
    const Player& p = world.players[chosen];
    if (p.emcampo && p.clube == club) return chosen;
  }
  for (int slot = kLineupSlots - 2; slot >= 0; --slot) {
    const int p = OnPitchAt(world, lineup, slot);
    if (p < 0) continue;
    if (store) c.batedor = p;
    return p;
  }
  return -1;
}

}  // namespace tornelio
