/*
 * Builds a command runner that owns its own game session and automatic coach. A shared pointer
 * captured in the returned function keeps them alive, so every copy of the runner drives one
 * session.
 */
#include "screens/common/command_runner.h"

#include <memory>

#include "flow/automatic_coach.h"
#include "flow/game_session.h"

namespace tornelio::screens {
namespace {

struct DetachedSession {
  // Members are built in declaration order, so coach exists before session takes
  // coach.Decisions().
  explicit DetachedSession(World& w) : session(w, coach.Decisions()) {}
  AutomaticCoach coach;
  GameSession session;
};

}  // namespace

CommandRunner DetachedRunner(World& w) {
  auto detached = std::make_shared<DetachedSession>(w);
  return [detached](const Command& command) { return detached->session.Execute(command); };
}

}  // namespace tornelio::screens
