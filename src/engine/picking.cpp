// Picking the player of a lineup who plays in a zone: for cards, injuries and
// goals.

#include <array>

#include "engine/match_engine.h"

namespace tornelio {

namespace {

constexpr int kZoneColumns = 8;

// Position codes playing in each zone (row = zone 1..12, own view).
constexpr std::array<std::array<int, kZoneColumns>, kPitchZones> kZonePositions = {{
    {9, 17, 9, 17, 9, 17, 9, 17},
    {4, 7, 6, 8, 3, 5, 9, 2},
    {2, 10, 2, 10, 2, 10, 2, 10},
    {17, 16, 13, 25, 9, 17, 9, 17},
    {12, 15, 11, 13, 14, 16, 17, 10},
    {10, 14, 11, 2, 18, 10, 2, 18},
    {16, 25, 15, 21, 18, 14, 10, 18},
    {15, 14, 16, 19, 20, 21, 18, 25},
    {14, 15, 16, 19, 20, 21, 18, 25},
    {25, 21, 24, 20, 23, 19, 22, 18},
    {23, 20, 24, 22, 21, 19, 18, 25},
    {22, 19, 18, 20, 23, 24, 21, 25},
}};

// Upper bounds of r = Random(100) and the scorer's row in normal mode.
struct RowBound {
  int upTo;
  int row;
};
constexpr std::array<RowBound, 12> kScorerRows = {{
    {20, 11},
    {37, 12},
    {54, 10},
    {65, 8},
    {72, 9},
    {79, 7},
    {84, 5},
    {88, 4},
    {90, 6},
    {94, 2},
    {98, 3},
    {99, 1},
}};

// The on-pitch player of the first slot holding `code`, or -1.
int OnPitchWithCode(const World& world, const MatchLineup& lineup, int code) {
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    if (lineup.posicao[slot] != code) continue;
    const int p = lineup.titular[slot];
    if (p > 0 && world.players[p].emcampo) return p;
  }
  return -1;
}

int ScanRow(const World& world, const MatchLineup& lineup, int row, int fromColumn) {
  for (int column = fromColumn; column <= kZoneColumns; ++column) {
    const int p = OnPitchWithCode(world, lineup, kZonePositions[row - 1][column - 1]);
    if (p >= 0) return p;
  }
  return -1;
}

// Steps 1 and 2: from a random column on, then the whole row.
int PickInRow(Rng& rng, const World& world, const MatchLineup& lineup, int row) {
  const int p = ScanRow(world, lineup, row, rng.Random(5) + 1);
  return p >= 0 ? p : ScanRow(world, lineup, row, 1);
}

// Step 4: anybody on the pitch, forwards' rows first.
int PickAnywhere(const World& world, const MatchLineup& lineup) {
  for (int row = kPitchZones; row >= 1; --row) {
    const int p = ScanRow(world, lineup, row, 1);
    if (p >= 0) return p;
  }
  return -1;
}

int DrawRow(Rng& rng) {
  const int r = rng.Random(100);
  const int first = r < 36 ? 4 : r < 57 ? 7 : r < 71 ? 10 : 1;
  return rng.Random(3) + first;
}

}  // namespace

int PickPlayerInZone(Rng& rng, const World& world, const MatchLineup& lineup, int row) {
  if (row == -1) row = DrawRow(rng);
  int p = PickInRow(rng, world, lineup, row);
  if (rng.Random(20) == 1) p = OnPitchWithCode(world, lineup, kGoalkeeperCode);
  return p >= 0 ? p : PickAnywhere(world, lineup);
}

int PickScorer(Rng& rng, const World& world, const MatchLineup& lineup, ScorerMode mode) {
  const int r = rng.Random(100);
  int row = 1;
  if (mode == ScorerMode::kOwnGoal) {
    row = r < 91 ? 2 : 5;
  } else {
    for (const RowBound& bound : kScorerRows) {
      if (r <= bound.upTo) {
        row = bound.row;
        break;
      }
    }
  }
  const int p = PickInRow(rng, world, lineup, row);
  return p >= 0 ? p : PickAnywhere(world, lineup);
}

}  // namespace tornelio
