#pragma once
// A human coach's changes to a match in play, as the in-match window makes
// them: swapping two pitch shirts, moving a shirt to another position code,
// bringing on a substitute and changing the tactics. Each acts on the side
// (1 home, 2 away) of a slot of the day's matches and rates the lineup
// again. A refused change leaves everything as it was; its check can be
// asked alone, before anything is changed.

#include <string_view>

#include "engine/match_engine.h"

namespace tornelio {

inline constexpr std::string_view kSubstitutionLimitMessage =
    "Já foram realizadas o número limite de substituições.";

struct InMatchResult {
  bool ok = false;
  // Why a change was refused; empty for input the window never sends (a
  // slot, side, bench place or code out of range, an empty place).
  std::string_view message;
  int event = -1;  // Substitute: the index of the event recorded
};

// Lineup slots `a` and `b` (1..11) exchange their players; the position codes
// stay with the slots, so an outfield player swapped into slot 11 keeps goal.
// The bench has no slots here: a bench shirt meets a pitch shirt only in
// Substitute.
InMatchResult CheckSwapSlots(const World& w, int slot, int side, int a, int b);
InMatchResult SwapSlots(MatchDay& day, int slot, int side, int a, int b);

// Lineup slot 1..10 takes position code `code` (1..25); the keeper's slot
// cannot move.
InMatchResult CheckMoveToPosition(const World& w, int slot, int side, int lineupSlot, int code);
InMatchResult MoveToPosition(MatchDay& day, int slot, int side, int lineupSlot, int code);

// The player of bench place `benchPlace` (1..7) comes on for the player of
// lineup slot `lineupSlot` (1..11), on or off the pitch, at `tick` of the
// match clock: event 19, the side's substitution log, one substitution less.
// Refused with kSubstitutionLimitMessage when the side has none left.
InMatchResult CheckSubstitute(const World& w, int slot, int side, int lineupSlot, int benchPlace);
InMatchResult Substitute(MatchDay& day, int slot, int side, int lineupSlot, int benchPlace,
                         int tick);

// The club's `estilo`, `marcacao` and `ataque`, written at once; captain and
// set-piece taker stay. The rating does not read them, so nothing is rated.
InMatchResult CheckMatchTactics(const World& w, int slot, int side, int style, int marking,
                                int focus);
InMatchResult SetMatchTactics(MatchDay& day, int slot, int side, int style, int marking, int focus);

}  // namespace tornelio
