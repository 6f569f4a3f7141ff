/*
 * Applies a human coach's in-match changes to one side of a day's match. Each change first runs
 * its Check function, which only reads the world, and returns that refusal unchanged, so a refused
 * call alters nothing. On success, SwapSlots, MoveToPosition and Substitute edit the side's
 * MatchLineup found through LineupOf, then ask the day's rating cache to rate that side again.
 * Substitute also records an event and updates the players' flags and the side's substitution
 * counters. SetMatchTactics writes the club's tactics instead and rates nothing.
 */
#include "matchday/in_match.h"

#include <utility>

#include "matchday/event_line.h"
#include "matchday/tactics.h"

namespace tornelio {
namespace {

// Slots are 1-based here and index the lineup arrays at slot - 1, so the keeper's slot is the last
// one.
constexpr int kKeeperLineupSlot = kLineupSlots;  // lineup slots count from 1 here

// A made change has no message and no event; Substitute fills in the event afterwards.
constexpr InMatchResult kChangeMade{true, {}, -1};
constexpr InMatchResult kChangeInvalid{};

InMatchResult ChangeIf(bool valid) {
  return valid ? kChangeMade : kChangeInvalid;
}

bool Between(int value, int first, int last) {
  return value >= first && value <= last;
}

// A slot of the day's matches whose lineup of `side` exists.
bool KnownMatchSide(const World& w, int slot, int side) {
  // The slot must lie in 1..kMaxMatchesPerGroup and exist in jogos; the side chooses escalacao1 or
  // escalacao2, whose index must exist in matchLineups.
  if (!Between(slot, 1, kMaxMatchesPerGroup) || slot >= static_cast<int>(w.jogos.size()))
    return false;
  if (!Between(side, kHomeSide, kAwaySide)) return false;
  const Match& m = w.jogos[slot];
  const int lineup = side == kHomeSide ? m.escalacao1 : m.escalacao2;
  return lineup >= 0 && lineup < static_cast<int>(w.matchLineups.size());
}

// The lineup changed between two ticks: the cache compares its inputs and
// rates it again.
void RateChangedLineup(MatchDay& day, int slot, int side) {
  day.ratings.Rate(day.world, slot, side);
}

}  // namespace

InMatchResult CheckSwapSlots(const World& w, int slot, int side, int a, int b) {
  return ChangeIf(KnownMatchSide(w, slot, side) && Between(a, 1, kKeeperLineupSlot) &&
                  Between(b, 1, kKeeperLineupSlot));
}

InMatchResult SwapSlots(MatchDay& day, int slot, int side, int a, int b) {
  const InMatchResult result = CheckSwapSlots(day.world, slot, side, a, b);
  if (!result.ok) return result;
  MatchLineup& lineup = LineupOf(day.world, day.world.jogos[slot], side);
  // Only the players move; posicao stays with each slot. A slot swapped with itself passes the
  // check and is still rated again.
  std::swap(lineup.titular[a - 1], lineup.titular[b - 1]);
  RateChangedLineup(day, slot, side);
  return result;
}

InMatchResult CheckMoveToPosition(const World& w, int slot, int side, int lineupSlot, int code) {
  // The upper bound leaves out the keeper's slot.
  return ChangeIf(KnownMatchSide(w, slot, side) && Between(lineupSlot, 1, kKeeperLineupSlot - 1) &&
                  IsValidCode(code));
}

InMatchResult MoveToPosition(MatchDay& day, int slot, int side, int lineupSlot, int code) {
  const InMatchResult result = CheckMoveToPosition(day.world, slot, side, lineupSlot, code);
  if (!result.ok) return result;
  LineupOf(day.world, day.world.jogos[slot], side).posicao[lineupSlot - 1] = code;
  RateChangedLineup(day, slot, side);
  return result;
}

InMatchResult CheckSubstitute(const World& w, int slot, int side, int lineupSlot, int benchPlace) {
  if (!KnownMatchSide(w, slot, side) || !Between(lineupSlot, 1, kKeeperLineupSlot) ||
      !Between(benchPlace, 1, kBenchPlaces))
    return kChangeInvalid;
  const Match& m = w.jogos[slot];
  // The limit is checked before the places, so a side with no substitutions left gets the message
  // even for an empty place; side - 1 indexes the per-side arrays.
  if (m.substituicoes[side - 1] < 1) return {false, kSubstitutionLimitMessage, -1};
  const MatchLineup& lineup = LineupOf(w, m, side);
  // Both the bench place and the pitch slot must hold a player id above 0.
  return ChangeIf(lineup.reserva[benchPlace - 1] > 0 && lineup.titular[lineupSlot - 1] > 0);
}

InMatchResult Substitute(MatchDay& day, int slot, int side, int lineupSlot, int benchPlace,
                         int tick) {
  InMatchResult result = CheckSubstitute(day.world, slot, side, lineupSlot, benchPlace);
  if (!result.ok) return result;
  World& w = day.world;
  Match& m = w.jogos[slot];
  MatchLineup& lineup = LineupOf(w, m, side);
  // The bench player's id takes the pitch slot and the leaving id is kept; the bench place is then
  // set to -1, so a second substitution from it fails the check.
  const int leaving = std::exchange(lineup.titular[lineupSlot - 1], lineup.reserva[benchPlace - 1]);
  const int coming = std::exchange(lineup.reserva[benchPlace - 1], -1);
  w.players[leaving].emcampo = 0;
  w.players[coming].emcampo = 1;
  w.players[coming].jogou = 1;
  result.event = RecordEvent(day, side, leaving, slot, coming, kSubstitution);
  // Friendlies allow five substitutions; the log keeps the first three.
  int32& made = m.subsfeitas[side - 1];
  // made keeps counting past the log's size, so later substitutions skip the write, while
  // substituicoes counts down the ones left.
  if (made < kHumanSubstitutions) m.registrosubs[side - 1][made] = {leaving, MatchMinute(tick)};
  ++made;
  --m.substituicoes[side - 1];
  RateChangedLineup(day, slot, side);
  return result;
}

InMatchResult CheckMatchTactics(const World& w, int slot, int side, int style, int marking,
                                int focus) {
  return ChangeIf(KnownMatchSide(w, slot, side) && Between(style, 0, kStyleCount - 1) &&
                  Between(marking, 0, kMarkingCount - 1) && Between(focus, 0, kFocusCount - 1));
}

InMatchResult SetMatchTactics(MatchDay& day, int slot, int side, int style, int marking,
                              int focus) {
  World& w = day.world;
  const InMatchResult result = CheckMatchTactics(w, slot, side, style, marking, focus);
  if (!result.ok) return result;
  // Captain and set-piece taker are read back from the club, so SetTactics writes them back
  // unchanged.
  const int club = ClubOf(w.jogos[slot], side);
  const Club& c = w.clubs[club];
  SetTactics(w, club, {style, marking, focus, c.capitao, c.batedor});
  return result;
}

}  // namespace tornelio
