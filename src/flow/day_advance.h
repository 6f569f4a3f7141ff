#pragma once
// The "Continuar >>" step between two match days: the next event day, the
// closing of the competition just played, the call-ups, the revaluation, the
// offers and sackings, the transfers between computer clubs, and what the
// human sees next.

#include <vector>

#include "career/career_decisions.h"
#include "career/coach_market.h"
#include "competitions/state_championship.h"
#include "world/world.h"

namespace tornelio {

// Marks kept in memory between two days, never saved.
struct DayMarks {
  bool humanPlaysToday = false;
  bool ntTournamentFinished = false;  // set from MatchDayRunner after a tournament's final
  bool leagueFinished = false;        // set from MatchDayRunner after the last league round
  bool leaguesClosed = false;         // the closing of the leagues ran (once per season)
};

// The results screen opening after a match day: on league days the league
// tables (closing the leagues once when leagueFinished) and the confidence of
// the day's league matches; on World Cup days the World Cup groups.
void OpenRoundResults(World& w, DayMarks& marks);

// The board's and fans' confidence after every played league (code 1) or
// state-championship (code 3) fixture dated `date`.
void UpdateConfidenceOfDay(World& w, int code, Date date);

enum class AfterAdvance { kPrepareDay, kMatchDay, kSeasonEnd };

struct AdvanceOutcome {
  AfterAdvance next = AfterAdvance::kMatchDay;
  std::vector<competitions::StateChampionLine>
      stateChampions;                       // non-empty: show that screen (modal)
  std::vector<SackedScreen> dismissals;     // human coaches sacked in this advance
  std::vector<RoundSacking> roundSackings;  // the computer clubs' lines of "Demissões na rodada!"
  bool clubWorldCupFailed = false;          // show "Erro no jogo, reinstale os times"
};

// The whole "Continuar >>" step.
AdvanceOutcome Continue(World& w, DayMarks& marks, CareerDecisions& career);

// Where a human prepares the new day.
struct DayPreparation {
  std::vector<int>
      callUpTeams;        // human-coached national teams that get the call-up search, in order
  bool ntScreen = false;  // the national-team tournament screen opens (codes 7..9)
  bool auction = false;   // an auction screen opens first (code 1)
};
DayPreparation PrepareHumanDay(World& w);

}  // namespace tornelio
