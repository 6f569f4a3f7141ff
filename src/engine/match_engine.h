#pragma once
// The match engine as the match-day runner uses it: the result model
// (ScheduleGoals, DrawResult, PlayScheduledGoals), the tick simulation
// (PlayTick), the events and their consequences, cards, injuries,
// substitutions and penalties.
//
// Sides are 1 (home) and 2 (away); pairs in `Match` are indexed side - 1.
// Zones are 1..12, stored in the home side's view. Every draw comes from
// the match's generator (MatchDay::RngOf); the engine keeps no state outside
// the World and the MatchDay.

#include <array>
#include <string_view>
#include <vector>

#include "engine/match_decisions.h"
#include "engine/penalties.h"
#include "engine/penalty_decisions.h"
#include "engine/position_codes.h"
#include "engine/rating.h"
#include "engine/rating_cache.h"
#include "world/world.h"

namespace tornelio {

inline constexpr int kHomeSide = 1;
inline constexpr int kAwaySide = 2;
inline constexpr int kRegularTicks = 180;  // stoppage time is set on this tick
inline constexpr int kMaxTicks = 190;
inline constexpr int kHalfTimeTick = 90;

// Event kinds of the tick's result and of `MatchEvents`; 11, 12 and 17 occur
// only as pending states.
enum EventKind : int {
  kLostBall = 1,
  kPassed = 2,
  kShotWide = 3,
  kShotOnTarget = 4,
  kFouled = 5,
  kCorner = 7,
  kOwnGoal = 8,
  kWrongPass = 9,
  kPassIntoEmptyZone = 10,
  kCardCheck = 11,
  kInjuryCheck = 12,
  kCardShown = 13,
  kFreeKickGoal = 14,
  kPenaltyGoal = 15,
  kPenaltyMissed = 16,
  kSetPiece = 17,
  kInjury = 18,
  kSubstitution = 19,
  kInjurySubstitution = 20,
};

inline constexpr int kOpenPlay = -1;  // pending state after goals and penalties

enum CardKind : int { kYellowCard = 1, kRedCard = 2, kSecondYellow = 3 };

struct ScheduledGoal {
  int32 side;
  int32 tick;
};

// Consequences of events that live outside the engine: the per-competition
// player statistics and the news items. The runner supplies them; the
// defaults do nothing. The engine itself counts cards and suspensions and
// starts injuries (CreditCard, CreditInjury) before calling these.
class MatchRecorder {
 public:
  virtual ~MatchRecorder() = default;
  // key "gol", "ca", "cv" or "ct" for `player` in the match's competition.
  virtual void CreditStatistic(World&, const Match&, int /*player*/, std::string_view /*key*/) {}
  virtual void Suspended(World&, const Match&, int /*player*/, int /*games*/) {}
  virtual void Injured(World&, const Match&, int /*player*/, int /*weeks*/) {}
};

// What a match played apart from the others of its group leaves for the
// tables the matches share: an event for `matchEvents` or a call of the
// recorder, kept in the order made.
struct SlotEffect {
  enum Kind : int32 { kEvent, kStatistic, kSuspended, kInjured };
  int32 clock;  // the group's tick it was made on
  int32 kind;
  MatchEvent event;      // kEvent; the player (and games or weeks) of the others
  std::string_view key;  // kStatistic
};

// What each match of a group keeps to itself. Aligned to a cache line so
// that matches played side by side do not share one.
struct alignas(64) MatchSlotState {
  Rng rng{0};                   // the match's own stream, seeded at kick-off
  int32 clock = 0;              // the group's tick being played
  int32 lineupEvents = 0;       // events recorded today that change a lineup's rating
  int32 ratedEvents = 0;        // lineupEvents when the lineups were last rated
  std::vector<int32> booked;    // players shown a yellow card today
  std::vector<SlotEffect> log;  // effects held back while played apart
};

// The state of the day's matches that the engine keeps besides the World.
struct MatchDay {
  explicit MatchDay(World& w) : world(w) {}

  // The generator a match draws from: its own stream once the group has
  // kicked off, the world's for a match played on its own (a test match).
  Rng& RngOf(int slot) { return streams ? matchSlots[slot].rng : world.rng; }

