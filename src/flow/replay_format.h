#pragma once
// The text of a game's recording: the header line "tornelio-replay 1", then
// one entry a line, each ended by a line break (a line without one was cut
// short by a crash and is refused):
//
//   start <hash>              the saved game the recording starts from
//   seed <n>                  the random generator's seed from there on
//   session <numbers>         the session's own state there (SessionState)
//   step <name> [<number>]    a session step: begin, begin-loaded, end-turn,
//                             match-day, continue, start-season
//   cmd <command>             a coach's command (CommandText)
//   in-match <group> <clock> <command>
//                             an in-match command, run when the match day's
//                             group `group` (the runner's Group()) stood at
//                             `clock`, before its next tick
//   ans <kind> <numbers>      an answer to a decision interface
//   day <n> <date> <hashes>   after match day n: one hash per saved part
//   end <hashes>              the final state, when the recording stopped
//
// Hashes are sixteen hexadecimal digits; the hashes of `day` and `end` are
// the parts of SavedTableHashes, in their order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/commands.h"

namespace tornelio {

inline constexpr std::string_view kReplayHeader = "tornelio-replay 1";

struct ReplayEntry {
  enum class Kind { kStart, kSeed, kSession, kStep, kCommand, kAnswer, kDay, kEnd, kInMatch };
  Kind kind = Kind::kStart;
  int line = 0;                       // in the file, the header being line 1
  std::string name;                   // step name, answer kind, day's date
  std::vector<std::int64_t> numbers;  // seed, step argument, answer, session state, day number,
                                      // in-match group and clock
  std::vector<std::uint64_t> hashes;  // start, day, end
  std::optional<Command> command;     // cmd, in-match
};

struct ParsedRecording {
  std::string error;  // empty when the whole text was read
  std::vector<ReplayEntry> entries;
};

// Reads a whole recording; the first damaged line (bad header, unknown
// entry, bad number, cut line) refuses it with a message naming the line.
ParsedRecording ParseRecording(std::string_view text);

// The line of an entry, without its line break.
std::string EntryText(const ReplayEntry& entry);

// "linha N: <what>" for the messages about a recording.
std::string AtLine(int line, std::string_view what);

}  // namespace tornelio
