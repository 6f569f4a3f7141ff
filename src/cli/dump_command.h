#pragma once
// "tornelio-cli dump FILE TABLE": one table of a saved game as JSON:
// "gamestate", every saved table by its name ("players", "clubs",
// "fixtures", ...) and "calendar", rebuilt as a load rebuilds it.

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace tornelio::cli {

// The table names the command accepts, in file order, "calendar" last.
std::vector<std::string> DumpTableNames();

// A file the game refuses gives its message on standard error and exit 1,
// as does an unknown table name (with the list of names).
void AddDumpCommand(CLI::App& app);

}  // namespace tornelio::cli
