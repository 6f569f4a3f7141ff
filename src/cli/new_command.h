#pragma once
// "tornelio-cli new": builds the world of a new game from a data folder
// and saves it, as the game-mode, club-choice and loading screens would.

namespace CLI {
class App;
}

namespace tornelio::cli {

// Prints the saved game's summary and table sizes as JSON. Bad options,
// unknown countries, an ambiguous or taken club and a file that cannot be
// written give a message on standard error and exit 1.
void AddNewCommand(CLI::App& app);

}  // namespace tornelio::cli
