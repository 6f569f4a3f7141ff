/*
 * Loads a saved game into a world seeded from --seed or from the clock, plays it forward with the
 * automatic coach until the limits taken from the options are reached, then saves it and prints a
 * one-line summary. The parser fills a shared Options object, and the callback reads it only after
 * parsing. When --record is given, the recording file is opened and started before the session
 * begins and stopped before the save, so it covers only the played days. Load, recording and save
 * failures all end through Fail with the file name appended.
 */
#include "cli/play_command.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_support.h"
#include "cli/progress_bar.h"
#include "files/saved_game.h"
#include "flow/headless_play.h"
#include "world/random.h"

namespace tornelio::cli {
namespace {

struct Options {
  std::string file;
  std::optional<int> days;
  bool toSeasonEnd = false;
  std::optional<int> seasons;
  std::optional<std::uint64_t> seed;
  std::string out;
  std::string record;
};

// Exactly one limit is set by the options, because AddPlayCommand makes the three mutually
// exclusive. With none given, it plays one day. For example, --to-season-end gives seasons = 1,
// and --seasons 3 gives seasons = 3; the other limit keeps its PlayLimits default.
PlayLimits LimitsOf(const Options& o) {
  PlayLimits limits;
  if (o.days) limits.days = *o.days;
  if (o.toSeasonEnd) limits.seasons = 1;
  if (o.seasons) limits.seasons = *o.seasons;
  if (!o.days && !o.toSeasonEnd && !o.seasons) limits.days = 1;
  return limits;
}

void RunPlayCommand(const Options& o) {
  // The seed is fixed once here because both the world and the recording need the same value.
  // Without --seed, two runs on the same file can play out differently.
  const std::uint64_t seed = o.seed.value_or(ClockSeed());
  World w(seed);
  const SaveOutcome loaded = LoadGameFromFile(w, o.file);
  if (!loaded.ok) Fail(loaded.message + ": " + o.file);

  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  // The stream is declared outside the if, so it stays open across the whole play until
  // StopRecording.
  std::ofstream recording;
  if (!o.record.empty()) {
    recording.open(o.record, std::ios::binary | std::ios::trunc);
    if (!recording) Fail("Não foi possível criar a gravação: " + o.record);
    session.StartRecording(recording, seed);
  }
  session.BeginLoaded();
  PlayResult result;
  {
    // The bar lives in its own block, so its destructor ends the bar's line on standard error
    // before the summary goes to standard output.
    ProgressBar bar;
    result = PlayHeadless(w, session, coach, LimitsOf(o),
                          [&bar](const World& world, const PlayResult&, double done) {
                            bar.Update(done, FormatDate(Today(world)));
                            return true;
                          });
  }
  session.StopRecording();
  // Without --out, the game is saved over the file it was loaded from.
  const std::string out = o.out.empty() ? o.file : o.out;
  const SaveOutcome saved = SaveGameToFile(w, out);
  if (!saved.ok) Fail(saved.message + ": " + out);
  std::cout << fmt::format("{} dias jogados, {} temporada(s) encerrada(s), {} jogos; {} ({})\n",
                           result.days, result.seasons, result.matches, FormatDate(Today(w)), out);
}

}  // namespace

void AddPlayCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand(
      "play",
      "Joga um jogo salvo adiante com o técnico automático e o salva (padrão: um dia de jogos)");
  auto o = std::make_shared<Options>();
  command->add_option("FILE", o->file, "Jogo salvo (.s11)")->required();
  auto* days = command->add_option("--days", o->days, "Dias de jogos a jogar")
                   ->check(CLI::NonNegativeNumber);
  auto* end = command->add_flag("--to-season-end", o->toSeasonEnd,
                                "Joga até o fim da temporada (e prepara o início da próxima)");
  auto* seasons = command->add_option("--seasons", o->seasons, "Temporadas a encerrar")
                      ->check(CLI::NonNegativeNumber);
  // Because these options exclude each other, LimitsOf never sees more than one of them set.
  days->excludes(end)->excludes(seasons);
  end->excludes(seasons);
  command->add_option("--seed", o->seed, "Semente do gerador aleatório");
  command->add_option("--out", o->out, "Salva neste arquivo em vez de FILE");
  command->add_option("--record", o->record,
                      "Grava a partida neste arquivo, para o comando replay");
  AddThreadsOption(*command);
  // The lambda keeps its own shared_ptr copy, so the Options outlive AddPlayCommand and are
  // already filled when the callback runs.
  command->callback([o] { RunPlayCommand(*o); });
}

}  // namespace tornelio::cli
