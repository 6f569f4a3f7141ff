#pragma once
// `tornelio-cli matchday`: plays the current day of a saved game without
// screens and prints its results.

namespace CLI {
class App;
}

namespace tornelio::cli {

void AddMatchdayCommand(CLI::App& app);

}  // namespace tornelio::cli
