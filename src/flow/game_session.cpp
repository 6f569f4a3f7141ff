#include "flow/game_session.h"

#include <bit>
#include <utility>

#include "competitions/club_world_cup.h"
#include "competitions/nt_call_ups.h"
#include "competitions/nt_tournament.h"
#include "files/saved_game_autosave.h"
#include "flow/command_run.h"
#include "flow/rollover.h"
#include "flow/session_recorder.h"
#include "world/calendar.h"
#include "world/event_codes.h"

namespace tornelio {

GameSession::GameSession(World& w, CoachDecisions decisions) : w_(w), decisions_(decisions) {}

GameSession::~GameSession() = default;

void GameSession::Record(std::string_view step, const std::vector<std::int64_t>& numbers) {
  if (recorder_) recorder_->Step(step, numbers);
}

void GameSession::Begin(const FirstScreen& first) {
  Record("begin", {static_cast<std::int64_t>(first.kind)});
  turns_ = TurnState{};
  if (first.kind == FirstScreenKind::kMainScreen)
    PrepareDay();
  else
    OpenMatchDay();
}

// A game is saved on a turn screen, so it opens on one again, without the
// day's preparation (auctions, call-ups) that already ran.
void GameSession::BeginLoaded() {
  Record("begin-loaded");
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
      Notify({.kind = SessionNotice::Kind::kAuction,
              .text = result.message,
              .auction = std::move(result)});
    }
  }
  if (!OpenTurns().ok) OpenMatchDay();
}

// The main screen for the first human coach who plays today, his turn's
// start events run as soon as it shows.
TurnOpening GameSession::OpenTurns() {
  const TurnOpening opening = OpenMainScreen(w_, turns_, *decisions_.club);
  if (!opening.ok) return opening;
  if (opening.save) Notify({.kind = SessionNotice::Kind::kSaveRequested});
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
  Record("turn-start");
  startPending_ = false;
  NotifyTurnStart(TurnStartEvents(w_, turns_, *decisions_.market, *decisions_.nt));
}

void GameSession::NotifyTurnStart(const TurnStartOutcome& outcome) {
  if (!outcome.deceasedPlayer) return;
  SessionNotice notice{.kind = SessionNotice::Kind::kDeath};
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
  Record("end-turn");
  if (step_ == SessionStep::kNtScreen) {
    NextNtTurn(ntTurn_ + 1);
    return;
  }
  RunTurnStart();
  const AutoSaveStep save = OnMatchDayStarted(turns_.autosaveCounter, w_.gs.opsalvar);
  turns_.autosaveCounter = save.counter;
  if (save.save) Notify({.kind = SessionNotice::Kind::kSaveRequested});
  AfterTurn(NextHumanTurn(w_, turns_, *decisions_.club, *decisions_.market, *decisions_.nt));
}

// The slot steps back so that the same slot is loaded again: now without a
// club, it is passed over.
void GameSession::Resign() {
  const int club = w_.gs.humanClub;
  if (step_ != SessionStep::kMainScreen || club < 0 || w_.clubs[club].tecnico < 0) return;
  RunTurnStart();
  SackedScreen sacked = SackHumanCoach(w_, club, true);
  Notify({.kind = SessionNotice::Kind::kDismissal,
          .text = sacked.message,
          .dismissal = std::move(sacked)});
  --turns_.slot;
  AfterTurn(NextHumanTurn(w_, turns_, *decisions_.club, *decisions_.market, *decisions_.nt));
}

CommandResult GameSession::Execute(const Command& command) {
  const bool ntScreen = step_ == SessionStep::kNtScreen;
  const std::optional<MatchSide> matchSide = InMatchSide(command);
  const int turnClub = ntScreen ? w_.gs.ntCurrentHumanTeam : w_.gs.humanClub;
  CommandContext ctx{w_,
                     decisions_,
                     matchSide ? InMatchClub(w_, *matchSide) : turnClub,
                     !ntScreen,
                     turns_.marketMood,
                     [this] { Resign(); },
                     [this, &command, inMatch = matchSide.has_value()] {
                       if (!recorder_) return;
                       if (inMatch)
                         recorder_->InMatchCommandRun(command, runner_->Group(), runner_->Clock());
                       else
                         recorder_->CommandRun(command);
                     },
                     runner_.get()};
  return RunCommand(ctx, command);
}

bool GameSession::StartRecording(std::ostream& out, std::uint64_t seed) {
  if (runner_ || recorder_) return false;
  w_.rng.reseed(seed);
  unrecorded_ = decisions_;
  recorder_ = std::make_unique<SessionRecorder>(out, decisions_);
  decisions_ = recorder_->Decisions();
  recorder_->Start(w_, seed, State());
  return true;
}

