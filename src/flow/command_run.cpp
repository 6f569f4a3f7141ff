/*
 * Dispatches a command through std::visit to its own Refusal and Apply overloads, after a range
 * check on the turn's club. The accepted callback runs only between a passed check and the
 * operation.
 */
#include "flow/command_run.h"

namespace tornelio {

CommandResult RunCommand(CommandContext& ctx, const Command& command) {
  return std::visit(
      [&ctx](const auto& c) {
        CommandResult result;
        if (ctx.club < 0 || ctx.club >= static_cast<int>(ctx.w.clubs.size())) {
          result.message = kActionUnavailable;
          return result;
        }
        result.message = Refusal(ctx, c);
        if (!result.message.empty()) return result;
        result.ok = true;
        ctx.accepted();
        Apply(ctx, c, result);
        return result;
      },
      command);
}

}  // namespace tornelio
