/*
 * Loads a saved game, plays its current day through MatchDayRunner, saves the world to --out when
 * that option is given, and prints the day's played fixtures as JSON.
 */
#include "cli/matchday_command.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_support.h"
#include "files/saved_game.h"
#include "matchday/runner.h"
#include "world/random.h"
#include "world/world.h"

namespace tornelio::cli {
namespace {

// The fixtures of the day, as the round-results screen lists them.
Json DayResultsJson(const World& w) {
  const Date today = Today(w);
  Json results = Json::array();
  for (const Fixture& f : w.fixtures) {
    // Fixtures are picked by the date the world holds after the day was played. Only fixtures
    // marked played with both club indices set are listed; a negative club index skips the
    // fixture.
    if (f.date != today || !f.played || f.homeClub < 0 || f.awayClub < 0) continue;
    results.push_back({{"competicao", f.competition},
                       {"mandante", w.clubs[f.homeClub].nome.utf8()},
                       {"visitante", w.clubs[f.awayClub].nome.utf8()},
                       {"golsMandante", f.homeGoals},
                       {"golsVisitante", f.awayGoals},
                       {"penaltisMandante", f.homePenalties},
                       {"penaltisVisitante", f.awayPenalties},
                       {"publico", f.attendance},
                       {"renda", f.gateReceipts}});
  }
  // "jogos" counts the listed fixtures only, not every fixture dated today.
  return {{"data", FormatDate(today)},
          {"fase", w.gs.phase},
          {"jogos", results.size()},
          {"resultados", results}};
}

struct Options {
  std::string file;
  std::optional<std::uint64_t> seed;
  std::string out;
};

void RunMatchdayCommand(const Options& o) {
  // Without --seed the generator is seeded from the clock.
  World w(o.seed.value_or(ClockSeed()));
  const SaveOutcome loaded = LoadGameFromFile(w, o.file);
  if (!loaded.ok) Fail(loaded.message + ": " + o.file);
  MatchDayRunner runner(w);
  runner.PlayDay();
  // Without --out nothing is written, so the loaded file stays unchanged unless --out names it.
  // The save comes before printing, so a failed save ends with exit 1 and no results are printed.
  if (!o.out.empty()) {
    const SaveOutcome saved = SaveGameToFile(w, o.out);
    if (!saved.ok) Fail(saved.message + ": " + o.out);
  }
  PrintJson(DayResultsJson(w));
}

}  // namespace

void AddMatchdayCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand(
      "matchday",
      "Joga o dia atual de um jogo salvo, sem telas (os técnicos humanos escalam "
      "automaticamente), e mostra os resultados do dia");
  auto o = std::make_shared<Options>();
  command->add_option("FILE", o->file, "Jogo salvo (.s11)")->required();
  command->add_option("--seed", o->seed, "Semente do gerador aleatório");
  command->add_option("--out", o->out, "Salva o jogo depois do dia neste arquivo");
  // --threads is applied through SetMatchThreads when CLI11 parses it, before this command's
  // callback plays the day.
  AddThreadsOption(*command);
  command->callback([o] { RunMatchdayCommand(*o); });
}

}  // namespace tornelio::cli
