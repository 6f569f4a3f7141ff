/*
 * Replaces a retiring player with a generated youth player and manages the shirt numbers of a
 * club's squad. PromoteYouth detaches the retiring player from his club and copies his record as
 * the newcomer's base. It then redraws age, strength and star status from the band tables, may
 * rename and reposition him, and clears his match record. Finally it recomputes value and wage,
 * books the wage difference, appends him and recounts the squad. The shirt-number helpers read and
 * write each squad member's `numero`.
 */
#include "market/youth.h"

#include <array>

#include "market/market_accounts.h"
#include "market/player_value.h"
#include "market/transfers.h"
#include "world/player_rules.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kYouthContractWeeks = 4;

// Draw bands: a draw up to `maxDraw` gives `base` + Random(`spread`).
struct Band {
  int maxDraw;
  int base;
  int spread;
};

// Each table is searched in order, so `maxDraw` must rise from row to row; e.g. a draw of 50 in
// kAgeBands passes the 34 band and lands on the 74 one, giving age 19 + Random(1).
constexpr std::array<Band, 4> kAgeBands = {{{34, 20, 1}, {74, 19, 1}, {88, 18, 1}, {99, 17, 1}}};
constexpr std::array<Band, 4> kLowLevelStrength = {
    {{34, 2, 5}, {79, 4, 8}, {98, 7, 5}, {99, 10, 5}}};
constexpr std::array<Band, 4> kMidLevelStrength = {
    {{9, 8, 2}, {79, 8, 4}, {98, 10, 5}, {99, 10, 7}}};
constexpr std::array<Band, 7> kHighLevelStrength = {{
    {9, 10, 2},
    {29, 10, 4},
    {39, 12, 4},
    {59, 14, 4},
    {79, 15, 4},
    {98, 15, 5},
    {99, 20, 7},
}};

template <std::size_t N>
int DrawBand(Rng& rng, const std::array<Band, N>& bands) {
  const int draw = rng.Random(100);
  for (const Band& band : bands)
    if (draw <= band.maxDraw) return band.base + rng.Random(band.spread);
  // Reached only when the draw exceeds every band's maxDraw: the last band's base is returned
  // without its spread.
  return bands.back().base;
}

int BaseStrength(World& w, const Club& club) {
  // Human clubs always use the low table whatever their level; otherwise nivel below 18 is low, 18
  // and 19 mid, 20 and up high.
  if (club.nivel < 18 || club.humano != 0) return DrawBand(w.rng, kLowLevelStrength);
  if (club.nivel < 20) return DrawBand(w.rng, kMidLevelStrength);
  return DrawBand(w.rng, kHighLevelStrength);
}

// The bonus from the retiring player's strength, by Random(3).
struct StrengthBonus {
  int minStrength;
  std::array<int, 3> bonus;
};
// Rows run from the highest threshold down, so a retiring player of strength 75 uses the 70 row
// and gets 20, 15 or 10 by the draw; below 35 the bonus is zero.
constexpr std::array<StrengthBonus, 5> kStrengthBonuses = {{
    {90, {30, 20, 10}},
    {70, {20, 15, 10}},
    {50, {10, 7, 5}},
    {35, {5, 3, 2}},
    {0, {0, 0, 0}},
}};

int Bonus(Rng& rng, int strength) {
  const int m = rng.Random(3);
  for (const StrengthBonus& row : kStrengthBonuses)
    if (strength >= row.minStrength) return row.bonus[m];
  return 0;
}

struct CharacteristicPair {
  int first;
  int second;
};
using Pairs = std::array<CharacteristicPair, 4>;
// Per position its pairs; `count` of them are used.
struct PositionPairs {
  int count;
  Pairs pairs;
};
// Indexed by the position code; pairs past `count` are zero-filled and never drawn, because the
// draw in GivePosition is limited to `count`.
constexpr std::array<PositionPairs, 5> kPositionPairs = {{
    {3, {{{0, 2}, {2, 3}, {3, 0}}}},
    {3, {{{6, 10}, {6, 13}, {10, 11}}}},
    {3, {{{7, 10}, {7, 12}, {7, 5}}}},
    {4, {{{7, 10}, {7, 11}, {4, 11}, {4, 9}}}},
    {3, {{{9, 5}, {13, 9}, {8, 9}}}},
}};

