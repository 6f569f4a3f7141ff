/*
 * Keeps clubs' table statistics and turns them into league standings and end-of-season rewards.
 * ApplyTableResult feeds a result into both clubs' per-competition counters, but only while
 * CountsInTable reports a table stage. RankTable orders clubs with RanksAhead and stores their
 * positions. RankLeagues writes each division's standings, and CloseLeagues must read them only
 * after they are current, to pay prizes, titles and ranking points. The prize and point tables are
 * indexed from 1 by division or position.
 */
#include "competitions/tables.h"

#include <algorithm>
#include <array>

#include "chronicle/history.h"
#include "competitions/competition_rewards.h"
#include "competitions/country_clubs.h"
#include "competitions/nt_tournament.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

// State rounds below 6 count in the table; from round 6 on, results skip it.
constexpr int kFirstStateFinalRound = 6;
constexpr std::int64_t kTopScorerPrize = 1'500'000;

struct DivisionPrizes {
  std::int64_t champion;
  std::int64_t runnerUp;
};

// Divisions 1..4; the first division's champion gets less with divisions of
// ten clubs.
constexpr std::array<DivisionPrizes, 4> kDivisionPrizes = {{
    {7'000'000, 3'500'000},
    {2'500'000, 2'000'000},
    {1'500'000, 1'000'000},
    {750'000, 500'000},
}};
constexpr std::int64_t kTenClubChampionPrize = 5'000'000;

// Ranking points for first-division positions 1..10, in order.
constexpr std::array<int, 10> kLeagueRankingPoints = {12, 10, 8, 7, 6, 5, 4, 3, 2, 1};

void AddResult(Club& club, int code, int goalsFor, int goalsAgainst) {
  ++club.compPlayed[code];
  club.compGoalsFor[code] += goalsFor;
  club.compGoalsAgainst[code] += goalsAgainst;
  // Example: a 2-1 result gives the home side 3 points, a win and lastResult 1. The mirrored call
  // gives the away side a loss and lastResult 2.
  if (goalsFor > goalsAgainst) {
    club.compPoints[code] += 3;
    ++club.compWins[code];
    club.lastResult = 1;
  } else if (goalsFor < goalsAgainst) {
    ++club.compLosses[code];
    club.lastResult = 2;
  } else {
    club.compPoints[code] += 1;
    club.lastResult = 0;
  }
}

int GoalDifference(const Club& c, int code) {
  return c.compGoalsFor[code] - c.compGoalsAgainst[code];
}

void CloseDivision(World& w, const CountryLeague& league, int division) {
  // The standings must already be ranked: slot 0 holds the champion, slot 1 the runner-up, and
  // empty slots hold -1.
  const int32* table = league.standings[division - 1];
  const int clubs = ClubsPerDivision(w.gs);
  const int country = league.countryCode;
  const int champion = table[0];
  const int runnerUp = table[1];

  RecordFinalists(w, {kEvLeague, country, -1, -1, division}, champion, runnerUp);
  for (int p = 1; p <= clubs; ++p) {
    // Empty slots are skipped, so recorded positions cover only seated clubs.
    if (table[p - 1] >= 0) AddClubPosition(w, table[p - 1], p, kEvLeague, division);
  }
  PayPrize(w, champion, LeagueChampionPrize(division, w.gs.formato));
  PayPrize(w, runnerUp, LeagueRunnerUpPrize(division));
  if (champion >= 0) {
    AddCoachTitle(w, w.clubs[champion].tecnico, LeagueTitleCode(division));
  }
  // Only the first division earns club-ranking points; positions past ten get 0 from
  // LeagueRankingPoints.
  if (division == 1) {
    for (int p = 1; p <= clubs; ++p)
      AddRankingPoints(w, table[p - 1], kEvLeague, LeagueRankingPoints(p));
  }
  const int row = RecordTopScorer(w, FindCompetition(w, kEvLeague, country, division, -1, -1));
  // The top scorer's prize goes to the club stored in the scorer's season-goals row.
  if (row >= 0) PayPrize(w, w.seasonGoals[row].clube, kTopScorerPrize);
}

}  // namespace

