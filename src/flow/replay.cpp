/*
 * Replays a parsed recording on a loaded world. ReplayRecording parses the text and puts the
 * entries in a Cursor, which is both the driver's queue and the AnswerSource behind
 * ReplayDecisions. A Driver checks the three opening entries (start hash, seed, session state) and
 * then walks the rest. Steps are dispatched through the kSteps table, which refuses a step the
 * session is not at; commands are executed, and day and end entries compare the saved table
 * hashes. Any mismatch throws ReplayError, and its text becomes the outcome message.
 */
#include "flow/replay.h"

#include <array>
#include <functional>

#include "files/saved_table_hashes.h"
#include "flow/game_session.h"
#include "flow/replay_decisions.h"
#include "flow/replay_format.h"

namespace tornelio {
namespace {

using Kind = ReplayEntry::Kind;

constexpr const char* kMissingOpening = "gravação inválida: faltam o início, a semente ou a sessão";

// The recorded entries in order; answers are taken by the decisions, the
// rest by the driver.
class Cursor final : public AnswerSource {
 public:
  // The driver and the decisions consume entries through the same index, so an answer taken inside
  // a step is never seen by the driver's loop.
  explicit Cursor(std::vector<ReplayEntry> entries) : entries_(std::move(entries)) {}

  bool AtEnd() const { return next_ >= entries_.size(); }
  const ReplayEntry& Take() { return entries_[next_++]; }
  const ReplayEntry* Peek() const { return AtEnd() ? nullptr : &entries_[next_]; }

  // The answer must be the very next entry and carry the same kind name; anything else ends the
  // replay with that entry's line.
  std::vector<std::int64_t> Answer(std::string_view kind) override {
    if (AtEnd()) throw ReplayError("a gravação acabou antes da resposta " + std::string(kind));
    const ReplayEntry& e = Take();
    if (e.kind != Kind::kAnswer || e.name != kind)
      throw ReplayError(AtLine(e.line, "esperada a resposta " + std::string(kind)));
    return e.numbers;
  }

 private:
  std::vector<ReplayEntry> entries_;
  std::size_t next_ = 0;
};

// A step entry runs only when its name matches and `allowed` holds for the session's current
// state.
struct StepRule {
  std::string_view name;
  bool (*allowed)(const GameSession& s);
  void (*run)(GameSession& s, const ReplayEntry& e, Cursor& cursor);
};

bool Always(const GameSession&) {
  return true;
}

bool OnTurnScreen(const GameSession& s) {
  return s.Step() == SessionStep::kMainScreen || s.Step() == SessionStep::kNtScreen;
}

// The in-match commands recorded at the group and clock the match day
// stands at, which ran before its next tick.
void RunInMatchCommands(GameSession& s, Cursor& cursor) {
  const MatchDayRunner& runner = s.Runner();
  // Takes only the kInMatch entries recorded at the runner's current group and clock, and stops at
  // the first entry that is not one.
  for (const ReplayEntry* e = cursor.Peek(); e != nullptr && e->kind == Kind::kInMatch;
       e = cursor.Peek()) {
    if (e->numbers.at(0) != runner.Group() || e->numbers.at(1) != runner.Clock()) return;
    cursor.Take();
    const CommandResult result = s.Execute(*e->command);
    // A refused command ends the replay, because the recorded game ran it without refusal.
    if (!result.ok) throw ReplayError(AtLine(e->line, "comando recusado: " + result.message));
  }
}

const std::array<StepRule, 7> kSteps = {{
    {"begin", Always,
     [](GameSession& s, const ReplayEntry& e, Cursor&) {
       // A non-zero first number opens a new game on the match day; a missing or zero number opens
       // the main screen.
       const bool matchDay = !e.numbers.empty() && e.numbers[0] != 0;
       s.Begin({matchDay ? FirstScreenKind::kMatchDay : FirstScreenKind::kMainScreen});
     }},
    {"begin-loaded", Always, [](GameSession& s, const ReplayEntry&, Cursor&) { s.BeginLoaded(); }},
    {"turn-start", Always, [](GameSession& s, const ReplayEntry&, Cursor&) { s.RunTurnStart(); }},
    {"end-turn", OnTurnScreen, [](GameSession& s, const ReplayEntry&, Cursor&) { s.EndTurn(); }},
    {"match-day", [](const GameSession& s) { return s.MatchDayOpen(); },
     [](GameSession& s, const ReplayEntry&, Cursor& cursor) {
       s.PlayMatchDay([&s, &cursor] { RunInMatchCommands(s, cursor); });
     }},
    {"continue", [](const GameSession& s) { return s.Step() == SessionStep::kRoundResults; },
     [](GameSession& s, const ReplayEntry&, Cursor&) { s.Continue(); }},
    {"start-season", [](const GameSession& s) { return s.Step() == SessionStep::kSeasonSummary; },
     [](GameSession& s, const ReplayEntry&, Cursor&) { s.StartSeason(); }},
}};

void RunStep(GameSession& session, const ReplayEntry& e, Cursor& cursor) {
  for (const StepRule& rule : kSteps) {
    if (rule.name != e.name) continue;
    // A known step at the wrong moment fails with "fora de lugar"; a name no rule has fails after
    // the loop.
    if (!rule.allowed(session)) throw ReplayError(AtLine(e.line, "passo fora de lugar: " + e.name));
    rule.run(session, e, cursor);
    return;
  }
  throw ReplayError(AtLine(e.line, "passo desconhecido: " + e.name));
}

// "" when the world has the recorded hashes, else the first table that differs.
std::string FirstDifference(const World& w, const ReplayEntry& e) {
  const std::vector<TableHash> now = SavedTableHashes(w);
  // A different number of tables throws. Otherwise the tables are compared in order and the name
  // of the first one that differs is returned.
  if (now.size() != e.hashes.size())
    throw ReplayError(AtLine(e.line, "número de tabelas diferente"));
  for (std::size_t i = 0; i < now.size(); ++i)
    if (now[i].hash != e.hashes[i]) return now[i].table;
  return "";
}

class Driver {
 public:
  Driver(World& w, Cursor& cursor, ReplayDecisions& decisions)
      : w_(w), cursor_(cursor), session_(w, decisions.Decisions()) {}

