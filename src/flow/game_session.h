#pragma once
// The game's whole loop, from the first day of a new or loaded game through
// every season: which screen comes next and what the player's answer leads
// to. The screens (or the headless driver) follow `Step()` and call the one
// operation that leaves it; the questions asked in the middle of an
// operation (offers, auctions, penalties, job offers) go to the decision
// interfaces of `CoachDecisions`.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "career/career_decisions.h"
#include "career/coach_market.h"
#include "career/friendlies.h"
#include "club/club_decisions.h"
#include "competitions/nt_decisions.h"
#include "engine/match_decisions.h"
#include "engine/penalty_decisions.h"
#include "flow/commands.h"
#include "flow/day_advance.h"
#include "flow/season_summary.h"
#include "flow/turns.h"
#include "market/auction.h"
#include "market/market_decisions.h"
#include "matchday/runner.h"
#include "setup/world_setup.h"
#include "world/world.h"

namespace tornelio {

class SessionRecorder;

// Who answers the human coaches' questions: the screens or the automatic
// coach. None may be null.
struct CoachDecisions {
  CareerDecisions* career;
  MarketDecisions* market;
  ClubDecisions* club;
  FriendlyDecisions* friendlies;
  NtDecisions* nt;
  MatchDecisions* match;
  PenaltyDecisions* penalties;
};

enum class SessionStep {
  kMainScreen,     // the turn of the human club gs.humanClub
  kNtScreen,       // the turn of the human-coached national team gs.ntCurrentHumanTeam
  kMatchDay,       // the day's games: drive Runner(), then FinishMatchDay()
  kRoundResults,   // the day's results: Continue()
  kSeasonSummary,  // the season is over and carried over: StartSeason()
};

// Something shown once, on top of the next screen.
struct SessionNotice {
  enum class Kind {
    kSaveRequested,   // the automatic save is due now
    kAuction,         // an auction was held (result in `auction`)
    kStateChampions,  // the state champions screen
    kDismissal,       // a human coach lost his job
    kMessage,         // a message box (`text`)
    kRoundSackings,   // "Demissões na rodada!" (`roundSackings`)
    kDeath,           // "Falecimento do jogador" (`player`)
  };
  Kind kind{};
  std::string text{};
  AuctionResult auction{};
  std::vector<competitions::StateChampionLine> stateChampions{};
  std::optional<SackedScreen> dismissal{};
  std::vector<RoundSacking> roundSackings{};
  int player = -1;
};

class GameSession {
 public:
  GameSession(World& w, CoachDecisions decisions);
  ~GameSession();

  // A new game's first screen, as the set-up named it.
  void Begin(const FirstScreen& first);
  // A loaded game: the day it was saved on, prepared again.
  void BeginLoaded();

  SessionStep Step() const { return step_; }
  std::vector<SessionNotice> TakeNotices();

  // kMainScreen: the first turn's start events (offers, the death check,
  // the invitations) wait until the screen shows, so their questions open on
  // top of it. Does nothing once they ran.
  bool TurnStartPending() const { return startPending_; }
  void RunTurnStart();
  // kMainScreen / kNtScreen: the coach goes to the match; the next coach's
  // turn or the match day follows.
  void EndTurn();
  // kMainScreen, after the player confirmed "Se demitir": the coach leaves
  // his club (a kDismissal notice) and the next coach's turn or the match
  // day follows.
  void Resign();
  // kMatchDay: the runner the match-day screen drives.
  MatchDayRunner& Runner();
  // kMatchDay: plays the whole day without screens; `beforeTick`, when
  // given, runs before every tick of a watched group (a replay's in-match
  // commands).
  void PlayMatchDay(const std::function<void()>& beforeTick = {});
  // kMatchDay: the runner closed the day; the results screen opens.
  void FinishMatchDay();
  // kRoundResults: "Continuar >>".
  void Continue();
  // kSeasonSummary: the finished season's summary; "Continuar >>" is StartSeason().
  const SeasonSummary& Summary() const { return summary_; }
  void StartSeason();

  // A coach's action for the club whose turn it is (commands.h): refused
  // with its message and nothing changed, or run.
  CommandResult Execute(const Command& command);

  // Records the game from here on (replay_format.h): the saved game the
  // world equals now, then every step, command and answer, and the hash of
  // each saved table after every match day. Starts where a game is saved or
  // loaded, before BeginLoaded or on a turn screen; false (nothing recorded)
  // while a match day is open or a recording runs. The generator draws from
  // `seed` on (a game just loaded into World(seed) draws as it would have).
  bool StartRecording(std::ostream& out, std::uint64_t seed);
  // Writes the final state's hashes and stops recording.
  void StopRecording();

  // The session's own state between two steps, as a recording keeps it, and
  // a session resumed from it (false for numbers that are not one).
  std::vector<std::int64_t> State() const;
  bool Resume(const std::vector<std::int64_t>& state);
  bool MatchDayOpen() const { return runner_ != nullptr; }

  const TurnState& Turns() const { return turns_; }
  int SeasonsFinished() const { return seasonsFinished_; }
  long long MatchesPlayed() const { return matchesPlayed_; }

 private:
  void PrepareDay();
  TurnOpening OpenTurns();
  void OpenMatchDay();
  void NextNtTurn(int from);
  void Notify(SessionNotice notice);
  void Record(std::string_view step, const std::vector<std::int64_t>& numbers = {});
  void NotifyTurnStart(const TurnStartOutcome& outcome);
  void AfterTurn(NextTurn next);

  World& w_;
  CoachDecisions decisions_;
  SessionStep step_ = SessionStep::kMatchDay;
  TurnState turns_;
  DayMarks marks_;
  std::unique_ptr<MatchDayRunner> runner_;
  SeasonSummary summary_{};
  std::vector<SessionNotice> notices_;
  bool startPending_ = false;
  int ntTurn_ = -1;  // index into the human-coached national teams
  int previousAuctionSeller_ = -1;
  int seasonsFinished_ = 0;
  long long matchesPlayed_ = 0;
  std::size_t reportsBefore_ = 0;  // one report is filed per match
  std::unique_ptr<SessionRecorder> recorder_;
  CoachDecisions unrecorded_{};  // the decisions the recorder wraps
  bool matchDayRecorded_ = false;
};

}  // namespace tornelio