bool CountsInTable(const GameState& gs, int competition) {
  switch (competition) {
    case kEvLeague:
      return true;
    case kEvState:
      return gs.stateRound < kFirstStateFinalRound;
    case kEvCont1:
      return gs.cont1Round < kFirstKnockoutRound;
    case kEvCont2:
      return gs.cont2Round < kFirstKnockoutRound;
    case kEvWorldCup:
    case kEvCopaAmerica:
    case kEvEuro:
      return LoadNtState(gs).ntStage < kFirstKnockoutRound;
    default:
      return false;
  }
}

void ApplyTableResult(World& w, int competition, int home, int homeGoals, int awayGoals, int away) {
  if (!CountsInTable(w.gs, competition)) return;
  AddResult(w.clubs[home], competition, homeGoals, awayGoals);
  // The away side gets the goals swapped, so both clubs' goal totals mirror each other.
  AddResult(w.clubs[away], competition, awayGoals, homeGoals);
}

bool RanksAhead(const Club& a, const Club& b, int code) {
  if (a.compPoints[code] != b.compPoints[code]) return a.compPoints[code] > b.compPoints[code];
  if (a.compWins[code] != b.compWins[code]) return a.compWins[code] > b.compWins[code];
  if (GoalDifference(a, code) != GoalDifference(b, code))
    return GoalDifference(a, code) > GoalDifference(b, code);
  // Returns false when all four criteria tie, which keeps the comparison a strict ordering for
  // sorting.
  return a.compGoalsFor[code] > b.compGoalsFor[code];
}

std::vector<int> RankTable(World& w, std::span<const int32> clubs, int competition) {
  std::vector<int> order;
  for (int32 club : clubs) {
    if (club >= 0) order.push_back(club);
  }
  // The stable sort keeps fully tied clubs in their slot order.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return RanksAhead(w.clubs[a], w.clubs[b], competition); });
  for (std::size_t i = 0; i < order.size(); ++i)
    w.clubs[order[i]].compPosition[competition] = static_cast<int32>(i + 1);
  return order;
}

void RankLeagues(World& w, bool leagueFinished) {
  const int perDivision = ClubsPerDivision(w.gs);
  for (CountryLeague& league : w.countryLeagues) {
    for (int d = 0; d < league.divisionCount; ++d) {
      const std::vector<int> order =
          RankTable(w, std::span<const int32>(league.divisionClubs[d], perDivision), kEvLeague);
      // Filling with -1 first leaves the trailing slots empty when a division has fewer clubs than
      // perDivision.
      std::fill(std::begin(league.standings[d]), std::end(league.standings[d]), -1);
      std::copy(order.begin(), order.end(), league.standings[d]);
    }
  }
  // Closing comes after ranking, so CloseDivision reads this season's final standings.
  if (leagueFinished) CloseLeagues(w);
}

void CloseLeagues(World& w) {
  for (const CountryLeague& league : w.countryLeagues) {
    for (int d = 1; d <= league.divisionCount; ++d)
      CloseDivision(w, league, d);
  }
}

std::int64_t LeagueChampionPrize(int division, int formato) {
  if (division < 1 || division > kMaxDivisions) return 0;
  // Example: division 1 in the ten-club format pays 5,000,000 instead of 7,000,000. Division 2
  // pays 2,500,000, and an out-of-range division pays 0.
  if (division == 1 && formato == kTenClubFormat) return kTenClubChampionPrize;
  return kDivisionPrizes[division - 1].champion;
}

std::int64_t LeagueRunnerUpPrize(int division) {
  if (division < 1 || division > kMaxDivisions) return 0;
  return kDivisionPrizes[division - 1].runnerUp;
}

int LeagueRankingPoints(int position) {
  if (position < 1 || position > static_cast<int>(kLeagueRankingPoints.size())) return 0;
  // Example: position 1 gives 12, position 4 gives 7 and position 11 gives 0.
  return kLeagueRankingPoints[position - 1];
}

}  // namespace tornelio::competitions
