#pragma once
// How a screen model changes the world: every change is a command that the
// game session checks and runs (and records), never a write to a record.

#include <functional>

#include "flow/commands.h"

namespace tornelio::screens {

using CommandRunner = std::function<CommandResult(const Command&)>;

// Runs the commands on a game session of its own, the automatic coach
// answering its questions: for a screen shown outside a game window (the
// screenshots, the tests).
CommandRunner DetachedRunner(World& w);

}  // namespace tornelio::screens
