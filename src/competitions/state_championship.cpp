/*
 * Runs the season of the Brazilian state championships. PrepareStates swaps clubs between levels
 * and shuffles the groups. StepStateCounters and CloseStateDay follow each day; at the end of the
 * group stage, level 1's top two are given a two-legged final. The clubs' compPosition for
 * kEvState connects the seasons, because ExchangeLevels finds each level's winner and last by it.
 * RecordStateFinals copies each played leg's goals into the State, and StateFinalChampion reads
 * them from there.
 */
#include "competitions/state_championship.h"

#include <algorithm>
#include <span>
#include <utility>

#include "chronicle/history.h"
#include "competitions/fixtures.h"
#include "competitions/state_groups.h"
#include "competitions/tables.h"
#include "world/calendar.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

constexpr int kRoundsPerTurn = 5;
constexpr int kGroupStageOver = 6;
constexpr int kFinalRound = 8;      // the final's fixtures
constexpr int kFinalLeg1Date = 10;  // state dates 11 and 12, 0-based
constexpr int kLastPlace = kStateGroupSize;

std::span<const int32> Group(const State& s, int group) {
  return {s.grupos[group - 1], kStateGroupSize};
}

// The slot of the club holding `position` in a group; -1 when none.
int SlotAt(const World& w, const State& s, int group, int position) {
  for (int i = 0; i < kStateGroupSize; ++i) {
    const int club = s.grupos[group - 1][i];
    if (club >= 0 && w.clubs[club].compPosition[kEvState] == position) return i;
  }
  return -1;
}

// The winner of the level below (or the pool's first club) and the last of
// the level change places.
void ExchangeLevels(World& w, State& s) {
  for (int d = 1; d <= s.numgrupos; ++d) {
    const bool pool = d == s.numgrupos;
    // grupos[d] is level d + 1, or the pool when d == numgrupos; the pool sends up its first slot.
    // Example with two levels: d = 1 swaps level 2's winner with level 1's last, and d = 2 swaps
    // the pool's first slot with level 2's last.
    const int up = pool ? (s.grupos[d][0] >= 0 ? 0 : -1) : SlotAt(w, s, d + 1, 1);
    const int down = SlotAt(w, s, d, kLastPlace);
    if (up < 0 || down < 0) continue;
    std::swap(s.grupos[d][up], s.grupos[d - 1][down]);
    // Resetting both positions to 0 stops the next d from taking the club that just moved down for
    // its own level's last place.
    w.clubs[s.grupos[d][up]].compPosition[kEvState] = 0;
    w.clubs[s.grupos[d - 1][down]].compPosition[kEvState] = 0;
  }
}

void Shuffle(World& w, int32* group) {
  // All kStateGroupSize slots are shuffled, empty -1 slots included.
  for (int i = 0; i < kStateGroupSize; ++i)
    std::swap(group[i], group[w.rng.Random(kStateGroupSize)]);
}

Date StateDate(const World& w, int n) {
  const std::vector<Date> dates = DatesOf(w, kEvState);
  // A date past the kEvState calendar gives Date{0}.
  return n < static_cast<int>(dates.size()) ? dates[n] : Date{0};
}

void AddRankingRow(World& w, int club, int state, int level) {
  const Club& c = w.clubs[club];
  StateRankingRow row{};
  row.club = club;
  row.state = state;
  row.position = c.compPosition[kEvState];
  row.level = level;
  row.points = c.compPoints[kEvState];
  row.goalsFor = c.compGoalsFor[kEvState];
  row.human = c.humano;
  w.stateRanking.push_back(row);
}

void CloseGroupStage(World& w, int state) {
  State& s = w.states[state];
  for (int level = 1; level <= s.numgrupos; ++level) {
    const std::vector<int> table = RankTable(w, Group(s, level), kEvState);
    // Places 1 and 2 of level 1 are recorded later by CloseState as champion and runner-up; every
    // other level records all of its places here.
    const int firstRecorded = level == 1 ? 3 : 1;
    for (int p = firstRecorded; p <= static_cast<int>(table.size()); ++p) {
      AddClubPosition(w, table[p - 1], p, kEvState, level);
      // Only recorded clubs drop inStateChamp, so the two level-1 finalists keep it for the final.
      w.clubs[table[p - 1]].inStateChamp = 0;
    }
    if (level == 1 && table.size() >= 2) {
      s.finalist1 = table[0];
      s.finalist2 = table[1];
      // Leg 1 is at the runner-up's home on state date 11 and leg 2 at the winner's home on date
      // 12. RecordStateFinals depends on this order and reads leg 2 as the fixture after leg 1.
      AppendFixture(w, table[1], table[0], kFinalRound, StateDate(w, kFinalLeg1Date), -1, 1, state,
                    kEvState);
      AppendFixture(w, table[0], table[1], kFinalRound, StateDate(w, kFinalLeg1Date + 1), -1, 2,
                    state, kEvState);
    }
    if (!w.gs.regionalFourthLevel) continue;
    for (int club : table) {
      // Only clubs outside every national division (divisao 0) get a StateRanking row.
      if (w.clubs[club].divisao == 0) AddRankingRow(w, club, state, level);
    }
  }
}

}  // namespace

