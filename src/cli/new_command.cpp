/*
 * Turns the "new" command's arguments into NewGameOptions, builds the game with BuildNewGame,
 * saves it to --out and prints its summary along with the sizes of its tables. Country arguments
 * go through ParseCountry, and each --coach is split into name and club at its first '='. A bad
 * value ends the command through Fail before any world is built. Giving --custom switches the mode
 * to custom, and CLI11 refuses it together with --countries.
 */
#include "cli/new_command.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_support.h"
#include "files/saved_game.h"
#include "files/saved_game_summary.h"
#include "setup/new_game.h"

namespace tornelio::cli {
namespace {

struct NewArguments {
  std::string dataDir;
  std::string out;
  std::optional<std::uint64_t> seed;
  std::vector<std::string> countries;
  std::string main;
  std::vector<std::string> custom;
  // The format starts at 10, and the option accepts only 10 or 20.
  int format = 10;
  CompetitionBoxes competitions;
  std::vector<std::string> coaches;
};

int CountryOrFail(const std::string& text) {
  const std::optional<int> code = ParseCountry(text);
  if (!code) Fail("País desconhecido: " + text + " (use o código ou o nome do país).");
  return *code;
}

std::vector<int> CountriesOrFail(const std::vector<std::string>& texts) {
  std::vector<int> codes;
  for (const std::string& text : texts)
    codes.push_back(CountryOrFail(text));
  return codes;
}

HumanCoachChoice CoachOrFail(const std::string& text) {
  const std::size_t equals = text.find('=');
  // The text is split at its first '='. "A=B" gives name "A" and club "B", and "A=B=C" gives club
  // "B=C". The texts "=B", "A=" and "A" fail.
  if (equals == std::string::npos || equals == 0 || equals + 1 == text.size()) {
    Fail("Técnico inválido: \"" + text + "\" (use --coach NOME=CLUBE).");
  }
  return {text.substr(0, equals), text.substr(equals + 1)};
}

NewGameOptions OptionsOf(const NewArguments& args) {
  NewGameOptions options;
  options.dataDir = args.dataDir;
  options.seed = args.seed;
  // The mode is custom exactly when --custom lists at least one country.
  options.mode = args.custom.empty() ? GameMode::kReal : GameMode::kCustom;
  options.countries = CountriesOrFail(args.countries);
  // An empty --main leaves mainCountry at its default value.
  if (!args.main.empty()) options.mainCountry = CountryOrFail(args.main);
  options.customCountries = CountriesOrFail(args.custom);
  options.format = args.format;
  options.competitions = args.competitions;
  // This check runs after the countries are parsed, so a bad country is reported before too many
  // coaches.
  if (args.coaches.size() > static_cast<std::size_t>(kMaxHumanCoaches)) {
    Fail("No máximo 6 técnicos (--coach).");
  }
  for (const std::string& coach : args.coaches)
    options.coaches.push_back(CoachOrFail(coach));
  return options;
}

void RunNew(const NewArguments& args) {
  RequireTeamsFolder(args.dataDir);
  const NewGameResult result = BuildNewGame(OptionsOf(args));
  // A null world means BuildNewGame refused the options, and its error text is what the user sees.
  if (!result.world) Fail(result.error);
  World& world = *result.world;
  const SaveOutcome saved = SaveGameToFile(world, args.out);
  if (!saved.ok) Fail(saved.message + ": " + args.out);
  // Starts from the same summary fields the info command prints, then adds the output path, the
  // league club counts and the sizes of the world's tables.
  Json json = SummaryJson(SummaryOf(world.gs));
  json["file"] = args.out;
  json["numclubesliga"] = world.gs.numclubesliga;
  json["numclubesextra"] = world.gs.numclubesextra;
  json["clubs"] = world.clubs.size();
  json["players"] = world.players.size();
  json["coaches"] = world.coaches.size();
  json["fixtures"] = world.fixtures.size();
  PrintJson(json);
}

void AddCompetitionFlags(CLI::App* command, CompetitionBoxes& flags) {
  // Each entry of kCompetitionSwitches becomes a flag bound, through its member pointer, to one
  // field of the CompetitionBoxes.
  for (const CompetitionSwitch& s : kCompetitionSwitches)
    command->add_flag(std::string(s.flag), flags.*s.checked, std::string(s.flagHelp));
}

}  // namespace

void AddNewCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand("new", "Cria um jogo novo e o salva");
  auto args = std::make_shared<NewArguments>();
  command->add_option("--data", args->dataDir, "Pasta de dados (contém teams/)")->required();
  command->add_option("--out", args->out, "Arquivo do jogo salvo a criar")->required();
  command->add_option("--seed", args->seed, "Semente do gerador aleatório");
  CLI::Option* countries =
      command->add_option("--countries", args->countries, "Países das ligas (código ou nome)")
          ->delimiter(',');
  // needs(countries) makes CLI11 refuse --main unless --countries is also given.
  command->add_option("--main", args->main, "País principal (código ou nome)")->needs(countries);
  command
      ->add_option("--custom", args->custom,
                   "Campeonato personalizado com os clubes destes países (código ou nome)")
      ->delimiter(',')
      ->excludes(countries);
  command->add_option("--format", args->format, "Clubes por divisão: 10 ou 20")
      ->check(CLI::IsMember({10, 20}));
  AddCompetitionFlags(command, args->competitions);
  // --coach is required and may be repeated; each value is checked later by CoachOrFail.
  command->add_option("--coach", args->coaches, "Técnico humano e seu clube: NOME=CLUBE (1 a 6)")
      ->required();
  command->callback([args] { RunNew(*args); });
}

}  // namespace tornelio::cli
