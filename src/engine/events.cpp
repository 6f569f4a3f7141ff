// The day's events and what they leave behind: player statistics, cards,
// suspensions and injuries.

#include <algorithm>
#include <array>

#include "engine/match_engine.h"
#include "engine/match_helpers.h"
#include "world/player_tables.h"

namespace tornelio {

namespace {

// These are capacity hints for StartMatchDay; the vectors still grow past them.
constexpr std::size_t kEventsReserve = 8192;
constexpr std::size_t kScheduledGoalsReserve = 16;                           // per match
// Room for every lineup and bench place of both sides.
constexpr std::size_t kBookedReserve = 2 * kLineupSlots + 2 * kBenchPlaces;  // per match
constexpr std::size_t kSlotLogReserve = 64;                                  // per match

struct Band {
  int upTo;
  int value;
};

// Games of suspension by r = Random(35): r up to `upTo` gives `value`.
constexpr std::array<Band, 5> kSuspensionGames = {{{0, 10}, {2, 5}, {5, 3}, {15, 2}, {34, 1}}};

// Injury weeks by age: base + Random(spread) (spread 0 = none).
struct InjuryBand {
  int upTo;
  int base;
  int spread;
};
// Only the first band whose upTo is at least the age applies. Example: age 28 gives 1 + Random(3),
// and age 25 or under gives exactly 1.
constexpr std::array<InjuryBand, 7> kInjuryWeeksByAge = {{
    {25, 1, 0},
    {30, 1, 3},
    {35, 2, 3},
    {40, 3, 4},
    {50, 4, 4},
    {60, 5, 4},
    {1200, 6, 4},
}};

// Strength lost by an injury: ages from `from` to `upTo` lose `value`.
struct StrengthBand {
  int from;
  int upTo;
  int value;
};
constexpr std::array<StrengthBand, 6> kStrengthLossByAge = {{
    {16, 20, 2},
    {21, 25, 3},
    {26, 30, 4},
    {31, 35, 5},
    {36, 40, 7},
    {61, 1200, 10},
}};

// Guards the per-competition arrays amarelos and suspensao, which are indexed by the phase code.
bool IsCompetitionCode(int code) {
  return code >= 0 && code < kCompetitionCodes;
}

// Null marks an event with no statistic, and CarryConsequences then does nothing for it.
const char* StatisticKey(int kind, int value) {
  switch (kind) {
    case kShotOnTarget:
    case kFreeKickGoal:
    case kPenaltyGoal:
      return "gol";
    case kCardShown:
      return value == kYellowCard ? "ca" : "cv";
    case kInjury:
      return "ct";
    default:
      return nullptr;
  }
}

// A recorder call; nothing without a recorder.
void ReportToRecorder(MatchDay& day, int slot, SlotEffect::Kind kind, int player, int value,
                      std::string_view key) {
  if (day.recorder == nullptr) return;
  LeaveEffect(day, slot, {0, kind, {0, 0, player, value, 0, slot}, key});
}

// Runs only for event kinds that have a statistic key; cards and injuries then update the player
// even when no recorder is attached.
void CarryConsequences(MatchDay& day, int slot, int player, int kind, int value) {
  const char* key = StatisticKey(kind, value);
  if (key == nullptr) return;
  ReportToRecorder(day, slot, SlotEffect::kStatistic, player, 0, key);
  if (kind == kCardShown) CreditCard(day, slot, player, value);
  if (kind == kInjury) CreditInjury(day, slot, player);
}

// An event after which a lineup rates differently: a player sent off, or
// hurt (strength lost, replaced), or substituted. Goals, penalties and
// first yellow cards change nothing a rating reads.
bool ChangesLineup(int kind, int value) {
  return (kind == kCardShown && value != kYellowCard) || kind == kInjury || kind == kSubstitution;
}

void AppendMatchEvent(MatchDay& day, int slot, const MatchEvent& event) {
  LeaveEffect(day, slot, {0, SlotEffect::kEvent, event, {}});
}

}  // namespace

// Must run before the day's first event: it empties every per-match list and counter and clears
// the ratings.
void StartMatchDay(MatchDay& day) {
  day.world.matchEvents.clear();
  day.world.matchEvents.reserve(kEventsReserve);
  for (std::vector<ScheduledGoal>& goals : day.scheduledGoals) {
    goals.clear();
    goals.reserve(kScheduledGoalsReserve);
  }
  for (MatchSlotState& s : day.matchSlots) {
    s.booked.clear();
    s.booked.reserve(kBookedReserve);
    s.log.clear();
    s.log.reserve(kSlotLogReserve);
    s.clock = 0;
    s.lineupEvents = s.ratedEvents = 0;
  }
  day.streams = false;
  day.apart = false;
  day.ratings.Clear();
}

int RecordEvent(MatchDay& day, int side, int player, int slot, int value, int kind) {
  World& w = day.world;
  const Match& match = w.jogos[slot];
  const int club = ClubOf(match, side);
  // A shot on target credited to a player of the other club is an own goal.
  const bool forOwnClub = player > 0 && w.players[player].clube == club;
  // Own goals and events without a player (id 0 or less) get no statistic, card or injury
  // consequences.
  if (player > 0 && (kind != kShotOnTarget || forOwnClub)) {
    CarryConsequences(day, slot, player, kind, value);
  }
  // Example: a shot on target by a player whose clube differs from the side's club is stored as
  // kOwnGoal.
  const int stored = kind == kShotOnTarget && !forOwnClub ? kOwnGoal : kind;
  AppendMatchEvent(day, slot, {stored, club, player, value, match.tick, slot});
  // For an injury, value carries the replacement, and a positive one adds a second event for the
  // substitution.
  if (kind == kInjury && value > 0) {
    AppendMatchEvent(day, slot, {kInjurySubstitution, club, player, value, match.tick, slot});
  }
  if (ChangesLineup(kind, value)) ++day.matchSlots[slot].lineupEvents;
  // The result is the last index in world.matchEvents, which after an injury with a replacement is
  // the substitution event; it is -1 when day.apart is set.
  return day.apart ? -1 : static_cast<int>(w.matchEvents.size()) - 1;
}

bool BookedToday(const MatchDay& day, int slot, int player) {
  const std::vector<int32>& booked = day.matchSlots[slot].booked;
  // Linear search over this match's booked list.
  return std::find(booked.begin(), booked.end(), player) != booked.end();
}

// Example: r 0 gives 10 games, 1 or 2 gives 5, 3 to 5 gives 3, 6 to 15 gives 2 and 16 to 34 gives
// 1; the final 1 covers any draw above 34.
int SuspensionGames(Rng& rng) {
  const int r = rng.Random(35);
  for (const Band& band : kSuspensionGames) {
    if (r <= band.upTo) return band.value;
  }
  return 1;
}

// Both ends of a band are checked, and an age outside every band loses 0.
int InjuryStrengthLoss(int age) {
  for (const StrengthBand& band : kStrengthLossByAge) {
    if (age >= band.from && age <= band.upTo) return band.value;
  }
  return 0;
}

int InjuryWeeks(Rng& rng, const Player& player) {
  // Low energy adds one week before the age band is applied.
  int weeks = player.energia < 50 ? 1 : 0;
  for (const InjuryBand& band : kInjuryWeeksByAge) {
    if (player.idade <= band.upTo) {
      weeks += band.base + (band.spread > 0 ? rng.Random(band.spread) : 0);
      break;
    }
  }
  // A primary Resistance characteristic takes off one week, but only when more than one week was
  // drawn.
  if (weeks > 1 && player.caracteristica1 == kResistance) --weeks;
  // A rare draw replaces the result with 15 plus Random(6) weeks. Example of the normal path: age
  // 33 with energy 40 gives 1 + 2 + Random(3).
  if (rng.Random(300) == 1) weeks = 15 + rng.Random(6);
  return weeks;
}

void CreditCard(MatchDay& day, int slot, int player, int kind) {
  World& w = day.world;
  Player& p = w.players[player];
  const int code = w.gs.phase;
  // Every card counts toward the career total, whatever the phase.
  ++p.cartoes;
  if (kind == kYellowCard) {
    if (IsCompetitionCode(code)) ++p.amarelos[code];
    return;
  }
  // A red or second yellow rolls a suspension, which is stored only in a competition phase but
  // reported in either case.
  const int games = SuspensionGames(day.RngOf(slot));
  if (IsCompetitionCode(code)) p.suspensao[code] += games;
  ReportToRecorder(day, slot, SlotEffect::kSuspended, player, games, {});
}

void CreditInjury(MatchDay& day, int slot, int player) {
  World& w = day.world;
  Player& p = w.players[player];
  const int weeks = InjuryWeeks(day.RngOf(slot), p);
  // The loss is floored at 1 before the Resistance bonus is added. Example: age 23 with strength
  // 10 falls to 7, then rises to 9 with primary Resistance.
  p.forca = std::max(1, p.forca - InjuryStrengthLoss(p.idade));
  if (p.caracteristica1 == kResistance) {
    p.forca += 2;
  } else if (p.caracteristica2 == kResistance) {
    p.forca += 1;
  }
  // With 0 weeks the return date is left unchanged.
  if (weeks > 0) p.voltacontusao = Today(w) + 7 * weeks + 2;
  const int code = w.gs.phase;
  const bool news = code < 7 || code == 10;
  if (news) ReportToRecorder(day, slot, SlotEffect::kInjured, player, weeks, {});
}

void ServeSuspensions(World& world, int code) {
  if (!IsCompetitionCode(code)) return;
  // Only players who have a club are visited.
  for (int i : world.rosters.WithClub(world.players)) {
    Player& p = world.players[i];
    if (p.suspensao[code] > 0) --p.suspensao[code];
    // Three or more yellows in the competition reset the count to 0 here, after the suspension
    // step.
    if (p.amarelos[code] > 2) p.amarelos[code] = 0;
  }
}

}  // namespace tornelio
