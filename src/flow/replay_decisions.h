#pragma once
// The coach's answers to the decision interfaces, recorded and given back:
// RecordingDecisions asks whoever answers (the screens or the automatic
// coach) and writes each answer down; ReplayDecisions gives the recorded
// answers back in order, and stops the replay (ReplayError) when the
// recording runs out or its next entry is not an answer to this question.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "flow/game_session.h"

namespace tornelio {

// Why a replay stopped: a damaged recording or a game that went another way.
struct ReplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where answers go while recording.
class AnswerSink {
 public:
  virtual ~AnswerSink() = default;
  virtual void Answer(std::string_view kind, const std::vector<std::int64_t>& values) = 0;
};

// Where answers come from while replaying: the values of the next entry,
// which must be an answer of `kind`; throws ReplayError otherwise.
class AnswerSource {
 public:
  virtual ~AnswerSource() = default;
  virtual std::vector<std::int64_t> Answer(std::string_view kind) = 0;
};

class RecordingDecisions {
 public:
  RecordingDecisions(CoachDecisions inner, AnswerSink& sink);
  ~RecordingDecisions();
  CoachDecisions Decisions();

 private:
  struct Wrappers;
  std::unique_ptr<Wrappers> wrappers_;
};

class ReplayDecisions {
 public:
  explicit ReplayDecisions(AnswerSource& source);
  ~ReplayDecisions();
  CoachDecisions Decisions();

 private:
  struct Wrappers;
  std::unique_ptr<Wrappers> wrappers_;
};

}  // namespace tornelio