void GivePosition(World& w, Player& p, int position) {
  const PositionPairs& choices = kPositionPairs[position];
  const CharacteristicPair pair = choices.pairs[w.rng.Random(choices.count)];
  p.posicao = position;
  p.caracteristica1 = pair.first;
  p.caracteristica2 = pair.second;
}

void ClearRecordForYouth(World& w, Player& n) {
  // The youth player starts fit: injury return today, energy and morale reset, along with every
  // inherited match statistic and the card and suspension counters.
  n.voltacontusao = Today(w);
  n.energia = kFullEnergy;
  n.moral = kContentMorale;
  n.numero = 0;
  n.evolucao = 0.0f;
  n.gols = 0;
  n.jogos = 0;
  n.cartoes = 0;
  n.semjogar = 0;
  n.reclamou = 0;
  n.recuperamoral = 0;
  n.reserved240 = 0;
  n.reserved244 = 0;
  for (int32& count : n.amarelos)
    count = 0;
  for (int32& count : n.suspensao)
    count = 0;
  SetContractWeeks(w, kYouthContractWeeks, n);
}

}  // namespace

int PromoteYouth(World& w, int player, std::string_view name, int position) {
  // Index 0 is rejected as well as out-of-range indices, and a player without a club cannot be
  // replaced; both return -1 with the world untouched.
  if (player < 1 || player >= static_cast<int>(w.players.size())) return -1;
  const int club = w.players[player].clube;
  if (club < 0) return -1;
  // Detaching first means the copy starts at club -1 and gets the old club back next;
  // `w.players[player]` still supplies the retiring player's strength, star flag and wage below.
  SetPlayerClub(w, player, -1);
  Player n = w.players[player];
  n.clube = club;

  n.idade = DrawBand(w.rng, kAgeBands);
  n.forca = BaseStrength(w, w.clubs[club]) + Bonus(w.rng, w.players[player].forca);
  // A star retiring player gives a Random(2) chance of a star, anyone else a Random(70) one; a
  // star then adds 10 + Random(10), e.g. base 12, bonus 10 and a roll of 5 give 37.
  n.estrela = w.players[player].estrela != 0 ? w.rng.Random(2) == 1 : w.rng.Random(70) == 1;
  if (n.estrela != 0) n.forca += 10 + w.rng.Random(10);
  if (!name.empty()) n.nome.assignUtf8(name);
  // Any position outside the table, such as kKeepPosition, keeps the copied position and
  // characteristics.
  if (position >= 0 && position < static_cast<int>(kPositionPairs.size()))
    GivePosition(w, n, position);
  ClearRecordForYouth(w, n);
  // Value and wage follow the new position, since the wage depends on it.
  n.passe = UnitsToMoney(PlayerValue(w, n));
  n.salario = UnitsToMoney(PlayerWage(w, n));

  // Only the difference enters the wage bill, since the newcomer's wage replaces the retiring
  // player's; a club without an account skips this.
  if (ClubAccount* a = AccountsOf(w, club))
    AddToAccount(a->wagebill, MoneyToUnits(n.salario) - MoneyToUnits(w.players[player].salario));
  w.players.push_back(n);
  RecountSquad(w, club);
  // The newcomer is the last element after push_back, so his index is the size minus one.
  return static_cast<int>(w.players.size()) - 1;
}

bool CanRetire(const Player& player) {
  return player.idade >= kHumanRetirementAge && player.emprestimo != 2;
}

void SetShirtNumber(World& w, int player, int number) {
  // Out-of-range numbers are ignored; 0 takes the number away from this player only.
  if (number < 0 || number > kMaxShirtNumber) return;
  Player& p = w.players[player];
  if (number > 0) {
    // Only the player's own club is scanned, so a player of another club may wear the same number.
    for (int i : SquadOf(w, p.clube))
      if (w.players[i].numero == number) w.players[i].numero = 0;
  }
  p.numero = number;
}

std::vector<std::string> ShirtNumberChoices(const World& w, int club) {
  // With the no-number choice first, each entry's index equals the shirt number it offers.
  std::vector<std::string> choices = {"Sem número"};
  const std::vector<int> squad = SquadOf(w, club);
  for (int number = 1; number <= kMaxShirtNumber; ++number) {
    std::string entry = std::to_string(number) + " - ";
    for (int i : squad) {
      // The first squad member found with the number names the entry; a number nobody wears stays
      // as "N - ".
      if (w.players[i].numero == number) {
        entry += w.players[i].nome.utf8();
        break;
      }
    }
    choices.push_back(entry);
  }
  return choices;
}

}  // namespace tornelio
