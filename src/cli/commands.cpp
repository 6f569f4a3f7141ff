/*
 * Builds the single CLI11 app, registers the ten subcommands on it and lets CLI11 parse the
 * arguments and run the chosen one.
 */
#include "cli/commands.h"

#include <CLI/CLI.hpp>

#include "cli/dump_command.h"
#include "cli/info_command.h"
#include "cli/leagues_command.h"
#include "cli/match_command.h"
#include "cli/matchday_command.h"
#include "cli/new_command.h"
#include "cli/play_command.h"
#include "cli/replay_command.h"
#include "cli/show_command.h"
#include "cli/team_command.h"

namespace tornelio::cli {

int Run(int argc, char** argv) {
  CLI::App app{"Ferramenta de linha de comando do Tornelio"};
  // Exactly one subcommand is required, so a call with none is a parse error.
  app.require_subcommand(1);
  AddTeamCommand(app);
  AddLeaguesCommand(app);
  AddNewCommand(app);
  AddInfoCommand(app);
  AddDumpCommand(app);
  AddMatchCommand(app);
  AddMatchdayCommand(app);
  AddShowCommand(app);
  AddPlayCommand(app);
  AddReplayCommand(app);
  // If parsing or a command callback throws a CLI11 error, such as Fail's RuntimeError, Run
  // returns that error's exit code here.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace tornelio::cli
