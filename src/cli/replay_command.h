#pragma once
// `tornelio-cli replay`: plays a recording back from its saved game and
// says whether the world matches at every recorded day and at the end.

namespace CLI {
class App;
}

namespace tornelio::cli {

void AddReplayCommand(CLI::App& app);

}  // namespace tornelio::cli
