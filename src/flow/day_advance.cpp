// The step between two match days, the results screen's recomputation and
// what opens where a human prepares the new day.

#include "flow/day_advance.h"

#include <iterator>
#include <utility>

#include "career/confidence.h"
#include "career/job_offers.h"
#include "competitions/club_world_cup.h"
#include "competitions/continental.h"
#include "competitions/nt_call_ups.h"
#include "competitions/nt_stages.h"
#include "competitions/nt_tournament.h"
#include "competitions/referee_draw.h"
#include "competitions/tables.h"
#include "market/loans.h"
#include "market/player_value.h"
#include "market/transfer_window.h"
#include "world/calendar.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"
#include "world/player_resets.h"
#include "world/player_rules.h"

namespace tornelio {
namespace {

constexpr int kStateChampionshipsOver = 8;  // stateRound after the final's second leg
constexpr int kHiddenDays = 1000;           // codes from here on are days nobody plays
constexpr int kAuctionSquadLimit = 25;      // a human club below this may get an auction

int CurrentCode(const World& w) {
  return w.calendar[w.gs.currentDay - 1].eventCode;
}

// The next event day's code; a hidden day does its work and is passed over.
int MoveToNextEventDay(World& w) {
  NextEventDay(w);
  int code = CurrentCode(w);
  if (code >= kHiddenDays) {
    if (code == kEvRestore) RestoreEveryonesEnergy(w);
    NextEventDay(w);
    code = CurrentCode(w);
  }
  return code;
}

// The national-team tournament's day just played: the group tables (the
// World Cup's are ranked when the results screen opens) and the next stage.
void CloseNtDay(World& w, int code, const DayMarks& marks) {
  NtState nt = LoadNtState(w.gs);
  if (code != kEvWorldCup && nt.ntStage < kFirstKnockoutRound)
    competitions::CloseNtGroupDay(w, code);
  nt = LoadNtState(w.gs);
  if (nt.ntFinished || marks.ntTournamentFinished) return;
  ++nt.ntStage;
  StoreNtState(w.gs, nt);
}

void CloseStateRound(World& w, Date played) {
  competitions::CloseStateDay(w);
  competitions::RecordStateFinals(w);
  UpdateConfidenceOfDay(w, kEvState, played);
}

// Closes the competition played on `previous`, whose date was `played`.
void ClosePreviousDay(World& w, int previous, Date played, const DayMarks& marks) {
  if (previous == kEvState) CloseStateRound(w, played);
  if (previous == kEvCont1 || previous == kEvCont2) competitions::CloseGroupDay(w, previous);
  if (IsNtTournamentCode(previous)) CloseNtDay(w, previous, marks);
}

void ClearMatchDay(World& w) {
  ClearMatchFlags(w);
  w.matchLineups.clear();
  w.jogos.clear();
}

void RevaluePlayersOnce(World& w) {
  if (w.gs.playersRevalued || w.gs.leagueRound != 1 || w.gs.leagueTurn != 2) return;
  for (int i : w.rosters.WithClub(w.players)) {
    Player& p = w.players[i];
    p.passe = UnitsToMoney(PlayerValue(w, p));
  }
  w.gs.playersRevalued = 1;
}

void Sackings(World& w, AdvanceOutcome& out) {
  RoundSackings round = SackCoaches(w);
  for (SackedScreen& s : round.sacked)
    out.dismissals.push_back(std::move(s));
  for (const RoundSacking& line : round.changes)
    out.roundSackings.push_back(line);
}

// A human club left without a national division by the state championships
// loses its coach, who stays on the list of the clubs' job offers.
void DismissClubsOutsideTheLeague(World& w, AdvanceOutcome& out) {
  for (int club : w.gs.humanClubs) {
    if (club < 0 || w.clubs[club].divisao != 0) continue;
    const int coach = w.clubs[club].tecnico;
    if (coach < 0) continue;
    out.dismissals.push_back(SackHumanCoach(w, club, false));
    w.jobOffers.push_back({coach, club});
  }
}

void AfterLeagueDay(World& w, CareerDecisions& career, AdvanceOutcome& out) {
  if (!w.gs.autoContinue) {
    MidSeasonInvitations(w, career);
    OfferJobsToUnemployed(w, career);
  }
  Sackings(w, out);
  TransfersAfterLeagueDay(w);
}

void AfterStateDay(World& w, CareerDecisions& career, AdvanceOutcome& out) {
  for (State& s : w.states)
    s.playedToday = 0;
  OfferJobsToUnemployed(w, career);
  Sackings(w, out);
  if (w.gs.stateRound != kStateChampionshipsOver) return;
  out.stateChampions = competitions::CloseStateChampionships(w);
  DismissClubsOutsideTheLeague(w, out);
}

bool SomeHumanClubBelow(const World& w, int players) {
  for (int club : w.gs.humanClubs) {
    if (club >= 0 && w.clubs[club].numjogadores < players) return true;
  }
  return false;
}

// The human-coached national teams that can field a squad, in list order.
std::vector<int> CallUpTeams(const World& w) {
  const NtState nt = LoadNtState(w.gs);
  std::vector<int> teams;
  for (int i = 0; i < nt.humanTeamCount && i < static_cast<int>(std::size(nt.humanTeams)); ++i) {
    const int team = nt.humanTeams[i];
    if (team >= 0 && competitions::CanFieldSquad(w, team, Today(w))) teams.push_back(team);
  }
  return teams;
}

}  // namespace

AdvanceOutcome Continue(World& w, DayMarks& marks, CareerDecisions& career) {
  AdvanceOutcome out;
  const int previous = w.gs.phase;
  const Date played = Today(w);
  int code = MoveToNextEventDay(w);
  EndDueLoans(w, Today(w));
  ClosePreviousDay(w, previous, played, marks);
  if (code == kEvClubWorld && w.gs.clubWorldCupStage == 1 && !competitions::SetUpClubWorldCup(w)) {
    out.clubWorldCupFailed = true;
    code = kEvNone;
  }
  marks.humanPlaysToday = HumanPlaysOn(w, code);
  w.gs.phase = code;
  if (marks.ntTournamentFinished) {
    competitions::ReturnCallUps(w);
    marks.ntTournamentFinished = false;
  }
  ClearMatchDay(w);
  DrawReferees(w);
  if (IsNtTournamentCode(code) && !w.gs.ntCallUpsDone)
    competitions::CallUpComputerSquads(w, Today(w));
  RevaluePlayersOnce(w);
  if (code < 0) {
    SeasonEndOffers(w, career);
    out.next = AfterAdvance::kSeasonEnd;
    return out;
  }
  if (previous == kEvLeague) AfterLeagueDay(w, career, out);
  if (previous == kEvState) AfterStateDay(w, career, out);
  out.next = marks.humanPlaysToday ? AfterAdvance::kPrepareDay : AfterAdvance::kMatchDay;
  return out;
}

void UpdateConfidenceOfDay(World& w, int code, Date date) {
  for (const Fixture& f : w.fixtures) {
    if (f.competition != code || !f.played || f.date != date) continue;
    if (f.homeClub < 0 || f.awayClub < 0) continue;
    UpdateConfidence(w, code, f.homeClub, f.awayClub, f.homeGoals, f.awayGoals);
  }
}

void OpenRoundResults(World& w, DayMarks& marks) {
  if (w.gs.phase == kEvLeague) {
    const bool close = marks.leagueFinished && !marks.leaguesClosed;
    competitions::RankLeagues(w, close);
    marks.leaguesClosed = marks.leaguesClosed || close;
    UpdateConfidenceOfDay(w, kEvLeague, Today(w));
  } else if (w.gs.phase == kEvWorldCup && LoadNtState(w.gs).ntStage < kFirstKnockoutRound) {
    competitions::CloseNtGroupDay(w, kEvWorldCup);
  }
}

DayPreparation PrepareHumanDay(World& w) {
  DayPreparation prep;
  const int code = w.gs.phase;
  if (IsNtTournamentCode(code)) {
    prep.ntScreen = true;
    if (!w.gs.ntFlag) {
      w.gs.ntFlag = 1;
      prep.callUpTeams = CallUpTeams(w);
    }
  } else if (code == kEvLeague && SomeHumanClubBelow(w, kAuctionSquadLimit)) {
    prep.auction = w.rng.Random(3) > 0;
  }
  return prep;
}

}  // namespace tornelio
