/*
 * Sets fields of every player to fixed values or clamps them. Each pass visits only the indices
 * that ClubRosters::ForEachToReset yields for its PlayerReset kind. Energy and match flags also
 * touch index 0 directly.
 */
#include "world/player_resets.h"

#include <algorithm>

#include "world/player_rules.h"

namespace tornelio {
namespace {

constexpr int kLowestForca = 1;
constexpr int kHighestForca = 100;
constexpr int kLowestIdade = 16;
constexpr int kHighestIdade = 70;

void SetFullEnergy(Player& p) {
  p.energia = kFullEnergy;
}

void ClearFlags(Player& p) {
  p.jogou = p.emcampo = 0;
}

}  // namespace

void RestoreEveryonesEnergy(World& w) {
  // Index 0, the placeholder, is set here in addition to the pass below, so w.players must not be
  // empty.
  SetFullEnergy(w.players[0]);
  w.rosters.ForEachToReset(w.players, PlayerReset::kEnergy,
                           [&](int i) { SetFullEnergy(w.players[i]); });
}

void ClearMatchFlags(World& w) {
  ClearFlags(w.players[0]);
  w.rosters.ForEachToReset(w.players, PlayerReset::kMatchFlags,
                           [&](int i) { ClearFlags(w.players[i]); });
}

void KeepPlayersInBounds(World& w) {
  w.rosters.ForEachToReset(w.players, PlayerReset::kLineupBounds, [&](int i) {
    Player& p = w.players[i];
    // std::clamp keeps values already in range and pulls others to the nearest bound, for example
    // forca 0 becomes 1 and idade 80 becomes 70.
    p.forca = std::clamp(p.forca, kLowestForca, kHighestForca);
    p.idade = std::clamp(p.idade, kLowestIdade, kHighestIdade);
    p.recemchegado = 0;
  });
}

}  // namespace tornelio
