#pragma once
// "tornelio-cli info FILE": the load screen's summary of a saved game.

namespace CLI {
class App;
}

namespace tornelio::cli {

// Prints the summary as JSON. A file that cannot be read, is too short for
// its GameState or has another version gives the game's message on standard
// error and exit 1.
void AddInfoCommand(CLI::App& app);

}  // namespace tornelio::cli
