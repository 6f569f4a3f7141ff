/*
 * Rates a lineup in three steps. First each on-pitch slot's energy-scaled strength is summed into
 * the attack and defence zones its code covers, and the goalkeeper slot builds the keeper rating.
 * Then ApplyFormationRules scales values down for shapes counted from the set of codes in use.
 * Finally the results and totals are copied into the lineup. `irregular` can only be raised here,
 * never cleared.
 */
#include "engine/rating.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/position_codes.h"
#include "engine/rounding.h"

namespace tornelio {

namespace {

// Working values of a rating; zone z is element z - 1.
struct Ratings {
  std::array<int, kPitchZones> a{};
  std::array<int, kPitchZones> d{};
  int k = 0;
  // The bit index is the code itself (1..25), so bit 0 is never set.
  std::uint32_t codesInUse = 0;  // bit c: an on-pitch player covers a zone in code c
  bool irregular = false;
};
static_assert(kPositionCodes < 31, "every code has a bit of codesInUse");

void ScaleZones(std::array<int, kPitchZones>& values, int from, int to, int num, int den) {
  for (int z = from; z <= to; ++z)
    values[z - 1] = RoundScale(values[z - 1], num, den);
}

void ScaleAll(std::array<int, kPitchZones>& values, int num, int den) {
  ScaleZones(values, 1, kPitchZones, num, den);
}

// An outfield player in the goalkeeper's code guards the goal badly, and the
// defence behind him suffers.
void PenaliseImprovisedKeeper(Ratings& r) {
  r.k = RoundScale(r.k, 1, 10);
  ScaleZones(r.d, 2, 2, 5, 100);
  ScaleZones(r.d, 3, kPitchZones, 2, 10);
  r.irregular = true;
}

void AddSlot(const Player& p, int code, Ratings& r) {
  const PositionCode& info = CodeInfo(code);
  if (p.emcampo) {
    // Out of position, strength drops to 7/10. For example, forca 80 counts as 56, and energia
    // then scales that to a percentage before it is added.
    const int strength = OutOfPosition(p.posicao, code) ? RoundScale(p.forca, 7, 10) : p.forca;
    const int value = RoundScale(p.energia, strength, 100);
    // The same value goes into attack and defence of every zone the code covers. Code 1 covers no
    // zone, so it adds nothing here and never sets a bit.
    for (int z : info.zones) {
      if (z == 0) continue;
      r.a[z - 1] += value;
      r.d[z - 1] += value;
      r.codesInUse |= 1u << code;
    }
  }
  // The keeper rating is added whether or not the player is on the pitch. A keeper whose class is
  // not 0 triggers the improvised-keeper penalty.
  if (code == kGoalkeeperCode) {
    r.k += RoundScale(p.energia, p.forca, 100);
    if (p.posicao != 0) PenaliseImprovisedKeeper(r);
  }
}

int CodesInUse(const Ratings& r, int first, int last) {
  // This builds a mask of bits first..last inclusive. For 3..8, (2u << 8) - 1 keeps bits 0..8 and
  // ~7 drops bits 0..2.
  const std::uint32_t range = ((2u << last) - 1) & ~((1u << first) - 1);
  return std::popcount(r.codesInUse & range);
}

void ApplyFormationRules(Ratings& r, bool human) {
  // These counts are of distinct codes, not players: two players sharing one code count once.
  const int backs = CodesInUse(r, 3, 8);
  const int centralMidfield = CodesInUse(r, 11, 16);
  const int forwards = CodesInUse(r, 18, 25);
  const int wideAndMidfield = CodesInUse(r, 10, 17);
  // The rules are not exclusive. Several can apply, and each scales what earlier ones left. A lone
  // back is penalised only for human clubs; the other rules scale everyone but flag only human
  // lineups.
  if (human && backs == 1) {
    ScaleAll(r.a, 7, 10);
    ScaleAll(r.d, 3, 10);
    ScaleZones(r.d, 2, 2, 2, 10);
    r.k = RoundScale(r.k, 2, 10);
    r.irregular = true;
  }
  if (backs == 0) {
    r.k = RoundScale(r.k, 1, 10);
    ScaleAll(r.d, 1, 10);
    ScaleAll(r.a, 1, 10);
    r.irregular = r.irregular || human;
  }
  if (backs > 3) {
    r.k = RoundScale(r.k, 9, 10);
    ScaleZones(r.d, 1, 3, 7, 10);
    ScaleAll(r.a, 7, 10);
    r.irregular = r.irregular || human;
  }
  if (centralMidfield > 4) {
    ScaleZones(r.d, 5, 5, 1, 2);
    ScaleZones(r.d, 8, 8, 1, 2);
    r.irregular = r.irregular || human;
  }
  if (forwards > 3) {
    ScaleZones(r.a, 10, 12, 3, 10);
    ScaleZones(r.a, 1, 9, 7, 10);
    ScaleAll(r.d, 4, 10);
    r.irregular = r.irregular || human;
  }
  if (wideAndMidfield > 5) {
    ScaleZones(r.d, 4, 9, 1, 2);
    r.irregular = r.irregular || human;
  }
}

}  // namespace

bool OutOfPosition(int position, int code) {
  return CodeInfo(code).positionClass != position;
}

int LineupClub(const World& world, const MatchLineup& lineup) {
  for (int slot = kLineupSlots - 1; slot >= 0; --slot) {
    const int p = lineup.titular[slot];
    if (p > 0) return world.players[p].clube;
  }
  return -1;
}

void RateLineup(const World& world, MatchLineup& lineup) {
  const int club = LineupClub(world, lineup);
  // Human status comes from the club of the last filled slot, as found by LineupClub.
  const bool human = club >= 0 && world.clubs[club].humano != 0;
  Ratings r;
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    const int p = lineup.titular[slot];
    const int code = lineup.posicao[slot];
    if (p > 0 && IsValidCode(code)) AddSlot(world.players[p], code, r);
  }
  ApplyFormationRules(r, human);
  int totalAttack = 0, totalDefence = 0;
  for (int z = 0; z < kPitchZones; ++z) {
    lineup.ataque[z] = r.a[z];
    lineup.defesa[z] = r.d[z];
    totalAttack += r.a[z];
    totalDefence += r.d[z];
  }
  lineup.goleiro = r.k;
  lineup.totalataque = totalAttack;
  lineup.totaldefesa = totalDefence;
  // A clean rating leaves an existing irregular flag in place.
  if (r.irregular) lineup.irregular = 1;
}

std::string FormationString(const MatchLineup& lineup) {
  int defence = 0, midfield = 0, attack = 0;
  // The last slot is left out, so only the first kLineupSlots - 1 codes are counted.
  for (int slot = 0; slot < kLineupSlots - 1; ++slot) {
    const int code = lineup.posicao[slot];
    defence += IsDefenceCode(code);
    midfield += IsMidfieldCode(code);
    attack += IsAttackCode(code);
  }
  return std::to_string(defence) + "-" + std::to_string(midfield) + "-" + std::to_string(attack);
}

}  // namespace tornelio
