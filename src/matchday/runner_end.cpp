// The end of a group: results applied, knockout ties and level games of the
// club world championship settled by penalties, reports filed, and the close
// of the day with each competition's counters.
#include "competitions/club_world_cup.h"
#include "competitions/national_cup.h"
#include "competitions/nt_stages.h"
#include "competitions/state_championship.h"
#include "competitions/super_cup.h"
#include "matchday/day_counters.h"
#include "matchday/grades.h"
#include "matchday/results.h"
#include "matchday/runner.h"
#include "world/event_codes.h"

namespace tornelio {

namespace {

void WritePenalties(Fixture& f, int home, int away) {
  f.homePenalties = home;
  f.awayPenalties = away;
}

}  // namespace

// Settles the shootout of the slot. In a two-legged tie club A is at home in
// the first leg, so it is the away side of this second leg.
void MatchDayRunner::Shootout(int slot, ShootoutKind kind, int firstLeg) {
  Match& m = w_.jogos[slot];
  if (HumanClubPlays(w_, m) || (w_.gs.op_verpenalty && watched_)) {
    WatchShootout(day_, slot);
  } else {
    const auto [a, b] = QuickShootout(w_.rng, kind);
    const bool aIsAway = kind == ShootoutKind::kTwoLeggedTie;
    m.penaltisdisputa[0] = aIsAway ? b : a;
    m.penaltisdisputa[1] = aIsAway ? a : b;
  }
  m.disputa = 1;
  if (m.jogo >= 0) WritePenalties(w_.fixtures[m.jogo], m.penaltisdisputa[0], m.penaltisdisputa[1]);
  if (firstLeg >= 0)
    WritePenalties(w_.fixtures[firstLeg], m.penaltisdisputa[1], m.penaltisdisputa[0]);
}

void MatchDayRunner::SettleTies(std::vector<ShootoutScore>& shootouts) {
  for (int slot = 1; slot <= matchCount_; ++slot) {
    const Match& m = w_.jogos[slot];
    if (m.jogo < 0) continue;
    const int first = FirstLegOf(w_, m.jogo);
    if (first < 0) continue;
    const Fixture& leg1 = w_.fixtures[first];
    if (competitions::DecideTie(leg1.homeGoals, leg1.awayGoals, m.gols[0], m.gols[1]) != 0)
      continue;
    Shootout(slot, ShootoutKind::kTwoLeggedTie, first);
    shootouts.push_back({slot, m.penaltisdisputa[0], m.penaltisdisputa[1]});
  }
}

// The knockout games of the club world championship and the national-team
// tournaments: a draw goes to penalties at once, and every result into its
// record before the day's close moves the competition on.
void MatchDayRunner::SettleTournamentGames(std::vector<ShootoutScore>& shootouts) {
  const ShootoutKind kind = w_.gs.phase == kEvClubWorld ? ShootoutKind::kClubWorldCup
                                                        : ShootoutKind::kNationalTeamTournament;
  for (int slot = 1; slot <= matchCount_; ++slot) {
    const int record = records_[slot];
    if (record < 0) continue;
    const Match& m = w_.jogos[slot];
    if (m.gols[0] == m.gols[1]) {
      Shootout(slot, kind, -1);
      shootouts.push_back({slot, m.penaltisdisputa[0], m.penaltisdisputa[1]});
    }
    RecordTournamentGame(w_, record, m);
  }
}

void MatchDayRunner::FinishGroup(GroupEnd& end) {
  const int phase = w_.gs.phase;
  ApplyMatchResults(w_, matchCount_);
  const bool ties = ClosesKnockoutTies(w_);
  if (ties) SettleTies(end.shootouts);
  if (IsTournamentDay(phase)) SettleTournamentGames(end.shootouts);
  FileReports(w_, matchCount_, groupKey_);
  if (ties) CloseTies(phase);
}

// Reads the current round, so it runs before the day's counters step.
void MatchDayRunner::CloseTies(int phase) {
  if (phase == kEvSuperCup)
    competitions::CloseSuperCups(w_);
  else
    competitions::AdvanceKnockout(w_, phase, groupKey_);
}

void MatchDayRunner::CloseDay() {
  switch (w_.gs.phase) {
    case kEvLeague:
      DevelopPlayers(w_, true);
      leagueFinished_ = StepLeagueRound(w_);
      break;
    case kEvCup:
      competitions::StepCupCounters(w_);
      break;
    case kEvCont1:
    case kEvCont2:
      StepContinentalCounters(w_, w_.gs.phase);
      break;
    case kEvState:
      DevelopPlayers(w_, false);
      competitions::StepStateCounters(w_);
      break;
    case kEvClubWorld:
      competitions::CloseClubWorldCupStage(w_);
      ++w_.gs.clubWorldCupStage;
      break;
    case kEvWorldCup:
    case kEvCopaAmerica:
    case kEvEuro:
      // Knockout stages only; the day advance ranks the groups and moves
      // the stage counter on.
      ntTournamentFinished_ = competitions::PlayNtKnockoutStage(w_, w_.gs.phase);
      break;
    default:
      break;  // the super cups close with their second leg's ties
  }
  dayClosed_ = true;
}

}  // namespace tornelio
