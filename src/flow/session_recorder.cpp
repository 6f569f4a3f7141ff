/*
 * Writes the replay entries of a session to a stream, one flushed line each. Start writes the
 * header line itself and then the start, seed and session entries, so it must come first for the
 * recording to open with its header. decisions_ wraps the inner decisions and reports each answer
 * back through Answer, which writes it in sequence with the steps, commands and days. days_
 * numbers the day entries from 1 in call order.
 */
#include "flow/session_recorder.h"

#include "files/saved_table_hashes.h"

namespace tornelio {

using Kind = ReplayEntry::Kind;

namespace {

ReplayEntry Entry(Kind kind, std::string name, std::vector<std::int64_t> numbers,
                  std::vector<std::uint64_t> hashes = {}) {
  ReplayEntry entry;
  entry.kind = kind;
  entry.name = std::move(name);
  entry.numbers = std::move(numbers);
  entry.hashes = std::move(hashes);
  return entry;
}

// The hashes of SavedTableHashes, without their names.
std::vector<std::uint64_t> PartHashes(const World& w) {
  // The hashes keep SavedTableHashes' order, and a reader must compare them in that same order.
  std::vector<std::uint64_t> hashes;
  for (const TableHash& part : SavedTableHashes(w))
    hashes.push_back(part.hash);
  return hashes;
}

}  // namespace

// decisions_ gets this recorder as its answer sink, so every answer the inner decisions give lands
// in the same stream as the other entries.
SessionRecorder::SessionRecorder(std::ostream& out, CoachDecisions inner)
    : out_(out), decisions_(inner, *this) {}

void SessionRecorder::Write(const ReplayEntry& entry) {
  out_ << EntryText(entry) << '\n';
  // Flushing after each entry keeps every line written before a crash.
  out_.flush();
}

void SessionRecorder::Start(const World& w, std::uint64_t seed,
                            const std::vector<std::int64_t>& sessionState) {
  out_ << kReplayHeader << '\n';
  // The start entry carries a single hash of the whole saved game, with no name and no numbers.
  Write(Entry(Kind::kStart, {}, {}, {SavedGameHash(w)}));
  Write(Entry(Kind::kSeed, {}, {static_cast<std::int64_t>(seed)}));
  Write(Entry(Kind::kSession, {}, sessionState));
}

void SessionRecorder::Step(std::string_view name, const std::vector<std::int64_t>& numbers) {
  Write(Entry(Kind::kStep, std::string(name), numbers));
}

void SessionRecorder::CommandRun(const Command& command) {
  ReplayEntry entry = Entry(Kind::kCommand, {}, {});
  entry.command = command;
  Write(entry);
}

void SessionRecorder::InMatchCommandRun(const Command& command, int group, int clock) {
  ReplayEntry entry = Entry(Kind::kInMatch, {}, {group, clock});
  entry.command = command;
  Write(entry);
}

void SessionRecorder::Day(const World& w) {
  // The pre-increment makes the first day entry number 1; each day entry also carries the hash of
  // every saved part for a later comparison.
  Write(Entry(Kind::kDay, FormatDate(Today(w)), {++days_}, PartHashes(w)));
}

void SessionRecorder::End(const World& w) {
  Write(Entry(Kind::kEnd, {}, {}, PartHashes(w)));
}

void SessionRecorder::Answer(std::string_view kind, const std::vector<std::int64_t>& values) {
  Write(Entry(Kind::kAnswer, std::string(kind), values));
}

}  // namespace tornelio