  void Start(const ReplayEntry& start, const ReplayEntry& seed, const ReplayEntry& state) {
    // The opening must be the start, seed and session entries, in that order.
    if (start.kind != Kind::kStart || seed.kind != Kind::kSeed || state.kind != Kind::kSession)
      throw ReplayError(kMissingOpening);
    // Compares the recording's start hash with the loaded saved game, so a recording is replayed
    // only on the game it started from.
    if (start.hashes.at(0) != SavedGameHash(w_))
      throw ReplayError("a gravação não começa deste jogo salvo");
    // Reseeds the world's generator from the recorded seed before the session state is resumed.
    w_.rng.reseed(static_cast<std::uint64_t>(seed.numbers.at(0)));
    if (!session_.Resume(state.numbers)) throw ReplayError(AtLine(state.line, "sessão inválida"));
  }

  void Play(ReplayOutcome& outcome) {
    while (!cursor_.AtEnd()) {
      // Answers and in-match commands are taken inside steps. If one turns up here it is out of
      // place and falls to the default case.
      const ReplayEntry& e = cursor_.Take();
      switch (e.kind) {
        case Kind::kStep:
          RunStep(session_, e, cursor_);
          break;
        case Kind::kCommand:
          RunCommand(e);
          break;
        case Kind::kDay:
          CheckDay(e, outcome);
          break;
        case Kind::kEnd:
          Check(e, "no fim");
          outcome.endChecked = true;
          break;
        default:
          throw ReplayError(AtLine(e.line, "registro fora de lugar"));
      }
    }
  }

 private:
  void RunCommand(const ReplayEntry& e) {
    const CommandResult result = session_.Execute(*e.command);
    if (!result.ok) throw ReplayError(AtLine(e.line, "comando recusado: " + result.message));
  }

  void CheckDay(const ReplayEntry& e, ReplayOutcome& outcome) {
    // The count is raised before the check, so day entries must be numbered 1, 2, 3 and so on; the
    // third day entry must carry 3.
    ++outcome.days;
    const std::string where = "no dia " + std::to_string(e.numbers.at(0)) + " (" + e.name + ")";
    if (e.numbers.at(0) != outcome.days) throw ReplayError("divergência " + where + ": dia a mais");
    Check(e, where);
  }

  void Check(const ReplayEntry& e, const std::string& where) {
    const std::string table = FirstDifference(w_, e);
    if (!table.empty()) throw ReplayError("divergência " + where + ", tabela " + table);
  }

  World& w_;
  Cursor& cursor_;
  GameSession session_;
};

}  // namespace

ReplayOutcome ReplayRecording(World& w, std::string_view recording) {
  ReplayOutcome outcome;
  ParsedRecording parsed = ParseRecording(recording);
  if (!parsed.error.empty()) {
    outcome.message = "gravação inválida: " + parsed.error;
    return outcome;
  }
  // The cursor and the decisions are declared before the try block, so they outlive the driver and
  // the session that holds pointers into the decisions.
  Cursor cursor(std::move(parsed.entries));
  ReplayDecisions decisions(cursor);
  try {
    Driver driver(w, cursor, decisions);
    // Takes exactly three entries; a recording shorter than that fails as missing its opening.
    std::array<ReplayEntry, 3> opening{};
    for (ReplayEntry& e : opening) {
      if (cursor.AtEnd()) throw ReplayError(kMissingOpening);
      e = cursor.Take();
    }
    driver.Start(opening[0], opening[1], opening[2]);
    driver.Play(outcome);
  } catch (const ReplayError& error) {
    outcome.message = error.what();
    return outcome;
  }
  // Reached only when every entry ran and every check matched.
  outcome.ok = true;
  outcome.message = "o jogo confere em " + std::to_string(outcome.days) + " dia(s) gravado(s)" +
                    (outcome.endChecked ? " e no fim" : "");
  return outcome;
}

}  // namespace tornelio