  World& world;
  bool background = true;  // no screens: penalties and injuries are settled here
  bool streams = false;    // every match draws from its own stream
  // The matches are played apart (side by side): what they leave for the
  // shared tables goes to their slot's log until MergeSlotLogs.
  bool apart = false;
  // By match slot, each in the order drawn: every tick of every match
  // looks up its own goals.
  std::array<std::vector<ScheduledGoal>, kMaxMatchesPerGroup + 1> scheduledGoals;
  std::array<MatchSlotState, kMaxMatchesPerGroup + 1> matchSlots;  // not "slots", a Qt keyword
  MatchDecisions* decisions = nullptr;    // human injury replacements; null = as the computer
  PenaltyDecisions* penalties = nullptr;  // human penalties; null = automatic
  MatchRecorder* recorder = nullptr;
  RatingCache ratings;
};

// Gives every slot 1..matchCount its own stream, derived from one draw of
// the world's generator.
void SeedMatchStreams(MatchDay& day, int matchCount);

// What match `slot` leaves for the shared tables: written at once, or held
// in the slot's log, stamped with the slot's clock, while played apart.
void LeaveEffect(MatchDay& day, int slot, SlotEffect effect);

// Writes the logs of slots 1..matchCount to the shared tables in the order
// the matches would have made them one tick after another: by tick, then
// by slot; then empties the logs and leaves the apart mode.
void MergeSlotLogs(MatchDay& day, int matchCount);

// Empties the day's events, the bookings, the scheduled goals, the slots'
// logs and event counts and the rating cache, keeping their capacity;
// matches draw from the world's generator until seeded again.
void StartMatchDay(MatchDay& day);

inline MatchLineup& LineupOf(World& world, const Match& match, int side) {
  return world.matchLineups[side == kHomeSide ? match.escalacao1 : match.escalacao2];
}
inline const MatchLineup& LineupOf(const World& world, const Match& match, int side) {
  return world.matchLineups[side == kHomeSide ? match.escalacao1 : match.escalacao2];
}
inline bool HumanClubPlays(const World& world, const Match& match) {
  return world.clubs[match.mandante].humano || world.clubs[match.visitante].humano;
}
inline int ClubOf(const Match& match, int side) {
  return side == kHomeSide ? match.mandante : match.visitante;
}

// ---- Result model ----

struct ResultOdds {
  int home;  // percent
  int draw;
  int away;
};

struct DrawnResult {
  int outcome;  // 0 draw, 1 home win, 2 away win
  int homeGoals;
  int awayGoals;
};

// g: total-attack difference plus reputations, -30..30 (`ResultBalance`).
ResultOdds ResultProbabilities(int g, bool neutral, bool cupTie);
DrawnResult DrawResult(Rng& rng, int g, bool neutral, bool cupTie);
// Goal class 1..5 of |g|, and the winner's goals for a draw t = Random(100).
int GoalClass(int absoluteBalance);
int WinnerGoalCount(bool underdogWins, int goalClass, int t);
int ResultBalance(const World& world, const Match& match);
bool IsNeutralMatch(const World& world, const Match& match);
bool IsCupTie(const World& world);

// Draws the result and appends its goals, on distinct ticks 1..190.
void ScheduleGoals(MatchDay& day, int slot);

struct EventRange {
  int first = 0;  // index in `matchEvents`
  int count = 0;
};

// Plays the scheduled goals of match `slot` falling on `tick`.
EventRange PlayScheduledGoals(MatchDay& day, int slot, int tick);

// ---- Tick simulation ----

// Plays one tick; the index of the event recorded in `matchEvents`, or -1.
int PlayTick(MatchDay& day, int slot);

// `fim` = 184 + Random(4) + 2 per red card, at most 190.
void SetStoppageTime(Rng& rng, Match& match);

// Energy loss of the on-pitch players every 15 ticks (keepers after tick 90).
void DrainEnergy(World& world, const MatchLineup& lineup, int tick);
int EnergyLossByAge(int age);

// True when an open-play goal is discarded by the cap on a team's goals, for
// a draw r = Random(100), on `tick`, with `goals` already scored.
bool GoalCapDiscards(int r, int tick, int goals);

// A player of the lineup who plays in zone `row` (1..12, own view; -1 draws
// one); -1 when none.
int PickPlayerInZone(Rng& rng, const World& world, const MatchLineup& lineup, int row);

enum class ScorerMode { kNormal, kOwnGoal };
int PickScorer(Rng& rng, const World& world, const MatchLineup& lineup, ScorerMode mode);

// Appends an event (a kind-4 goal by a player of the other club becomes 8;
// an injury with a replacement is followed by kind 20) and carries its
// consequences. Returns the index of the last record appended (-1 while
// the match is played apart).
int RecordEvent(MatchDay& day, int side, int player, int slot, int value, int kind);

bool BookedToday(const MatchDay& day, int slot, int player);

// ---- Cards, injuries, substitutions ----

struct Card {
  int player = -1;
  int kind = 0;  // CardKind; 0 = no card
};

// After a foul, a card for the fouling side (lineup of `side`).
Card CardAfterFoul(MatchDay& day, int slot, int side, int tick);

struct Injury {
  int player = -1;  // -1 = nobody hurt
  int replacement = -1;
};

// After a card, a possible injury on the fouled side (`side`), the ball being
// in `zone` (home view).
Injury InjuryAfterCard(MatchDay& day, int slot, int side, int zone);

struct Substitution {
  int leaving = -1;
  int coming = -1;
};

// A computer club's own change; nothing when none is made.
Substitution ComputerSubstitution(MatchDay& day, int slot, int side);

// A bench player for a slot of `code`, trying the first `classes` classes of
// the substitute order; his bench place becomes -1. -1 when none.
int ChooseReplacement(World& world, MatchLineup& lineup, int code, int classes);

// The bench players a human coach may choose for an injured player.
InjuryReplacementRequest InjuryReplacementChoice(const World& world, const MatchLineup& lineup,
                                                 int club, int injured);

// Takes a player of slots 1..11 off the pitch and rates the lineup again.
void SendOff(World& world, MatchLineup& lineup, int player);

// Consequences of a card ("ca" or "cv") and of an injury ("ct").
void CreditCard(MatchDay& day, int slot, int player, int kind);
void CreditInjury(MatchDay& day, int slot, int player);

int SuspensionGames(Rng& rng);
int InjuryWeeks(Rng& rng, const Player& player);
int InjuryStrengthLoss(int age);

// Before a match day of competition code `code`: one game of every
// suspension served, a yellow-card count of 3 or more back to 0.
void ServeSuspensions(World& world, int code);

// ---- Penalties ----

// A penalty for `side`: the taker and whether it went in. Screens are used
// when the day is watched and a club is human.
struct PenaltyResult {
  int taker = -1;
  bool scored = false;
};
PenaltyResult TakeMatchPenalty(MatchDay& day, int slot, int side);

// A shootout with screens: human clubs order their takers, then the kicks are
// shown one by one. Writes `penaltisdisputa` and `disputa`; returns the
// winning side (1 = club A, the home side of `slot`).
int WatchShootout(MatchDay& day, int slot);

}  // namespace tornelio
