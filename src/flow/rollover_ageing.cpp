#include <array>

#include "flow/rollover.h"
#include "market/youth.h"
#include "world/player_tables.h"

namespace tornelio {
namespace {

constexpr int kOnLoan = 2;  // a negotiation state that survives the year's turn

// The last age of each band and its thresholds; from kAlwaysRetireAge on
// everybody retires.
struct RetirementBand {
  int lastAge;
  int outfield;
  int goalkeeper;
};

constexpr std::array<RetirementBand, 7> kRetirementBands = {{
    {36, 50, 70},
    {38, 30, 60},
    {40, 20, 50},
    {42, 10, 25},
    {44, 5, 20},
    {46, 4, 5},
    {48, 3, 1},
}};

bool Retires(World& w, const Player& p) {
  if (p.idade < kFirstRetirementAge) return false;
  return w.rng.Random(100) > RetirementThreshold(p.idade, p.posicao);
}

}  // namespace

int RetirementThreshold(int age, int position) {
  if (age < kFirstRetirementAge) return kNeverRetires;
  for (const RetirementBand& band : kRetirementBands) {
    if (age <= band.lastAge) return position == kGoleiro ? band.goalkeeper : band.outfield;
  }
  return kAlwaysRetires;
}

std::vector<int> AgeAndRetirePlayers(World& w) {
  std::vector<int> retired;
  // Youth players appended by the retirements are already a year's age.
  const int count = static_cast<int>(w.players.size());
  for (int i = 1; i < count; ++i) {
    Player& p = w.players[i];
    if (p.clube < 0) continue;
    ++p.idade;
    if (w.clubs[p.clube].humano != 0) continue;
    p.avenda = 0;
    if (p.emprestimo != kOnLoan) p.emprestimo = 0;
    if (!Retires(w, p)) continue;
    PromoteYouth(w, i, "", kKeepPosition);
    retired.push_back(i);
  }
  return retired;
}

}  // namespace tornelio
