/*
 * Prints, as a JSON array, each league ListOfferedLeagues finds under the data folder, with its
 * country code, the country's name from CountryName and its club count.
 */
#include "cli/leagues_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>

#include "cli/command_support.h"
#include "setup/new_game.h"
#include "world/countries.h"

namespace tornelio::cli {
namespace {

void PrintLeagues(const std::filesystem::path& dataDir) {
  // The teams folder is checked first, so a wrong --data fails with a message that names the
  // missing folder.
  RequireTeamsFolder(dataDir);
  Json leagues = Json::array();
  for (const OfferedLeague& league : ListOfferedLeagues(dataDir)) {
    leagues.push_back({{"countryCode", league.countryCode},
                       {"pais", CountryName(league.countryCode)},
                       {"clubCount", league.clubCount}});
  }
  PrintJson(leagues);
}

}  // namespace

void AddLeaguesCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand(
      "leagues", "Lista os países que podem ser jogados como liga, com o número de clubes");
  auto dataDir = std::make_shared<std::string>();
  command->add_option("--data", *dataDir, "Pasta de dados (contém teams/)")->required();
  command->callback([dataDir] { PrintLeagues(*dataDir); });
}

}  // namespace tornelio::cli
