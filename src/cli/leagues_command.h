#pragma once
// "tornelio-cli leagues --data DIR": the countries the game offers as
// leagues (more than 21 valid club files), with their club counts.

namespace CLI {
class App;
}

namespace tornelio::cli {

void AddLeaguesCommand(CLI::App& app);

}  // namespace tornelio::cli
