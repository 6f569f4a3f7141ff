/*
 * Computes a player's match grade. MatchGrade starts from a base set by the result and the
 * player's strength, adds parts chosen by position code from the match's possession, tackles,
 * shots and goals, then adds the player's own events as counted by SummarizePlayer, and finally
 * floors, caps and redraws the grade. The helpers draw from the world's generator only inside the
 * branches they take, so the order of the part calls fixes the sequence of draws. EventsBySlot
 * groups the day's events once, so each match's span can be passed to MatchGrade.
 */
#include "matchday/grades.h"

#include <algorithm>
#include <array>

#include "engine/position_codes.h"
#include "engine/rating.h"
#include "world/money.h"
#include "world/player_tables.h"

namespace tornelio {

namespace {

bool InRange(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

struct SideView {
  int own;  // 0 home, 1 away
  int opp;
};

SideView SidesOf(const Match& m, int club) {
  // Any club other than the visitante counts as home, including one that is not in the match.
  const int own = club == m.visitante ? 1 : 0;
  return {own, 1 - own};
}

// Step 1 and 2: the base grade by the result and the player's strength.
double BaseGrade(const Player& p, const Match& m, SideView s) {
  // Goalkeepers get a flat base whatever the result or their strength.
  if (p.posicao == kGoleiro) return 4.5;
  const bool lost = m.gols[s.own] < m.gols[s.opp];
  if (lost) {
    if (InRange(p.forca, 1, 30)) return 4.0;
    if (InRange(p.forca, 31, 60)) return 4.5;
    if (InRange(p.forca, 61, 100)) return 5.0;
    // On a loss, a strength outside 1..100 gets the top band's 5.0.
    return 5.0;
  }
  // A draw counts as not lost, so a win or a draw gives 6.0 for strength 61..100 and 5.0 for any
  // other strength.
  return InRange(p.forca, 61, 100) ? 6.0 : 5.0;
}

double PossessionPart(Rng& rng, const Player& p, const Match& m, SideView s) {
  if (m.posse[s.own] > m.posse[s.opp]) {
    double q = rng.Random(3) == 1 ? 0.5 : 1.0;
    // Role 0 gains half a point more with more possession and loses half a point more with less;
    // for example, more possession with a draw other than 1 gives 1.5.
    if (p.funcaojog == 0) q += 0.5;
    return q;
  }
  if (m.posse[s.own] < m.posse[s.opp]) {
    double q = rng.Random(3) == 1 ? -1.0 : -0.5;
    if (p.funcaojog == 0) q -= 0.5;
    return q;
  }
  return 0.0;
}

// A bonus of `step` for centre-backs (3..8) and defensive midfielders
// (11..13), each with its own draw 1 in `odds`.
double DefensiveExtras(Rng& rng, int code, double step, int odds) {
  double q = 0.0;
  // The ranges do not overlap and the draw runs only after its range matches, so a call makes at
  // most one draw, and none for other codes.
  if (InRange(code, 3, 8) && rng.Random(odds) == 1) q += step;
  if (InRange(code, 11, 13) && rng.Random(odds) == 1) q += step;
  return q;
}

double BallsWonPart(Rng& rng, int code, const Match& m, SideView s) {
  if (m.desarmes[s.own] > m.desarmes[s.opp]) {
    const double q = rng.Random(3) == 1 ? 1.0 : 0.5;
    return q + DefensiveExtras(rng, code, 0.5, 4);
  }
  if (m.desarmes[s.own] < m.desarmes[s.opp]) return -0.5 + DefensiveExtras(rng, code, -0.5, 4);
  return 0.0;
}

double KeeperPart(const Match& m, SideView s) {
  const int shots = m.chutes[s.opp];
  const int conceded = m.gols[s.opp];
  // For example, with 10 shots faced and 3 conceded, 7 saves beat Round(5) = 5 for +1, then
  // conceding 3 costs 1, for 0 before the shot-count rule.
  double q = shots - conceded > Round(shots * 0.5) ? 1.0 : -1.0;
  if (conceded >= 4) {
    q -= 2.5;
  } else if (conceded >= 2) {
    q -= 1.0;
  } else if (conceded == 1) {
    q -= 0.5;
  } else {
    q += 1.0;
  }
  if (shots < 5) q -= 1.0;
  return q;
}

double FinishingPart(Rng& rng, int code, const Match& m, SideView s) {
  double q = 0.0;
  // Two thresholds, a tenth and then a twentieth of the shots. For example, 20 shots and 1 goal: 1
  // < 2 costs a point, 1 < 1 does not, so the total is -1.
  for (double share : {0.1, 0.05}) {
    if (m.gols[s.own] < Round(m.chutes[s.own] * share)) {
      q -= 1.0;
      if (InRange(code, 18, 25) && rng.Random(3) == 1) q -= 0.5;
    }
  }
  return q;
}

double ConcededPart(Rng& rng, int code, const Match& m, SideView s) {
  const int conceded = m.gols[s.opp];
  if (conceded == 0) return 0.5 + DefensiveExtras(rng, code, 0.5, 3);
  // For example, 3 goals conceded give -1.5 before the extras.
  return -0.5 * conceded + DefensiveExtras(rng, code, -0.5, 3);
}

// Step 11: a keeper's grade set by the shots he faced; the last rule that
// applies wins.
double KeeperOverride(Rng& rng, double q, const Match& m, SideView s) {
  const int shots = m.chutes[s.opp];
  const int conceded = m.gols[s.opp];
  // Each later matching rule overwrites q and makes its own draw; for example, 25 shots with none
  // conceded passes rules 2, 3 and 4 and ends as 7 + Random(4).
  if (shots < 3) q = 5 + rng.Random(3);
  if (shots > 15 && conceded < 4) q = 6 + rng.Random(3);
  if (shots > 20 && conceded < 2) q = 6 + rng.Random(4);
  if (shots > 20 && conceded == 0) q = 7 + rng.Random(4);
  return q;
}

}  // namespace

int DefaultPositionCode(int positionClass) {
  static constexpr std::array<int, kPositionCount> kCodes = {1, 2, 7, 15, 23};
  // A class outside 0..kPositionCount-1 falls back to code 1.
  return InRange(positionClass, 0, kPositionCount - 1) ? kCodes[positionClass] : 1;
}

std::vector<std::vector<MatchEvent>> EventsBySlot(const World& w, int matchCount) {
  // One extra element lets slots index from 1. Events whose match lies outside 1..matchCount are
  // dropped, and a negative count leaves only the empty element 0.
  std::vector<std::vector<MatchEvent>> bySlot(std::max(matchCount, 0) + 1);
  for (const MatchEvent& e : w.matchEvents) {
    if (e.match >= 1 && e.match <= matchCount) bySlot[e.match].push_back(e);
  }
  return bySlot;
}

PlayerMatchSummary SummarizePlayer(std::span<const MatchEvent> matchEvents, int player) {
  PlayerMatchSummary s;
  int cameOn = -1;
  int wentOff = -1;
  for (const MatchEvent& e : matchEvents) {
    // In kinds 19 and 20, value is the player coming on and player is the one going off.
    const bool substitution = e.kind == 19 || e.kind == 20;
    if (substitution && e.value == player) cameOn = e.tick;
    if (e.player != player) continue;
    switch (e.kind) {
      case 4:
      case 14:
      case 15:
        ++s.goals;
        break;
      case 8:
        ++s.ownGoals;
        break;
      case 16:
        ++s.missedPenalties;
        break;
      case 13:
        (e.value == 1 ? s.yellowCards : s.redCards) += 1;
        break;
      case 19:
      case 20:
        wentOff = e.tick;
        break;
      default:
        break;
    }
  }
  // With neither event the default 182 stays; for example, on at tick 100 and off at tick 150
  // gives 50.
  if (cameOn >= 0 && wentOff >= 0) {
    s.ticksPlayed = wentOff - cameOn;
  } else if (cameOn >= 0) {
    s.ticksPlayed = 182 - cameOn;
  } else if (wentOff >= 0) {
    s.ticksPlayed = wentOff;
  }
  return s;
}

float MatchGrade(World& w, int player, int slot, int club, int code,
                 std::span<const MatchEvent> matchEvents) {
  const Player& p = w.players[player];
  const Match& m = w.jogos[slot];
  Rng& rng = w.rng;
  // A code that fails IsValidCode is replaced by the default for the player's class.
  if (!IsValidCode(code)) code = DefaultPositionCode(p.posicao);
  const SideView s = SidesOf(m, club);

  double q = BaseGrade(p, m, s);
  if (OutOfPosition(p.posicao, code)) q -= 1.5;
  if (IsMidfieldCode(code)) q += PossessionPart(rng, p, m, s);
  if (InRange(code, 1, 13)) q += BallsWonPart(rng, code, m, s);
  if (code == kGoalkeeperCode) q += KeeperPart(m, s);
  if (InRange(code, 14, 25)) q += FinishingPart(rng, code, m, s);
  if (InRange(code, 1, 13)) q += ConcededPart(rng, code, m, s);

  const PlayerMatchSummary e = SummarizePlayer(matchEvents, player);
  // Each event counts one point and a red card two, plus a flat 2; for example, one goal and a
  // yellow card add 2.
  q += e.goals - e.ownGoals - e.missedPenalties - e.yellowCards - 2 * e.redCards + 2;

  // This runs before the floor, so a grade lifted to 8 escapes the 3..4 redraw below.
  if (q < 6 && rng.Random(11) == 1) q = 8;
  if (q < 5) q = 3 + rng.Random(2);
  if (code == kGoalkeeperCode) q = KeeperOverride(rng, q, m, s);
  // Any grade of 10 or above is redrawn: 10 on one draw in eight, otherwise 8 + Random(2).
  if (q >= 10) q = rng.Random(8) == 1 ? 10 : 8 + rng.Random(2);

  // These checks come after every cap, so a short appearance can push a grade below the floor;
  // under 30 ticks without a goal returns 0, meaning not graded.
  if (e.ticksPlayed < 30 && e.goals == 0) return 0.0F;
  if (e.ticksPlayed < 60) q -= 1;
  return static_cast<float>(q);
}

}  // namespace tornelio
