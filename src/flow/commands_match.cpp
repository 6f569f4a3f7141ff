// The in-match commands: the in-match window's changes to a match being
// played. Each is allowed only while the group's clock runs, for a match of
// the group and a side whose club is human; the rest of the check and the
// operation are the core's.

#include "flow/command_run.h"
#include "matchday/in_match.h"

namespace tornelio {
namespace {

// The group's clock runs (after kick-off, before the group ended: the clock
// is back at 0 then), the slot is one of the group's matches and the club of
// the side, the context's, is human.
bool MatchInPlay(const CommandContext& ctx, int slot) {
  const MatchDayRunner* runner = ctx.runner;
  return runner != nullptr && runner->Clock() > 0 && slot >= 1 && slot <= runner->MatchCount() &&
         ctx.w.clubs[ctx.club].humano != 0;
}

std::string InMatchRefusal(const CommandContext& ctx, int slot, const InMatchResult& check) {
  if (!MatchInPlay(ctx, slot)) return std::string(kActionUnavailable);
  if (check.ok) return "";
  return std::string(check.message.empty() ? kActionUnavailable : check.message);
}

MatchDay& EngineDayOf(CommandContext& ctx) {
  return ctx.runner->EngineDay();
}

}  // namespace

// The in-match commands are those that name a match side.
std::optional<MatchSide> InMatchSide(const Command& command) {
  return std::visit(
      [](const auto& c) -> std::optional<MatchSide> {
        if constexpr (requires {
                        c.slot;
                        c.side;
                      }) {
          return MatchSide{c.slot, c.side};
        } else {
          return std::nullopt;
        }
      },
      command);
}

int InMatchClub(const World& w, const MatchSide& target) {
  const bool known = target.slot >= 1 && target.slot < static_cast<int>(w.jogos.size()) &&
                     (target.side == kHomeSide || target.side == kAwaySide);
  return known ? ClubOf(w.jogos[target.slot], target.side) : -1;
}

std::string Refusal(const CommandContext& ctx, const cmd::SwapPlayers& c) {
  return InMatchRefusal(ctx, c.slot, CheckSwapSlots(ctx.w, c.slot, c.side, c.a, c.b));
}

void Apply(CommandContext& ctx, const cmd::SwapPlayers& c, CommandResult&) {
  SwapSlots(EngineDayOf(ctx), c.slot, c.side, c.a, c.b);
}

std::string Refusal(const CommandContext& ctx, const cmd::MovePlayer& c) {
  return InMatchRefusal(ctx, c.slot,
                        CheckMoveToPosition(ctx.w, c.slot, c.side, c.lineupSlot, c.code));
}

void Apply(CommandContext& ctx, const cmd::MovePlayer& c, CommandResult&) {
  MoveToPosition(EngineDayOf(ctx), c.slot, c.side, c.lineupSlot, c.code);
}

std::string Refusal(const CommandContext& ctx, const cmd::Substitute& c) {
  return InMatchRefusal(ctx, c.slot,
                        CheckSubstitute(ctx.w, c.slot, c.side, c.lineupSlot, c.benchPlace));
}

void Apply(CommandContext& ctx, const cmd::Substitute& c, CommandResult& result) {
  result.index =
      Substitute(EngineDayOf(ctx), c.slot, c.side, c.lineupSlot, c.benchPlace, ctx.runner->Clock())
          .event;
}

std::string Refusal(const CommandContext& ctx, const cmd::MatchTactics& c) {
  return InMatchRefusal(ctx, c.slot,
                        CheckMatchTactics(ctx.w, c.slot, c.side, c.style, c.marking, c.focus));
}

void Apply(CommandContext& ctx, const cmd::MatchTactics& c, CommandResult&) {
  SetMatchTactics(EngineDayOf(ctx), c.slot, c.side, c.style, c.marking, c.focus);
}

}  // namespace tornelio
