#pragma once
// `tornelio-cli show`: prints one table of a saved game (a division's
// standings, a club's fixtures or squad, the champions, the top scorers, the
// transfer history) as aligned text or as JSON.

namespace CLI {
class App;
}

namespace tornelio::cli {

void AddShowCommand(CLI::App& app);

}  // namespace tornelio::cli
