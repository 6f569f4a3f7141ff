/*
 * Rate skips RateLineup when every input recorded at the last rating of that match side still
 * matches the world. Otherwise it rates and records the inputs again. Capture and Unchanged read
 * the same fields and must change together whenever RateLineup gains an input.
 */
#include "engine/rating_cache.h"

namespace tornelio {

RatingCache::Inputs RatingCache::Capture(const World& world, int lineupIndex) {
  const MatchLineup& lineup = world.matchLineups[lineupIndex];
  Inputs in{};
  in.lineup = lineupIndex;
  const int club = LineupClub(world, lineup);
  // -1 stands for no club, the same value Unchanged compares against.
  in.humano = club >= 0 ? world.clubs[club].humano : -1;
  in.irregular = lineup.irregular;
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    SlotInputs& s = in.inputs[slot];
    s.player = lineup.titular[slot];
    s.code = lineup.posicao[slot];
    // An empty slot keeps zeros from value-initialisation in its player fields.
    if (s.player <= 0) continue;
    const Player& p = world.players[s.player];
    s.forca = p.forca;
    s.energia = p.energia;
    s.posicao = p.posicao;
    s.emcampo = p.emcampo;
  }
  return in;
}

// Compares field by field instead of capturing and comparing whole records:
// this check runs twice every tick, a rating far less often.
bool RatingCache::Unchanged(const Inputs& seen, const World& world, int lineupIndex) {
  if (seen.lineup != lineupIndex) return false;
  const MatchLineup& lineup = world.matchLineups[lineupIndex];
  if (seen.irregular != lineup.irregular) return false;
  int32 differences = 0;
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    const SlotInputs& s = seen.inputs[slot];
    const int id = lineup.titular[slot];
    if (s.player != id) return false;
    // OR-ing XORs leaves `differences` nonzero exactly when some pair differs. Codes are compared
    // even for empty slots.
    differences |= s.code ^ lineup.posicao[slot];
    if (id <= 0) continue;
    const Player& p = world.players[id];
    differences |= (s.energia ^ p.energia) | (s.emcampo ^ p.emcampo) | (s.forca ^ p.forca) |
                   (s.posicao ^ p.posicao);
  }
  if (differences != 0) return false;
  const int club = LineupClub(world, lineup);
  // The club's human flag is checked last, since finding the club scans the slots again.
  return seen.humano == (club >= 0 ? world.clubs[club].humano : -1);
}

void RatingCache::Rate(World& world, int slot, int side) {
  const Match& match = world.jogos[slot];
  const int lineupIndex = side == 1 ? match.escalacao1 : match.escalacao2;
  bool& valid = valid_[slot][side - 1];
  Inputs& inputs = inputs_[slot][side - 1];
  // After Clear, `valid` is false, so the stored inputs are ignored until the next rating.
  if (valid && Unchanged(inputs, world, lineupIndex)) return;
  RateLineup(world, world.matchLineups[lineupIndex]);
  valid = true;
  // Capture runs after RateLineup because rating may raise lineup.irregular. Capturing before
  // would make the very next check fail.
  inputs = Capture(world, lineupIndex);
}

}  // namespace tornelio
