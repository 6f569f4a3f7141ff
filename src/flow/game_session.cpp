#include "flow/game_session.h"

#include <utility>

#include "competitions/club_world_cup.h"
#include "competitions/nt_call_ups.h"
#include "competitions/nt_tournament.h"
#include "files/saved_game_autosave.h"
#include "flow/rollover.h"
#include "world/calendar.h"
#include "world/event_codes.h"

namespace tornelio {

GameSession::GameSession(World& w, CoachDecisions decisions) : w_(w), decisions_(decisions) {}

void GameSession::Begin(const FirstScreen& first) {
  turns_ = TurnState{};
  if (first.kind == FirstScreenKind::kMainScreen)
    PrepareDay();
  else
    OpenMatchDay();
}

// A game is saved on a turn screen, so it opens on one again, without the
// day's preparation (auctions, call-ups) that already ran.
void GameSession::BeginLoaded() {
  turns_ = TurnState{};
  marks_ = DayMarks{};
  marks_.humanPlaysToday = HumanPlaysOn(w_, w_.gs.phase);
  if (IsNtTournamentCode(w_.gs.phase)) {
    NextNtTurn(0);
    return;
  }
  if (!OpenTurns().ok) OpenMatchDay();
}

std::vector<SessionNotice> GameSession::TakeNotices() {
  return std::exchange(notices_, {});
}

void GameSession::Notify(SessionNotice notice) {
  notices_.push_back(std::move(notice));
}

// Where a human prepares the day: the call-up searches and the tournament
// screen on tournament days; an auction, maybe, on league days; otherwise
// the main screen of the first human coach who plays.
void GameSession::PrepareDay() {
  const DayPreparation prep = PrepareHumanDay(w_);
  for (int team : prep.callUpTeams) {
    const std::vector<int> chosen = decisions_.nt->ChooseCallUps(w_, team);
    if (!competitions::ConfirmHumanCallUp(w_, team, chosen)) competitions::CallUpSquad(w_, team);
  }
  if (prep.ntScreen) {
    NextNtTurn(0);
    return;
  }
  if (prep.auction) {
    for (AuctionResult& result :
         RunComputerAuctions(w_, *decisions_.market, previousAuctionSeller_)) {
      Notify({SessionNotice::Kind::kAuction, result.message, std::move(result), {}, {}});
    }
  }
  if (!OpenTurns().ok) OpenMatchDay();
}

// The main screen for the first human coach who plays today, his turn's
// start events run as soon as it shows.
TurnOpening GameSession::OpenTurns() {
  const TurnOpening opening = OpenMainScreen(w_, turns_, *decisions_.club);
  if (!opening.ok) return opening;
  if (opening.save) Notify({SessionNotice::Kind::kSaveRequested, {}, {}, {}, {}});
  startPending_ = true;
  step_ = SessionStep::kMainScreen;
  return opening;
}

// The next human-coached national team still in the tournament, from entry
// `from` of the list; after the last, the match day.
void GameSession::NextNtTurn(int from) {
  NtState nt = LoadNtState(w_.gs);
  for (int i = from; i < nt.humanTeamCount && i < static_cast<int>(std::size(nt.humanTeams)); ++i) {
    const int team = nt.humanTeams[i];
    if (team < 0 || w_.clubs[team].inNtTournament == 0) continue;
    ntTurn_ = i;
    w_.gs.ntCurrentHumanTeam = team;
    step_ = SessionStep::kNtScreen;
    return;
  }
  ntTurn_ = -1;
  OpenMatchDay();
}

void GameSession::RunTurnStart() {
  if (!startPending_) return;
  startPending_ = false;
  NotifyTurnStart(TurnStartEvents(w_, turns_, *decisions_.market, *decisions_.nt));
}

void GameSession::NotifyTurnStart(const TurnStartOutcome& outcome) {
  if (!outcome.deceasedPlayer) return;
  SessionNotice notice{SessionNotice::Kind::kDeath, {}, {}, {}, {}};
  notice.player = *outcome.deceasedPlayer;
  Notify(std::move(notice));
}

// The next coach's turn starts with the screen already on show.
void GameSession::AfterTurn(NextTurn next) {
  if (next == NextTurn::kMatchDay) {
    OpenMatchDay();
    return;
  }
  NotifyTurnStart(turns_.lastStart);
}

void GameSession::EndTurn() {
  if (step_ == SessionStep::kNtScreen) {
    NextNtTurn(ntTurn_ + 1);
    return;
  }
  RunTurnStart();
  const AutoSaveStep save = OnMatchDayStarted(turns_.autosaveCounter, w_.gs.opsalvar);
  turns_.autosaveCounter = save.counter;
  if (save.save) Notify({SessionNotice::Kind::kSaveRequested, {}, {}, {}, {}});
  AfterTurn(NextHumanTurn(w_, turns_, *decisions_.club, *decisions_.market, *decisions_.nt));
}

// The slot steps back so that the same slot is loaded again: now without a
// club, it is passed over.
void GameSession::Resign() {
  const int club = w_.gs.humanClub;
  if (step_ != SessionStep::kMainScreen || club < 0 || w_.clubs[club].tecnico < 0) return;
  RunTurnStart();
  SackedScreen sacked = SackHumanCoach(w_, club, true);
  Notify({SessionNotice::Kind::kDismissal, sacked.message, {}, {}, std::move(sacked)});
  --turns_.slot;
  AfterTurn(NextHumanTurn(w_, turns_, *decisions_.club, *decisions_.market, *decisions_.nt));
}

void GameSession::OpenMatchDay() {
  runner_ = std::make_unique<MatchDayRunner>(w_, decisions_.match, decisions_.penalties);
  reportsBefore_ = w_.relatorios.size();
  step_ = SessionStep::kMatchDay;
}

MatchDayRunner& GameSession::Runner() {
  return *runner_;
}

void GameSession::PlayMatchDay() {
  runner_->PlayDay();
  FinishMatchDay();
}

void GameSession::FinishMatchDay() {
  marks_.leagueFinished = marks_.leagueFinished || runner_->LeagueFinished();
  marks_.ntTournamentFinished = marks_.ntTournamentFinished || runner_->NtTournamentFinished();
  runner_.reset();
  matchesPlayed_ += static_cast<long long>(w_.relatorios.size() - reportsBefore_);
  OpenRoundResults(w_, marks_);
  step_ = SessionStep::kRoundResults;
}

void GameSession::Continue() {
  AdvanceOutcome outcome = tornelio::Continue(w_, marks_, *decisions_.career);
  for (SackedScreen& sacked : outcome.dismissals)
    Notify({SessionNotice::Kind::kDismissal, sacked.message, {}, {}, std::move(sacked)});
  // "Mostrar mudança de técnicos" decides whether the round's changes show.
  if (!outcome.roundSackings.empty() && w_.gs.opvertrocatecnicos != 0) {
    SessionNotice notice{SessionNotice::Kind::kRoundSackings, {}, {}, {}, {}};
    notice.roundSackings = std::move(outcome.roundSackings);
    Notify(std::move(notice));
  }
  if (!outcome.stateChampions.empty()) {
    Notify({SessionNotice::Kind::kStateChampions, {}, {}, std::move(outcome.stateChampions), {}});
  }
  if (outcome.clubWorldCupFailed) {
    Notify(
        {SessionNotice::Kind::kMessage, std::string(competitions::kClubWorldCupError), {}, {}, {}});
  }
  switch (outcome.next) {
    case AfterAdvance::kPrepareDay:
      PrepareDay();
      break;
    case AfterAdvance::kMatchDay:
      OpenMatchDay();
      break;
    case AfterAdvance::kSeasonEnd:
      summary_ = RollOverSeason(w_);
      marks_ = DayMarks{};
      ++seasonsFinished_;
      step_ = SessionStep::kSeasonSummary;
      break;
  }
}

void GameSession::StartSeason() {
  NewSeasonStart start = StartNewSeason(w_, *decisions_.career, *decisions_.friendlies);
  for (SackedScreen& sacked : start.dismissals)
    Notify({SessionNotice::Kind::kDismissal, sacked.message, {}, {}, std::move(sacked)});
  turns_.freshStart = true;
  if (start.first.kind == FirstScreenKind::kMainScreen)
    PrepareDay();
  else
    OpenMatchDay();
}

}  // namespace tornelio
