#pragma once
// The match-day runner: plays the day's fixtures group by group (a country's
// league or cup games, a state, a continental zone, or the single group of
// the other competitions; the club world championship and the national-team
// tournaments take their single group from their own records). A watched
// group advances one tick per call of ClockTick, which the match screen's
// timer makes; a group nobody watches is played at once. At the end of each
// group the results are applied, the knockout ties settled, and the next
// group set up, until the day closes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/match_engine.h"
#include "matchday/auto_decisions.h"
#include "matchday/event_line.h"
#include "matchday/tournament_games.h"

namespace tornelio {

inline constexpr int kLastRegularTick = 182;  // from here on a match may be over
inline constexpr int kHalfTimeClock = 92;

// The period labels of the match-day screen.
inline constexpr std::string_view kFirstHalfLabel = "1º tempo";
inline constexpr std::string_view kHalfTimeLabel = "Intervalo";
inline constexpr std::string_view kSecondHalfLabel = "2º tempo";
inline constexpr std::string_view kStoppageLabel = "Acréscimos";
inline constexpr std::string_view kFullTimeLabel = "Fim de Jogo";

// Tick interval in milliseconds of a watched group.
int TickInterval(const GameState& gs, bool humanPlays);

// Copies the starting lineups of slots 1..matchCount into the matches,
// gives each match its own generator stream and draws their results.
void KickOffSlots(MatchDay& day, int matchCount);

// One tick of one slot: the tick itself while the match lasts, then the
// scheduled goals (only in regular matches when `onlyRegularGoals`). The
// indices of the events to show are appended to `events` when given.
void TickSlot(MatchDay& day, int slot, int tick, bool onlyRegularGoals, std::vector<int>* events);

// Plays slots 1..matchCount from kick-off to tick 190 without screens, side
// by side on the match threads; the day's tables come out the same for any
// number of threads.
void PlaySlotsInBackground(MatchDay& day, int matchCount);

// Sets up `slot` for a match between two clubs outside the fixtures (a
// test match of the command line): both lineups built by the computer.
void SetUpTestMatch(World& w, int slot, int home, int away);

// The title of a watched group on the match-day screen (UTF-8): the
// competition, its stage and the round or leg, e.g. "Campeonato Brasil - 1º
// turno - 3ª rodada" or "Copa Brasil - Quartas de Final - 2º jogo".
std::string GroupTitle(const World& w, int groupKey);

// The in-match window the screen opens for a club of a match.
struct InMatchWindowRequest {
  int slot = 0;
  int club = -1;
};

// What the screen shows after one clock event.
struct ClockUpdate {
  int clock = 0;
  std::vector<std::string_view> labels;  // period labels, in the order shown
  int minute = -1;                       // the minute label and progress bar; -1 unchanged
  bool resetProgress = false;
  bool clearLines = false;  // half-time clears every event line and icon
  std::vector<EventLine> events;
  std::vector<std::string_view> sounds;       // in order, only with sounds on
  std::vector<InMatchWindowRequest> windows;  // opened in order, the clock stopped
  bool groupEnded = false;                    // full time: the caller runs EndOfGroup
};

// A match of the group settled by a penalty shootout, and its score.
struct ShootoutScore {
  int slot = 0;
  int goalsA = 0;  // club A: the home club of the slot
  int goalsB = 0;
};

// How a finished group ended, for the screen: the slots settled by penalties.
struct GroupEnd {
  std::vector<ShootoutScore> shootouts;
};

class MatchDayRunner {
 public:
  // Without decision objects, human questions are answered automatically.
  explicit MatchDayRunner(World& w, MatchDecisions* decisions = nullptr,
                          PenaltyDecisions* penalties = nullptr);

  // Prepares the computer clubs' lineups and sets up the first group; groups
  // nobody watches are played at once until a watched one is reached or the
  // day closes.
  void OpenMatchDay();

  // Sets up the slots of `group`. False when it has no match today.
  bool PlayGroup(int group);

  // One timer event of the watched group. At full time the clock goes back
  // to 0 and the update says the group ended; the caller then shows the
  // final scores and runs EndOfGroup.
  ClockUpdate ClockTick();

  // Plays the set-up group at once, without screens.
  void PlayBackground();

  // Applies the group's results, settles its ties and moves on: the next
  // group is set up (background ones played at once) or the day closes.
  GroupEnd EndOfGroup();

  // Plays the whole day without screens: watched groups tick to their end
  // through ClockTick, with the automatic answers.
  void PlayDay();

  bool DayClosed() const { return dayClosed_; }
  // The day's close stepped past the last league round of the second turn.
  bool LeagueFinished() const { return leagueFinished_; }
  // The day's close played the last knockout stage of a national-team
  // tournament.
  bool NtTournamentFinished() const { return ntTournamentFinished_; }
  bool GroupWatched() const { return watched_; }
  int Group() const { return group_; }
  int GroupKey() const { return groupKey_; }
  int MatchCount() const { return matchCount_; }
  const std::vector<int>& HumanMatches() const { return humanMatches_; }
  int Clock() const { return clock_; }
  MatchDay& EngineDay() { return day_; }

  // The country watched on league and cup days when none qualifies: the one
  // last chosen on the results screen (a CountryLeagues index).
  void SetViewedCountry(int countryLeague) { viewedCountry_ = countryLeague; }

 private:
  int GroupCount() const;
  bool IsWatched(int group) const;
  bool AnyCountryWatched() const;
  std::vector<int> TodaysFixtures() const;
  std::vector<int> FixturesOfGroup(int key) const;
  void StartGroup(int group, int key);
  void PlaceClubs(int slot, int home, int away, int fixture);
  void SetUpSlot(int slot, int fixture);
  void SetUpTournamentSlot(int slot, const TournamentGame& game);
  void ShowEvents(const std::vector<int>& events, ClockUpdate& update);
  void HalfTime(ClockUpdate& update);
  void SettleTies(std::vector<ShootoutScore>& shootouts);
  void SettleTournamentGames(std::vector<ShootoutScore>& shootouts);
  void Shootout(int slot, ShootoutKind kind, int firstLeg);
  void FinishGroup(GroupEnd& end);
  void CloseTies(int phase);
  void MoveOn();
  void CloseDay();

  World& w_;
  AutomaticMatchDecisions autoDecisions_;
  AutomaticPenaltyDecisions autoPenalties_;
  StatisticsRecorder recorder_;
  MatchDay day_;
  int group_ = -1;
  int groupKey_ = -1;  // the fixtures' key of the group
  int matchCount_ = 0;
  std::vector<int> records_;  // per slot: the tournament record of its game, -1 none
  std::vector<int> humanMatches_;
  // The rows of today's fixtures of the day's competition, taken when the
  // day opens (fixtures are drawn only between days): every group picks its
  // own from these.
  std::vector<int> todaysFixtures_;
  bool watched_ = false;
  int clock_ = 0;
  bool dayClosed_ = false;
  bool leagueFinished_ = false;
  bool ntTournamentFinished_ = false;
  int viewedCountry_ = 0;
};

}  // namespace tornelio
