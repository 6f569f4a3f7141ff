#pragma once
// Writes a session's recording (replay_format.h) as the game goes, one
// flushed line an entry, so that a crash keeps everything up to it.

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "flow/commands.h"
#include "flow/replay_decisions.h"
#include "flow/replay_format.h"

namespace tornelio {

class SessionRecorder final : public AnswerSink {
 public:
  // `inner` answers the questions; Decisions() records its answers.
  SessionRecorder(std::ostream& out, CoachDecisions inner);

  CoachDecisions Decisions() { return decisions_.Decisions(); }

  // The header, the saved game the world equals now, the generator's seed
  // from here on and the session's own state.
  void Start(const World& w, std::uint64_t seed, const std::vector<std::int64_t>& sessionState);
  void Step(std::string_view name, const std::vector<std::int64_t>& numbers = {});
  void CommandRun(const Command& command);
  // An in-match command, run at `clock` of the match day's group `group`.
  void InMatchCommandRun(const Command& command, int group, int clock);
  // After a match day: its number in the recording, today's date, the hash
  // of each saved part.
  void Day(const World& w);
  void End(const World& w);

  void Answer(std::string_view kind, const std::vector<std::int64_t>& values) override;

 private:
  void Write(const ReplayEntry& entry);

  std::ostream& out_;
  RecordingDecisions decisions_;
  int days_ = 0;
};

}  // namespace tornelio
