// The result model: the final score of a regular match is drawn at kick-off
// from the strength difference and spread over random ticks.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/match_engine.h"
#include "engine/match_helpers.h"
#include "engine/rounding.h"

namespace tornelio {

namespace {

constexpr int kGoalClasses = 5;
constexpr int kMaxWinnerGoals = 10;
using GoalThresholds = std::array<std::array<int, kMaxWinnerGoals>, kGoalClasses>;

// Cumulative thresholds of the winner's goals 1..10 by goal class; 0 ends a row.
constexpr GoalThresholds kFavouriteGoals = {{
    {25, 75, 93, 98, 99, 100},
    {20, 70, 95, 98, 99, 100},
    {15, 55, 80, 90, 97, 100},
    {10, 35, 73, 85, 95, 97, 100},
    {5, 25, 50, 70, 85, 90, 95, 100},
}};
constexpr GoalThresholds kUnderdogGoals = {{
    {35, 85, 95, 97, 100},
    {40, 80, 95, 98, 100},
    {55, 90, 95, 97},
    {65, 95, 100},
    {85, 99, 100},
}};

// Upper bounds of u = Random(100) + 1 for the loser's 0..4 goals.
constexpr std::array<int, 4> kLoserGoalBounds = {40, 70, 90, 96};
// Upper bounds of v = Random(800) + 1 for a draw of 0-0 .. 4-4; above: 5-5.
constexpr std::array<int, 5> kDrawGoalBounds = {200, 500, 700, 790, 799};

constexpr int kBalanceLimit = 30;

template <std::size_t N>
int CountBelowBounds(int value, const std::array<int, N>& bounds) {
  // This counts the bounds that `value` exceeds. With u = 75 and {40, 70, 90, 96}, it exceeds 40
  // and 70, giving 2; anything above 96 gives 4.
  int goals = 0;
  while (goals < static_cast<int>(N) && value > bounds[goals])
    ++goals;
  return goals;
}

int LoserGoals(Rng& rng, int winnerGoals) {
  const int goals = CountBelowBounds(rng.Random(100) + 1, kLoserGoalBounds);
  // The loser never matches or passes the winner: a count that is not below winnerGoals becomes 0.
  return goals < winnerGoals ? goals : 0;
}

}  // namespace

int GoalClass(int absoluteBalance) {
  // Every 5 points of balance is one class, clamped to 1..5. Balance 0 gives 1, 12 gives 3, and 21
  // or more gives 5.
  return std::min(kGoalClasses, std::max(1, (absoluteBalance + 4) / 5));
}

int WinnerGoalCount(bool underdogWins, int goalClass, int t) {
  const GoalThresholds& table = underdogWins ? kUnderdogGoals : kFavouriteGoals;
  for (int n = 1; n <= kMaxWinnerGoals; ++n) {
    // This returns the first n whose threshold exceeds t + 1, and 0 when none does, including at
    // the zeros that end a row. For a favourite in class 1 with t = 30, 31 fails 25 and passes 75,
    // so the winner scores 2.
    if (t + 1 < table[goalClass - 1][n - 1]) return n;
  }
  return 0;
}

ResultOdds ResultProbabilities(int g, bool neutral, bool cupTie) {
  if (!neutral) {
    // At g = 0 in a league, home gets 46, draw 29 and away the remaining 25. A cup tie raises home
    // to 50. From g = 25 the draw share is fixed at 5.
    const int home = std::max(0, RoundDiv(156 * g + (cupTie ? 5047 : 4647), 100));
    int draw = std::max(0, RoundDiv(-3 * g * g - 29 * g + 2948, 100));
    if (g >= 25) draw = 5;
    return {home, draw, std::max(0, 100 - home - draw)};
  }
  const int m = std::abs(g);
  // On neutral ground the shares follow the size of g, and its sign says which side is favoured.
  // At g = 0 the split is 35/30/35.
  const int favoured = std::max(0, RoundDiv(176 * m + 3500, 100));
  const int draw = std::max(0, RoundDiv(-3 * m * m - 19 * m + 3000, 100));
  const int other = std::max(0, 100 - favoured - draw);
  return g >= 0 ? ResultOdds{favoured, draw, other} : ResultOdds{other, draw, favoured};
}

DrawnResult DrawResult(Rng& rng, int g, bool neutral, bool cupTie) {
  const ResultOdds odds = ResultProbabilities(g, neutral, cupTie);
  const int r = rng.Random(100) + 1;
  // The draw band is home < r <= home + draw. With 46 and 29, r from 47 to 75 is a draw.
  if (odds.home < r && odds.home + odds.draw >= r) {
    // A v up to 200 gives 0-0; only v = 800 gives 5-5.
    const int goals = CountBelowBounds(rng.Random(800) + 1, kDrawGoalBounds);
    return {0, goals, goals};
  }
  const int winner = odds.home >= r ? kHomeSide : kAwaySide;
  // g is home minus away, so at g = 0 the home side counts as the favourite.
  const bool underdogWins = (g < 0 && winner == kHomeSide) || (g >= 0 && winner == kAwaySide);
  const int w = WinnerGoalCount(underdogWins, GoalClass(std::abs(g)), rng.Random(100));
  const int l = LoserGoals(rng, w);
  // The first field is 1 for a home win, 2 for an away win and 0 for a draw.
  return winner == kHomeSide ? DrawnResult{1, w, l} : DrawnResult{2, l, w};
}

int ResultBalance(const World& world, const Match& match) {
  // Attack totals are reduced to tenths, their difference to thirds and clamped. The reputation
  // difference is then added and the sum clamped again to ±30.
  const int d1 = RoundDiv(LineupOf(world, match, kHomeSide).totalataque, 10) -
                 RoundDiv(LineupOf(world, match, kAwaySide).totalataque, 10);
  const int c = std::clamp(RoundDiv(d1, 3), -kBalanceLimit, kBalanceLimit);
  const int g = c + world.clubs[match.mandante].reputacao - world.clubs[match.visitante].reputacao;
  return std::clamp(g, -kBalanceLimit, kBalanceLimit);
}

bool IsNeutralMatch(const World& world, const Match& match) {
  constexpr int kClubWorldCupPhase = 5;
  return IsNationalTeam(world, match.mandante) || world.gs.phase == kClubWorldCupPhase;
}

bool IsCupTie(const World& world) {
  // National cup, the two continental cups and the super cup.
  constexpr std::array<int, 4> kCupTiePhases = {2, 4, 6, 10};
  return std::find(kCupTiePhases.begin(), kCupTiePhases.end(), world.gs.phase) !=
         kCupTiePhases.end();
}

void ScheduleGoals(MatchDay& day, int slot) {
  World& w = day.world;
  const Match& match = w.jogos[slot];
  Rng& rng = day.RngOf(slot);
  const DrawnResult result =
      DrawResult(rng, ResultBalance(w, match), IsNeutralMatch(w, match), IsCupTie(w));
  const int goals = result.homeGoals + result.awayGoals;
  // Each goal gets its own tick. The rejection loop relies on there being more ticks than goals.
  std::array<bool, kMaxTicks + 1> taken{};
  for (int i = 0; i < goals; ++i) {
    int tick;
    do {
      tick = rng.Random(kMaxTicks) + 1;
    } while (taken[tick]);
    taken[tick] = true;
    // The first homeGoals entries are home goals and the rest away.
    const int side = i < result.homeGoals ? kHomeSide : kAwaySide;
    day.scheduledGoals[slot].push_back({side, tick});
  }
}

EventRange PlayScheduledGoals(MatchDay& day, int slot, int tick) {
  World& w = day.world;
  // The range begins where matchEvents ended before this tick; `count` counts the goals recorded.
  EventRange range{static_cast<int>(w.matchEvents.size()), 0};
  for (const ScheduledGoal& goal : day.scheduledGoals[slot]) {
    if (goal.tick != tick) continue;
    Match& match = w.jogos[slot];
    Rng& rng = day.RngOf(slot);
    // An own goal takes its scorer from the other side's lineup, but it is still counted for
    // `goal.side`.
    const bool ownGoal = rng.Random(40) < 2;
    const int scorerSide = ownGoal ? OtherSide(goal.side) : goal.side;
    const int scorer = PickScorer(rng, w, LineupOf(w, match, scorerSide),
                                  ownGoal ? ScorerMode::kOwnGoal : ScorerMode::kNormal);
    // With nobody found on the pitch, the goal is skipped and the score stays below the drawn
    // result.
    if (scorer < 0) continue;
    RecordEvent(day, goal.side, scorer, slot, -1, kShotOnTarget);
    ++BySide(match.gols, goal.side);
    ++BySide(match.chutes, goal.side);
    ++range.count;
  }
  return range;
}

}  // namespace tornelio
