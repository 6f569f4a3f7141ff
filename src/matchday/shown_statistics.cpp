/*
 * Adjusts a match's raw possession ticks for display and collects one side's counts for a filed
 * report. The display adjustment reads each club's playing style from the world, while the report
 * counts are copied from the match unchanged.
 */
#include "matchday/shown_statistics.h"

#include "world/money.h"

namespace tornelio {
namespace {

constexpr int kCounterAttackStyle = 2;  // "Contra-ataque (retranca)"
constexpr double kBehindShare = 0.9;
constexpr double kCounterAttackShare = 0.7;

// The scaled value is passed through Round before narrowing, so 47 ticks at 0.9 give 42.3 and then
// 42.
int32 Cut(int32 ticks, double share) {
  return static_cast<int32>(Round(ticks * share));
}

}  // namespace

std::array<int32, 2> ShownPossession(const World& w, const Match& m) {
  std::array<int32, 2> shown = {m.posse[0], m.posse[1]};
  // A draw leaves both sides uncut. Both cuts can fall on the same side: 60 ticks behind in goals
  // become 54, and with the counter-attack style 37.8, rounded to 38.
  if (m.gols[0] != m.gols[1]) {
    const int behind = m.gols[0] < m.gols[1] ? 0 : 1;
    shown[behind] = Cut(shown[behind], kBehindShare);
  }
  const int clubs[2] = {m.mandante, m.visitante};
  for (int side = 0; side < 2; ++side) {
    if (w.clubs[clubs[side]].estilo == kCounterAttackStyle)
      shown[side] = Cut(shown[side], kCounterAttackShare);
  }
  return shown;
}

ReportStats StatsOf(const Match& m, int side) {
  return {m.posse[side],         m.desarmes[side], m.chutes[side],
          m.passeserrados[side], m.faltas[side],   m.passes[side]};
}

}  // namespace tornelio
