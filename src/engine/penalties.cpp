/*
 * Decides penalties: the odds of one kick against a keeper, who takes and who faces it, the
 * takers' order, the shootout kick by kick and the instant shootout score. PenaltyScored turns
 * PenaltySuccessPercent into a draw. Shootout::Kick asks ShootoutWinnerAfterKick after every kick,
 * and callers stop once it names a winner. Players are picked through OnPitchAt, so those off the
 * pitch are skipped.
 */
#include "engine/penalties.h"

#include <algorithm>

#include "engine/match_helpers.h"
#include "engine/position_codes.h"
#include "world/player_tables.h"

namespace tornelio {

namespace {

constexpr int kPenaltySaving = 1;  // characteristic "Def. penalti"
constexpr int kKickOdds = 3;       // a shootout kick scores on Random(3) of 0 or 1
constexpr int kRegularRounds = 5;

struct CodedPlayer {
  int code;
  int player;
};

std::vector<CodedPlayer> OnPitchWithCodes(const World& world, const MatchLineup& lineup) {
  std::vector<CodedPlayer> list;
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    const int p = OnPitchAt(world, lineup, slot);
    if (p >= 0) list.push_back({lineup.posicao[slot], p});
  }
  return list;
}

std::vector<int> Players(const std::vector<CodedPlayer>& list) {
  std::vector<int> players;
  for (const CodedPlayer& c : list)
    players.push_back(c.player);
  return players;
}

}  // namespace

int PenaltySuccessPercent(const Player& taker, const Player& keeper) {
  // The result is not clamped and lies between 40 and 90. For example, a finisher-first star
  // against a keeper with "Def. penalti" first gets 80 + 5 - 15 = 70.
  int p = taker.caracteristica1 == kFinishing ? 80 : 70;
  if (taker.caracteristica2 == kFinishing) p += 5;
  if (taker.estrela) p += 5;
  if (keeper.caracteristica1 == kPenaltySaving) p -= 15;
  if (keeper.caracteristica2 == kPenaltySaving) p -= 10;
  if (keeper.estrela) p -= 5;
  return p;
}

bool PenaltyScored(Rng& rng, const Player& taker, const Player& keeper) {
  // With p = 70 the kick scores when the draw plus one is at most 70.
  return PenaltySuccessPercent(taker, keeper) >= rng.Random(100) + 1;
}

int PenaltyKeeper(const World& world, const MatchLineup& lineup) {
  // The last slot index is slot 11, the usual goalkeeper.
  const int inGoal = OnPitchAt(world, lineup, kLineupSlots - 1);
  if (inGoal >= 0) return inGoal;
  int firstOnPitch = -1;
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    const int p = OnPitchAt(world, lineup, slot);
    if (p < 0) continue;
    // Position 0 counts as a goalkeeper. Otherwise the first on-pitch player is remembered as the
    // fallback.
    if (world.players[p].posicao == 0) return p;
    if (firstOnPitch < 0) firstOnPitch = p;
  }
  return firstOnPitch;
}

int FacingPenaltyTaker(const World& world, const MatchLineup& lineup, int club) {
  const int chosen = world.clubs[club].batedor;
  if (chosen > 0 && chosen < static_cast<int>(world.players.size()) &&
      world.players[chosen].emcampo) {
    return chosen;
  }
  for (int slot = kLineupSlots - 2; slot >= 0; --slot) {
    const int p = OnPitchAt(world, lineup, slot);
    if (p >= 0) return p;
  }
  return -1;
}

std::vector<int> OnPitchByPositionCode(const World& world, const MatchLineup& lineup) {
  std::vector<CodedPlayer> list = OnPitchWithCodes(world, lineup);
  // The stable sort keeps slot order among players with the same code.
  std::stable_sort(list.begin(), list.end(),
                   [](const CodedPlayer& a, const CodedPlayer& b) { return a.code < b.code; });
  return Players(list);
}

std::vector<int> ComputerShootoutTakers(const World& world, const MatchLineup& lineup) {
  std::vector<CodedPlayer> list = OnPitchWithCodes(world, lineup);
  std::stable_sort(list.begin(), list.end(),
                   [](const CodedPlayer& a, const CodedPlayer& b) { return a.code > b.code; });
  return Players(list);
}

int ShootoutWinnerAfterKick(int round, int side, int goalsA, int goalsB) {
  if (round > kRegularRounds) {
    // From round 6 only B's kick can decide: after A 1, B 0 in round 6, A wins.
    if (side == 1 || goalsA == goalsB) return 0;
    return goalsA > goalsB ? 1 : 2;
  }
  // Kicks left: after A's kick A has 5 - n, B 6 - n; after B's both 5 - n.
  const int leftA = kRegularRounds - round;
  const int leftB = side == 1 ? kRegularRounds + 1 - round : kRegularRounds - round;
  // Example: in round 4 A leads 4 to 1 after A's kick. B has 5 + 1 - 4 = 2 kicks left, and 1 + 2 <
  // 4, so A wins.
  if (goalsB + leftB < goalsA) return 1;
  if (goalsA + leftA < goalsB) return 2;
  return 0;
}

Shootout::Shootout(std::vector<int> takersA, std::vector<int> takersB, int match)
    : takers_{std::move(takersA), std::move(takersB)}, match_(match) {}

ShootoutKick Shootout::Kick(Rng& rng) {
  const int side = next_;
  std::vector<int>& list = takers_[side - 1];
  int& kicks = kicks_[side - 1];
  // Takers are reused from the start through `kicks % size`. An empty list still kicks, with taker
  // -1.
  ShootoutKick kick{round_, side, list.empty() ? -1 : list[kicks % list.size()],
                    rng.Random(kKickOdds) < 2};
  ++kicks;
  if (kick.scored) ++goals_[side - 1];
  winner_ = ShootoutWinnerAfterKick(round_, side, goals_[0], goals_[1]);
  // The round advances only after B's kick.
  if (side == 2) ++round_;
  next_ = 3 - side;
  return kick;
}

std::pair<int, int> QuickShootout(Rng& rng, ShootoutKind kind) {
  switch (kind) {
    case ShootoutKind::kTwoLeggedTie: {
      const int c = rng.Random(8);
      const int d = rng.Random(8);
      // Ties go to A. For example, c = 4 and d = 2 give 5-4, and the winner scores 1 to 8.
      return c >= d ? std::pair{c + 1, c} : std::pair{d, d + 1};
    }
    case ShootoutKind::kClubWorldCup: {
      const int d = rng.Random(7);
      const int e = rng.Random(7);
      // The scores are shifted up by two: d = e = 0 gives 3-2 to A.
      return d >= e ? std::pair{d + 3, d + 2} : std::pair{e + 2, e + 3};
    }
    case ShootoutKind::kNationalTeamTournament: {
      const int a = rng.Random(7) + 3;
      const int b = rng.Random(7) + 3;
      // Each draw is 3..9. The larger one is the winner's score, and the loser scores one fewer.
      return a >= b ? std::pair{a, a - 1} : std::pair{b - 1, b};
    }
  }
  // Reached only for a value outside the three kinds.
  return {0, 0};
}

}  // namespace tornelio