void GameSession::StopRecording() {
  if (!recorder_) return;
  recorder_->End(w_);
  decisions_ = unrecorded_;
  recorder_.reset();
}

std::vector<std::int64_t> GameSession::State() const {
  return {static_cast<std::int64_t>(step_),
          turns_.slot,
          turns_.freshStart,
          turns_.autosaveCounter,
          std::bit_cast<std::int64_t>(turns_.marketMood),
          marks_.humanPlaysToday,
          marks_.ntTournamentFinished,
          marks_.leagueFinished,
          marks_.leaguesClosed,
          ntTurn_,
          previousAuctionSeller_,
          startPending_};
}

bool GameSession::Resume(const std::vector<std::int64_t>& state) {
  constexpr std::size_t kFields = 12;
  constexpr std::int64_t kLastStep = static_cast<std::int64_t>(SessionStep::kSeasonSummary);
  if (state.size() != kFields || state[0] < 0 || state[0] > kLastStep) return false;
  const auto flag = [&state](std::size_t i) { return state[i] != 0; };
  const auto number = [&state](std::size_t i) { return static_cast<int>(state[i]); };
  step_ = static_cast<SessionStep>(state[0]);
  turns_ = TurnState{};
  turns_.slot = number(1);
  turns_.freshStart = flag(2);
  turns_.autosaveCounter = number(3);
  turns_.marketMood = std::bit_cast<double>(state[4]);
  marks_ = {flag(5), flag(6), flag(7), flag(8)};
  ntTurn_ = number(9);
  previousAuctionSeller_ = number(10);
  startPending_ = flag(11);
  return true;
}

void GameSession::OpenMatchDay() {
  runner_ = std::make_unique<MatchDayRunner>(w_, decisions_.match, decisions_.penalties);
  matchDayRecorded_ = false;
  reportsBefore_ = w_.relatorios.size();
  step_ = SessionStep::kMatchDay;
}

// The match day is recorded as one step when its runner is first handed
// out; a replay plays the day from there, tick by tick, running the
// recorded in-match commands where they ran.
MatchDayRunner& GameSession::Runner() {
  if (!matchDayRecorded_) Record("match-day");
  matchDayRecorded_ = true;
  return *runner_;
}

// As the runner's PlayDay, with a pause before every tick.
void GameSession::PlayMatchDay(const std::function<void()>& beforeTick) {
  MatchDayRunner& runner = Runner();
  runner.OpenMatchDay();
  while (!runner.DayClosed()) {
    if (beforeTick) beforeTick();
    if (runner.ClockTick().groupEnded) runner.EndOfGroup();
  }
  FinishMatchDay();
}

void GameSession::FinishMatchDay() {
  marks_.leagueFinished = marks_.leagueFinished || runner_->LeagueFinished();
  marks_.ntTournamentFinished = marks_.ntTournamentFinished || runner_->NtTournamentFinished();
  runner_.reset();
  matchesPlayed_ += static_cast<long long>(w_.relatorios.size() - reportsBefore_);
  OpenRoundResults(w_, marks_);
  step_ = SessionStep::kRoundResults;
  if (recorder_) recorder_->Day(w_);
}

void GameSession::Continue() {
  Record("continue");
  AdvanceOutcome outcome = tornelio::Continue(w_, marks_, *decisions_.career);
  for (SackedScreen& sacked : outcome.dismissals)
    Notify({.kind = SessionNotice::Kind::kDismissal,
            .text = sacked.message,
            .dismissal = std::move(sacked)});
  // "Mostrar mudança de técnicos" decides whether the round's changes show.
  if (!outcome.roundSackings.empty() && w_.gs.opvertrocatecnicos != 0) {
    SessionNotice notice{.kind = SessionNotice::Kind::kRoundSackings};
    notice.roundSackings = std::move(outcome.roundSackings);
    Notify(std::move(notice));
  }
  if (!outcome.stateChampions.empty()) {
    Notify({.kind = SessionNotice::Kind::kStateChampions,
            .stateChampions = std::move(outcome.stateChampions)});
  }
  if (outcome.clubWorldCupFailed) {
    Notify({.kind = SessionNotice::Kind::kMessage,
            .text = std::string(competitions::kClubWorldCupError)});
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
  Record("start-season");
  NewSeasonStart start = StartNewSeason(w_, *decisions_.career, *decisions_.friendlies);
  for (SackedScreen& sacked : start.dismissals)
    Notify({.kind = SessionNotice::Kind::kDismissal,
            .text = sacked.message,
            .dismissal = std::move(sacked)});
  turns_.freshStart = true;
  if (start.first.kind == FirstScreenKind::kMainScreen)
    PrepareDay();
  else
    OpenMatchDay();
}

}  // namespace tornelio
