#pragma once
// Small helpers shared by the parts of the match engine.

#include "world/world.h"

namespace tornelio {

// Zone z of one side is zone 13 - z of the other; zones are stored in the
// home side's view, so the same conversion goes both ways.
constexpr int ViewOf(int zone, int side) {
  return side == 1 ? zone : 13 - zone;
}

constexpr int OtherSide(int side) {
  return 3 - side;
}

// Spots in the home view.
constexpr int KickOffSpot(int side) {
  return ViewOf(5, side);
}
constexpr int GoalKickSpot(int side) {
  return ViewOf(2, side);
}

// The element of a side pair of `Match`.
inline int32& BySide(int32 (&pair)[2], int side) {
  return pair[side - 1];
}
inline int32 BySide(const int32 (&pair)[2], int side) {
  return pair[side - 1];
}

// The slot (0-based) of `player` among slots 1..11, or -1.
int SlotOf(const MatchLineup& lineup, int player);

// The on-pitch player of slot index `slot`, or -1.
int OnPitchAt(const World& world, const MatchLineup& lineup, int slot);

// The set-piece taker: the club's `batedor` when he plays for it and is on
// the pitch, else the on-pitch player of the highest of slots 10..1 (stored as
// the new `batedor` when `store`). -1 when nobody is on the pitch.
int SetPieceTaker(World& world, const MatchLineup& lineup, int club, bool store);

}  // namespace tornelio