void PrepareStates(World& w) {
  for (State& s : w.states) {
    if (!s.disputado) continue;
    // The exchange uses the positions from the previous season before the shuffle mixes the slots.
    ExchangeLevels(w, s);
    for (int g = 0; g <= s.numgrupos; ++g)
      Shuffle(w, s.grupos[g]);
  }
  // These flags are cleared for every state, played or not, before they are set again below.
  for (State& s : w.states)
    s.temhumano = s.playedToday = 0;
  for (Club& c : w.clubs)
    c.inStateChamp = 0;
  for (State& s : w.states) {
    if (!s.disputado) continue;
    for (int g = 0; g <= s.numgrupos; ++g) {
      for (int club : s.grupos[g]) {
        if (club < 0) continue;
        // divisaoestadual is the 1-based level; clubs in the pool get numgrupos + 1.
        w.clubs[club].divisaoestadual = g + 1;
        w.clubs[club].inStateChamp = 1;
        if (w.clubs[club].humano) s.temhumano = 1;
      }
    }
  }
}

void StepStateCounters(World& w) {
  // Example: turn 1 round 5 becomes turn 2 round 1. On any other day the round only adds 1, so
  // turn 2 goes on to rounds 6, 7 and 8.
  if (w.gs.stateTurn == 1 && w.gs.stateRound == kRoundsPerTurn) {
    w.gs.stateTurn = 2;
    w.gs.stateRound = 1;
    return;
  }
  ++w.gs.stateRound;
}

void CloseStateDay(World& w) {
  // On round kFinalRound - 1 (7) nothing is done: no ranking and no close.
  if (w.gs.stateRound == kFinalRound - 1) return;
  for (int state = 0; state < kStateCount; ++state) {
    State& s = w.states[state];
    if (!s.disputado) continue;
    // On round kGroupStageOver (6), CloseGroupStage does the final ranking of the groups and sets
    // up the final.
    if (w.gs.stateRound == kGroupStageOver) {
      CloseGroupStage(w, state);
      continue;
    }
    for (int level = 1; level <= s.numgrupos; ++level)
      RankTable(w, Group(s, level), kEvState);
  }
}

void RecordStateFinals(World& w) {
  for (int state = 0; state < kStateCount; ++state) {
    State& s = w.states[state];
    // The final is found by its round; a state that is not played, or has no final fixture, is
    // skipped.
    const int leg1 = s.disputado ? FindFixture(w, state, kEvState, kFinalRound) : -1;
    if (leg1 < 0) continue;
    const Fixture& first = w.fixtures[leg1];
    const Fixture& second = w.fixtures[leg1 + 1];
    // Leg 1 has the runner-up at home, so the level-1 winner's goals are the away goals; in leg 2
    // this is reversed.
    if (first.played) {  // the runner-up at home
      s.finalLeg1Winner = first.awayGoals;
      s.finalLeg1Runner = first.homeGoals;
    }
    if (second.played) {
      s.finalLeg2Winner = second.homeGoals;
      s.finalLeg2Runner = second.awayGoals;
    }
  }
}

int StateFinalChampion(const State& s) {
  const int winnerLegs =
      (s.finalLeg1Winner > s.finalLeg1Runner) + (s.finalLeg2Winner > s.finalLeg2Runner);
  const int runnerLegs =
      (s.finalLeg1Runner > s.finalLeg1Winner) + (s.finalLeg2Runner > s.finalLeg2Winner);
  // Example: 2x1 and 0x0 gives the winner 1 leg to 0. 1x0 and 0x2 gives one leg each, then goals
  // of 1 to 2, so finalist2 wins.
  if (winnerLegs != runnerLegs) return winnerLegs > runnerLegs ? s.finalist1 : s.finalist2;
  const int winnerGoals = s.finalLeg1Winner + s.finalLeg2Winner;
  const int runnerGoals = s.finalLeg1Runner + s.finalLeg2Runner;
  // Equal legs and equal goals go to finalist1, the winner of the level-1 group.
  return runnerGoals > winnerGoals ? s.finalist2 : s.finalist1;
}

}  // namespace tornelio::competitions
