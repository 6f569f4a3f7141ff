/*
 * Computes a player's transfer value and weekly wage in whole money units. The inputs are his
 * club's continent, level, division and cash, and his own star mark, lineup flag, age, strength
 * and goals. The value starts from a per-point base that each adjustment changes in turn; the
 * result is scaled by four times strength squared and then raised for goals. The wage scales a
 * club-derived base by strength. A player without a valid club is worth 0 and earns 0.
 */
#include "market/player_value.h"

#include <algorithm>
#include <array>

#include "world/countries.h"
#include "world/player_tables.h"

namespace tornelio {
namespace {

// The five richest leagues pay higher wages.
constexpr std::array<int, 5> kRichestLeagues = {3, 65, 72, 97, 104};

// The value base of a European club by its level, highest levels first.
struct LevelBase {
  int minLevel;
  std::int64_t base;
};
constexpr std::array<LevelBase, 5> kEuropeanBases = {{
    {21, 750},
    {20, 600},
    {18, 500},
    {12, 400},
    {0, 366},
}};

std::int64_t ContinentBase(int continent, int level) {
  switch (continent) {
    case kEurope:
      // Rows run from the highest minLevel down, so the first row met wins: level 19 gives 500 and
      // level 21 gives 750.
      for (const LevelBase& row : kEuropeanBases)
        if (level >= row.minLevel) return row.base;
      return kEuropeanBases.back().base;
    case kSouthAmerica:
      return 366;
    case 2:
    case 3:
      return 326;
    default:
      return 300;
  }
}

std::int64_t WithStar(std::int64_t base, int continent, int level) {
  if (continent == kEurope && level >= 22) return base * 3;
  if (continent == kEurope && level == 21) return base * 2;
  // Example: a base of 366 gains Round(219.6) = 220 and becomes 586.
  return base + Round(static_cast<double>(base) * 0.6);
}

std::int64_t WithAge(std::int64_t base, int age, int continent) {
  const int youngRate = continent == kEurope ? 28 : 20;
  // Example: age 22 in Europe adds 10 x 28 = 280, and age 33 adds 2 x 50 = 100. From 34, each year
  // takes 200 off, and a result of 0 or less becomes 100.
  if (age < 20) return base + (32 - age) * 27;
  if (age <= 25) return base + (32 - age) * youngRate;
  if (age <= 31) return base + (32 - age) * 15;
  if (age <= 33) return base + (35 - age) * 50;
  const std::int64_t old = base - static_cast<std::int64_t>(age - 34) * 200;
  return old > 0 ? old : 100;
}

// Goals per season raise the value by that many percent, at most 100.
std::int64_t WithGoals(std::int64_t value, int goals, int season) {
  if (season < 1) return value;
  const std::int64_t perSeason =
      std::min<std::int64_t>(Round(static_cast<double>(goals) / season), 100);
  if (perSeason <= 0) return value;
  return value + Round(static_cast<double>(value) * static_cast<double>(perSeason) / 100.0);
}

std::int64_t WageBase(const Club& club) {
  const bool rich =
      std::find(kRichestLeagues.begin(), kRichestLeagues.end(), club.pais) != kRichestLeagues.end();
  switch (club.divisao) {
    case 1:
      return rich ? 750 : 600;
    case 2:
      return rich ? 550 : 500;
    case 3:
      return rich ? 500 : 450;
    default:
      return rich ? 450 : 400;
  }
}

std::int64_t CashBonus(const Club& club) {
  // dinheiro is scaled, so the cash thresholds are scaled before the comparison.
  if (club.dinheiro > UnitsToMoney(20'000'000)) return 100;
  if (club.dinheiro > UnitsToMoney(10'000'000)) return 50;
  return 0;
}

constexpr std::array<std::int64_t, kPositionCount> kPositionWageBonus = {-70, -30, -40, 0, 50};

const Club* ClubOf(const World& w, const Player& player) {
  if (player.clube < 0 || player.clube >= static_cast<int>(w.clubs.size())) return nullptr;
  return &w.clubs[player.clube];
}

}  // namespace

std::int64_t PlayerValue(const World& w, const Player& player) {
  const Club* club = ClubOf(w, player);
  if (club == nullptr) return 0;
  const int continent = ContinentOf(club->pais);
  std::int64_t base = ContinentBase(continent, club->nivel);
  if (player.estrela != 0) base = WithStar(base, continent, club->nivel);
  if (player.escalacao == 1) base += Round(static_cast<double>(base) * 0.2);
  base = WithAge(base, player.idade, continent);
  const std::int64_t strength = player.forca;
  // Example: strength 50 and base 600 give 4 x 50 x 50 x 600 = 6 000 000 before the goal bonus.
  return WithGoals(4 * strength * strength * base, player.gols, w.gs.temporada);
}

std::int64_t PlayerWage(const World& w, const Player& player) {
  const Club* club = ClubOf(w, player);
  if (club == nullptr) return 0;
  std::int64_t base = WageBase(*club) + CashBonus(*club);
  if (club->nivel > 20) base += 50;
  if (player.posicao >= 0 && player.posicao < kPositionCount)
    base += kPositionWageBonus[player.posicao];
  const std::int64_t strength = player.forca;
  std::int64_t wage = strength * base;
  // Example: a division-1 club outside the five leagues, with level 20 or less and no cash bonus,
  // plus position 4, gives 600 + 50 = 650. Strength 40 makes 26 000, and age 34 takes 600 off.
  if (player.idade >= 32) wage -= static_cast<std::int64_t>(player.idade - 32) * 300;
  if (player.estrela != 0) wage += strength * 250;
  return std::max<std::int64_t>(wage, 500);
}

}  // namespace tornelio
