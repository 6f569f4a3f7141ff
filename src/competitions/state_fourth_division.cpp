// Brazil's fourth division formed from the state championships' tables.

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "competitions/country_clubs.h"
#include "competitions/fixtures.h"
#include "competitions/state_championship.h"
#include "world/competition_shape.h"
#include "world/countries.h"

namespace tornelio::competitions {
namespace {

constexpr int kDivisionClubs = 20;
constexpr int kDrawRounds = 2;
// Paulista, Carioca, Mineiro and Gaúcho take the first places.
constexpr std::array<int, 4> kLeadingStates = {25, 18, 10, 22};

bool BetterOnTheField(const StateRankingRow& a, const StateRankingRow& b) {
  // A human-coached club ranks above any computer club, then points decide, then goals for. Rows
  // equal on all three compare false, so the stable sorts keep their earlier order.
  if (a.human != b.human) return a.human > b.human;
  if (a.points != b.points) return a.points > b.points;
  return a.goalsFor > b.goalsFor;
}

bool RanksFirst(const StateRankingRow& a, const StateRankingRow& b) {
  // Across all states, every row in position 1 comes before any row in position 2; equal positions
  // go by level (1 first), then by BetterOnTheField.
  if (a.position != b.position) return a.position < b.position;
  if (a.level != b.level) return a.level < b.level;
  return BetterOnTheField(a, b);
}

class FourthDivisionPicker {
 public:
  FourthDivisionPicker(const World& w, std::vector<StateRankingRow> rows)
      : w_(w), rows_(std::move(rows)) {
    // The sort is stable, so rows that are fully tied keep their StateRanking order.
    std::stable_sort(rows_.begin(), rows_.end(), RanksFirst);
  }

  const std::vector<int>& picked() const { return picked_; }

  // The first eligible row of the state, nullptr when none.
  const StateRankingRow* firstOf(int state) const {
    for (const StateRankingRow& row : rows_) {
      // rows_ is sorted, so the first match is the state's best eligible row.
      if (row.state == state && eligible(row)) return &row;
    }
    return nullptr;
  }

  void take(const StateRankingRow& row) {
    picked_.push_back(row.club);
    // taken_ stops the same club being picked again in a later round.
    taken_.insert(row.club);
  }

  // One round: the best eligible row of every played state, best first.
  void takeRound() {
    std::vector<StateRankingRow> round;
    for (int state = 0; state < kStateCount; ++state) {
      if (!w_.states[state].disputado) continue;
      if (const StateRankingRow* row = firstOf(state)) round.push_back(*row);
    }
    // Within a round, the states' picks are ordered on the field, not by state index.
    std::stable_sort(round.begin(), round.end(), BetterOnTheField);
    for (const StateRankingRow& row : round)
      take(row);
  }

  void takeRemaining() {
    for (const StateRankingRow& row : rows_) {
      if (eligible(row)) take(row);
    }
  }

 private:
  bool eligible(const StateRankingRow& row) const {
    // A club that already plays in a national division is never picked.
    return w_.clubs[row.club].divisao == 0 && !taken_.contains(row.club);
  }

  const World& w_;
  std::vector<StateRankingRow> rows_;
  std::vector<int> picked_;
  std::set<int> taken_;
};

void FillFourthDivision(World& w, int brazil, const std::vector<int>& clubs) {
  CountryLeague& league = w.countryLeagues[brazil];
  for (int s = 0; s < kDivisionSlots; ++s) {
    // Reads picks 0..kDivisionSlots-1, so the list must hold at least kDivisionSlots clubs.
    const int club = clubs[s];
    league.divisionClubs[kFourthDivision - 1][s] = league.standings[kFourthDivision - 1][s] = club;
    w.clubs[club].divisao = kFourthDivision;
  }
  league.divisionCount = kFourthDivision;
  GenerateLateDivision(w, brazil);
}

}  // namespace

bool FormFourthDivisionFromStates(World& w) {
  // The picker copies the rows, because the rows are cleared below.
  FourthDivisionPicker picker(w, w.stateRanking);
  // Order of picking: each of the four leading states gives its first eligible row, then
  // kDrawRounds rounds give one club per played state. Example: with ten played states this gives
  // 4 + 2 × 10 = 24 picks, and takeRemaining is skipped.
  for (int state : kLeadingStates) {
    if (const StateRankingRow* row = picker.firstOf(state)) picker.take(*row);
  }
  for (int round = 0; round < kDrawRounds; ++round)
    picker.takeRound();
  // Only when the picks are still fewer than 20 are all other eligible rows added, in ranking
  // order.
  if (static_cast<int>(picker.picked().size()) < kDivisionClubs) picker.takeRemaining();

  // The rows are dropped whatever the outcome.
  w.stateRanking.clear();
  const int brazil = FindCountryLeague(w, kBrasil);
  // If there is no Brazilian league or there are fewer than 20 picks, the divisions are left
  // unchanged.
  if (brazil < 0 || static_cast<int>(picker.picked().size()) < kDivisionClubs) return false;
  FillFourthDivision(w, brazil, picker.picked());
  return true;
}

}  // namespace tornelio::competitions
