// The players' side of the database loading: strengths, captains and
// set-piece takers, and the computer clubs' surplus lists.

#include <algorithm>
#include <array>

#include "market/player_value.h"
#include "setup/database_loading.h"
#include "world/player_rules.h"
#include "world/player_tables.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kMaxLevel = 25;
constexpr int kOutOfRangeLevel = 9;  // what a level above 25 becomes

// Strength base by level 0..25 for the clubs outside the national leagues.
constexpr std::array<int, kMaxLevel + 1> kLevelBases = {7,  7,  7,  7,  7,  7,  12, 12, 12,
                                                        12, 12, 15, 17, 19, 22, 25, 27, 30,
                                                        35, 37, 40, 45, 50, 55, 60, 65};

// National-team bases by level 0..25: the first two seasons, then later.
constexpr std::array<int, kMaxLevel + 1> kNationalBasesEarly = {0,  7,  7,  7,  7,  7,  12, 12, 12,
                                                                12, 12, 15, 17, 19, 22, 25, 27, 30,
                                                                35, 37, 40, 50, 55, 60, 65, 70};
constexpr std::array<int, kMaxLevel + 1> kNationalBasesLater = {0,  12, 12, 12, 12, 12, 15, 15, 15,
                                                                15, 15, 17, 25, 30, 35, 38, 40, 42,
                                                                45, 50, 55, 70, 75, 80, 85, 90};
constexpr int kNationalLaterFromSeason = 3;

// League bases by division 0..4 and format, before the club's level.
constexpr std::array<int, 5> kTenClubDivisionBases = {0, 20, 15, 10, 0};
constexpr std::array<int, 5> kTwentyClubDivisionBases = {1, 20, 15, 5, 1};

constexpr int kCaptainSearchEnd = 28;  // the fallback looks at players 1..28 only

bool IsStarter(const Player& p) {
  return p.escalacao == 1;
}

int ClampLevel(int nivel) {
  if (nivel > kMaxLevel) return kOutOfRangeLevel;
  return std::max(nivel, 1);
}

int FirstStarter(const World& w, const std::vector<int>& squad) {
  for (int i : squad)
    if (IsStarter(w.players[i])) return i;
  return -1;
}

// Surplus rules per position: listed above `over` players; a listed player
// is also offered for loan when Random(100) > loanDraw and forca < loanBelow.
struct SurplusRule {
  int position;
  int over;
  int loanDraw;
  int loanBelow;
};
constexpr std::array<SurplusRule, 4> kOutfieldSurplus = {{
    {kLateral, 3, 30, 40},
    {kZagueiro, 3, 30, 40},
    {kMeioCampo, 5, 40, 45},
    {kAtacante, 3, 30, 40},
}};
constexpr int kGoalkeepersOver = 2;

// The first player of the list in the position who is neither a star nor a
// starter goes on sale at his value; -1 when there is none.
int ListFirstSpare(World& w, const std::vector<int>& list, int position) {
  for (int i : list) {
    Player& p = w.players[i];
    if (p.posicao != position || p.estrela != 0 || IsStarter(p)) continue;
    p.avenda = 1;
    p.preco = p.passe;
    return i;
  }
  return -1;
}

}  // namespace

int StrengthBase(World& w, int club) {
  Club& c = w.clubs[club];
  c.nivel = ClampLevel(c.nivel);
  if (club >= w.gs.numclubesliga) return kLevelBases[c.nivel];
  const auto& bases =
      w.gs.formato == kTenClubFormat ? kTenClubDivisionBases : kTwentyClubDivisionBases;
  const int division = c.divisao >= 0 && c.divisao < static_cast<int>(bases.size()) ? c.divisao : 0;
  return bases[division] + c.nivel;
}

void GeneratePlayerStrengths(World& w, int club, const std::vector<int>& squad) {
  const int base = StrengthBase(w, club);
  for (int i : squad) {
    Player& p = w.players[i];
    int strength = base + w.rng.Random(6);
    if (IsStarter(p)) strength += 8 + w.rng.Random(2);
    if (p.estrela != 0) strength += 7 + w.rng.Random(5);
    p.forca = std::min(strength, kMaxStrength);
    p.passe = UnitsToMoney(PlayerValue(w, p));
    p.salario = UnitsToMoney(PlayerWage(w, p));
  }
}

void ChooseCaptainAndTaker(World& w, int club, const std::vector<int>& squad) {
  Club& c = w.clubs[club];
  int captain = FirstStarter(w, squad);
  for (int i = 1; captain < 0 && i <= kCaptainSearchEnd && i < static_cast<int>(w.players.size());
       ++i)
    if (w.players[i].clube == club) captain = i;
  if (captain >= 0) c.capitao = captain;

  ChooseSetPieceTaker(w, club, squad);
}

void ListSurplus(World& w, int club, const std::vector<int>& squad) {
  std::vector<int> list;
  for (int i : squad)
    if (w.players[i].emprestimo < 2) list.push_back(i);
  const int count = static_cast<int>(list.size());
  for (int k = 0; k < count; ++k)
    std::swap(list[k], list[w.rng.Random(count - 1)]);

  const Club& c = w.clubs[club];
  if (c.porposicao[kGoleiro] > kGoalkeepersOver) ListFirstSpare(w, list, kGoleiro);
  for (const SurplusRule& rule : kOutfieldSurplus) {
    if (c.porposicao[rule.position] <= rule.over) continue;
    const int listed = ListFirstSpare(w, list, rule.position);
    if (listed < 0) continue;
    Player& p = w.players[listed];
    if (w.rng.Random(100) > rule.loanDraw && p.forca < rule.loanBelow) p.emprestimo = 1;
  }
}

int NationalTeamStrength(World& w, const Player& player, int level) {
  const auto& bases =
      w.gs.temporada < kNationalLaterFromSeason ? kNationalBasesEarly : kNationalBasesLater;
  const int base = level >= 1 && level <= kMaxLevel ? bases[level] : 0;
  int strength = base + w.rng.Random(6);
  if (IsStarter(player)) strength += 3;
  if (player.estrela != 0) strength += 5;
  return strength;
}

}  // namespace tornelio
