/*
 * Loads the saved game a recording starts from and reads the whole recording file into memory. It
 * hands both to ReplayRecording. A good outcome prints its message to standard output; a failed
 * load, an unreadable recording or a bad replay end through Fail.
 */
#include "cli/replay_command.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "cli/command_support.h"
#include "files/saved_game.h"
#include "flow/replay.h"

namespace tornelio::cli {
namespace {

struct Options {
  std::string save;
  std::string recording;
};

void RunReplayCommand(const Options& o) {
  World w(0);  // the recording gives the generator's seed
  const SaveOutcome loaded = LoadGameFromFile(w, o.save);
  if (!loaded.ok) Fail(loaded.message + ": " + o.save);
  // Binary mode stops any newline translation, so ReplayRecording gets the bytes exactly as play
  // --record wrote them.
  std::ifstream in(o.recording, std::ios::binary);
  if (!in) Fail("Não foi possível ler a gravação: " + o.recording);
  // The istreambuf_iterator pair copies every character, including whitespace and newlines, into
  // one string.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const ReplayOutcome outcome = ReplayRecording(w, text);
  // Failure and success messages both start with "Replay: ". Only the destination differs: Fail
  // for an error, standard output for a match.
  if (!outcome.ok) Fail("Replay: " + outcome.message);
  std::cout << "Replay: " << outcome.message << "\n";
}

}  // namespace

void AddReplayCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand(
      "replay", "Repete uma gravação do comando play a partir do jogo salvo em que ela começa");
  auto o = std::make_shared<Options>();
  command->add_option("SAVE", o->save, "Jogo salvo (.s11) em que a gravação começa")->required();
  command->add_option("RECORDING", o->recording, "Gravação (play --record)")->required();
  AddThreadsOption(*command);
  command->callback([o] { RunReplayCommand(*o); });
}

}  // namespace tornelio::cli
