/*
 * Runs the squad events of the current human club's turn. For each player it recovers morale,
 * checks for a bench complaint and clamps the morale. Then the whole squad gets one chance of a
 * quarrel and one of a fans' attack, and the morale counts come last for the team morale. Every
 * chance draws from w.rng, so the order of these calls fixes the outcomes for a given seed.
 */
#include "club/squad_events.h"

#include <algorithm>

#include "chronicle/news.h"
#include "world/event_codes.h"
#include "world/player_rules.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kBenchLimitTwentyClubs = 10;
constexpr int kBenchLimitTenClubs = 7;
constexpr int kUpsetRecovery = 4;  // turns before an upset player's morale recovers
constexpr int kAngryFansConfidence = 20;
constexpr int kOldAge = 52;
constexpr int kCertainDeathAge = 60;
constexpr int kDeathPenaltyPoints = 5;

void RecoverMorale(Player& p) {
  // The countdown runs from 4 (set by Upset) through 3 and 2 on later calls. A call that finds it
  // at 1 gives the point back and stops it at 0.
  if (p.recuperamoral == 1) {
    ++p.moral;
    p.recuperamoral = 0;
  } else if (p.recuperamoral > 1) {
    --p.recuperamoral;
  }
}

void BenchComplaint(World& w, int club, int player) {
  Player& p = w.players[player];
  const int limit =
      w.gs.formato == kTwentyClubFormat ? kBenchLimitTwentyClubs : kBenchLimitTenClubs;
  // A complaint needs semjogar above the limit (10 in the twenty-club format, else 7) and a
  // Random(10) draw above 5. A complaint resets semjogar.
  if (p.semjogar <= limit || w.rng.Random(10) <= 5) return;
  p.semjogar = 0;
  p.reclamou = 1;
  --p.moral;
  AddNews(w, club, kNewsPlayer, kPlayerBenchComplaint, 0, 0, player);
}

void Upset(Player& p) {
  p.moral = kLowestMorale;
  p.recuperamoral = kUpsetRecovery;
}

void Quarrel(World& w, int club, const std::vector<int>& squad) {
  if (w.rng.Random(100) != 1 || squad.size() < 2) return;
  const int n = static_cast<int>(squad.size());
  const int first = w.rng.Random(n);
  // Draws from n-1 values and skips over first. With n=3 and first=1, a draw of 0 picks 0 and a
  // draw of 1 picks 2.
  int second = w.rng.Random(n - 1);
  if (second >= first) ++second;  // a different player, all with equal chance
  Upset(w.players[squad[first]]);
  Upset(w.players[squad[second]]);
  AddNews(w, club, kNewsPlayer, kPlayerQuarrel, 0, squad[second], squad[first]);
}

void FansAttack(World& w, int club, const std::vector<int>& squad) {
  if (w.clubs[club].confiancatorcida >= kAngryFansConfidence || w.rng.Random(30) != 1 ||
      squad.empty()) {
    return;
  }
  const int player = squad[w.rng.Random(static_cast<int>(squad.size()))];
  Upset(w.players[player]);
  AddNews(w, club, kNewsPlayer, kPlayerFansAttack, 0, 0, player);
}

MoraleCounts CountMorale(const World& w, const std::vector<int>& squad) {
  MoraleCounts counts;
  for (int player : squad) {
    switch (w.players[player].moral) {
      case 1:
        ++counts.low;
        break;
      case 2:
        ++counts.middle;
        break;
      case 3:
        ++counts.high;
        break;
      default:
        break;
    }
  }
  return counts;
}

// Up to age 52 no player dies. From 53 to 60 the chance is Random(3)==1. Above 60 death is certain
// and no draw is made.
bool Dies(World& w, const Player& p) {
  return p.idade > kOldAge && (p.idade > kCertainDeathAge || w.rng.Random(3) == 1);
}

}  // namespace

MoraleCounts SquadMoodEvents(World& w) {
  const int club = w.gs.humanClub;
  const std::vector<int> squad = SquadOf(w, club);
  for (int player : squad) {
    RecoverMorale(w.players[player]);
    BenchComplaint(w, club, player);
    Player& p = w.players[player];
    p.moral = std::clamp(p.moral, kLowestMorale, kContentMorale);
  }
  Quarrel(w, club, squad);
  FansAttack(w, club, squad);
  return CountMorale(w, squad);
}

std::optional<int> PlayerDeathCheck(World& w) {
  const int club = w.gs.humanClub;
  // Only the first player who dies is handled. The loop returns at once, so later players get no
  // draw on that call.
  for (int player : SquadOf(w, club)) {
    if (!Dies(w, w.players[player])) continue;
    SetPlayerClub(w, player, -1);
    RecountSquad(w, club);
    w.clubs[club].compPoints[kEvLeague] -= kDeathPenaltyPoints;
    return player;
  }
  return std::nullopt;
}

}  // namespace tornelio
