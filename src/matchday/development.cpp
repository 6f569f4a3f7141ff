// Per-round development: young players grow towards a higher strength, old
// ones decline, by steps that accumulate in `evolucao` until a whole point.
#include <algorithm>
#include <array>
#include <vector>

#include "matchday/grades.h"
#include "matchday/match_threads.h"
#include "world/player_rules.h"

namespace tornelio {

namespace {

bool InRange(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

// Column of the growth table by club level: nivel >= 18, 15..17, 11..14, below.
int LevelColumn(int nivel) {
  if (nivel >= 18) return 0;
  if (nivel >= 15) return 1;
  if (nivel >= 11) return 2;
  return 3;
}

// Growth numerators by age 17..31 and level column.
constexpr std::array<std::array<int, 4>, 15> kGrowth = {{
    {11, 10, 9, 4},  // 17
    {10, 9, 8, 3},   // 18
    {9, 7, 7, 2},    // 19
    {8, 6, 6, 1},    // 20
    {7, 6, 6, 1},    // 21
    {6, 6, 6, 1},    // 22
    {5, 6, 6, 1},    // 23
    {5, 6, 6, 1},    // 24
    {5, 5, 6, 1},    // 25
    {5, 5, 5, 1},    // 26
    {5, 5, 5, 1},    // 27
    {5, 5, 5, 1},    // 28
    {4, 5, 5, 1},    // 29
    {4, 5, 5, 1},    // 30
    {4, 5, 5, 1},    // 31
}};

// The divisor of a young player's step, by the world's format and the club.
double GrowthDivisor(const World& w, const Club& club) {
  int band = 0;  // nivel below 19 or a human club
  if (!club.humano && club.nivel >= 21) {
    band = 2;
  } else if (!club.humano && club.nivel >= 19) {
    band = 1;
  }
  static constexpr std::array<std::array<int, 3>, 4> kDivisors = {{
      {25, 24, 22},  // state championships, divisions of 10
      {43, 37, 35},  // state championships, divisions of 20
      {20, 18, 15},  // no state championships, divisions of 10
      {35, 30, 28},  // no state championships, divisions of 20
  }};
  const int row = (w.gs.stateChampsEnabled ? 0 : 2) + (w.gs.formato == kTwentyClubFormat ? 1 : 0);
  return kDivisors[row][band];
}

double StrengthPenalty(int forca) {
  if (InRange(forca, 30, 40)) return 0.02;
  if (InRange(forca, 41, 50)) return 0.03;
  if (InRange(forca, 51, 70)) return 0.04;
  if (InRange(forca, 71, 100)) return 0.05;
  return 0.0;
}

// The strength a division lets a player grow to; 100 for the others.
int GrowthCeiling(int divisao) {
  switch (divisao) {
    case 2:
      return 80;
    case 3:
      return 60;
    case 4:
      return 40;
    case 5:
      return 30;
    default:
      return kMaxStrength;
  }
}

// No decline for weak players of the top divisions.
bool ProtectedFromDecline(int divisao, int forca) {
  return (divisao == 1 && forca <= 30) || (divisao == 2 && forca <= 20) ||
         (divisao == 3 && forca <= 10);
}

double DeclineFactor(int forca) {
  if (InRange(forca, 1, 50)) return 0.8;
  if (InRange(forca, 51, 70)) return 1.2;
  if (InRange(forca, 71, 100)) return 1.5;
  return 0.0;
}

double DeclineDivisor(const World& w) {
  if (w.gs.formato == kTwentyClubFormat) return w.gs.stateChampsEnabled ? 70 : 60;
  return w.gs.stateChampsEnabled ? 50 : 30;
}

const Club* ClubOf(const World& w, const Player& p) {
  if (p.clube < 0 || p.clube >= static_cast<int>(w.clubs.size())) return nullptr;
  return &w.clubs[p.clube];
}

}  // namespace

void DevelopYoung(World& w, int player) {
  Player& p = w.players[player];
  const Club* club = ClubOf(w, p);
  if (club == nullptr) return;
  double d = 0.0;
  if (InRange(p.idade, 17, 31))
    d = kGrowth[p.idade - 17][LevelColumn(club->nivel)] / GrowthDivisor(w, *club);
  if (p.moral == kContentMorale) d += 0.01;
  d -= StrengthPenalty(p.forca);
  p.evolucao += static_cast<float>(d > 0 ? d : 0.01);
  if (p.evolucao >= 1.0F && p.forca < kMaxStrength && p.forca < GrowthCeiling(club->divisao)) {
    ++p.forca;
    p.evolucao -= 1.0F;
  }
  if (p.forca < 1) p.forca = 1;
}

void DevelopOld(World& w, int player) {
  Player& p = w.players[player];
  const Club* club = ClubOf(w, p);
  if (club == nullptr || ProtectedFromDecline(club->divisao, p.forca)) return;
  const double k = (p.idade - 31) * DeclineFactor(p.forca);
  if (k < 1) return;
  p.evolucao += static_cast<float>(k / DeclineDivisor(w));
  if (p.evolucao >= 1.0F && p.forca > 1) {
    --p.forca;
    p.evolucao -= 1.0F;
  }
  if (p.forca < 1) p.forca = 1;
}

namespace {

void DevelopPlayer(World& w, int player, bool leagueOnly) {
  const Player& p = w.players[player];
  if (p.clube >= w.gs.numclubesliga) return;
  if (leagueOnly && w.clubs[p.clube].divisao < 1) return;
  if (p.idade > 31) {
    DevelopOld(w, player);
  } else {
    DevelopYoung(w, player);
  }
}

}  // namespace

// Each player develops from his own fields and his club's alone, so the
// players are split into parts that the match threads take side by side.
void DevelopPlayers(World& w, bool leagueOnly) {
  constexpr int kParts = 64;
  const std::vector<int>& players = w.rosters.WithClub(w.players);
  const std::size_t partSize = (players.size() + kParts - 1) / kParts;
  ForEachMatch(kParts, [&](int part) {
    const std::size_t first = std::min(players.size(), (part - 1) * partSize);
    const std::size_t last = std::min(players.size(), first + partSize);
    for (std::size_t k = first; k < last; ++k)
      DevelopPlayer(w, players[k], leagueOnly);
  });
}

}  // namespace tornelio
