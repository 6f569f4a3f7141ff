#pragma once
// `tornelio-cli play`: plays a saved game forward with the automatic coach
// and saves it.

namespace CLI {
class App;
}

namespace tornelio::cli {

void AddPlayCommand(CLI::App& app);

}  // namespace tornelio::cli
