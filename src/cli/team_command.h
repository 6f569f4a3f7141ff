#pragma once
// "tornelio-cli team FILE": prints a club file (".t11") or a national-team
// file (".s11") as JSON.

namespace CLI {
class App;
}

namespace tornelio::cli {

// Registers the command. It writes the JSON to standard output; a file that
// is missing, too short, of another version or of an unknown kind gives a
// message on standard error and exit code 1.
void AddTeamCommand(CLI::App& app);

}  // namespace tornelio::cli
