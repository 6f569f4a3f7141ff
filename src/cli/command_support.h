#pragma once
// What the game commands share: refusing bad input, printing JSON, reading
// country arguments and describing a saved game.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cli/record_json.h"
#include "files/saved_game_summary.h"

namespace CLI {
class App;
}

namespace tornelio::cli {

// The option "--threads N" of the commands that play days: how many threads
// play a group's matches (0, the default: one per core). It changes only the
// time a day takes, never the game.
void AddThreadsOption(CLI::App& command);

// Writes the message to standard error and ends the command with exit 1.
[[noreturn]] void Fail(const std::string& message);

// Fails unless `dataDir` holds the folder "teams".
void RequireTeamsFolder(const std::filesystem::path& dataDir);

// The text with ASCII letters in lower case, for matching names.
std::string Lower(std::string_view text);

// Writes the JSON to standard output, indented.
void PrintJson(const Json& json);

// A country given by its code ("29") or its name ("Brasil", any letter
// case); nullopt when it names no country.
std::optional<int> ParseCountry(std::string_view text);

// The load screen's summary with the GameState fields it comes from.
Json SummaryJson(const SaveSummary& summary);

}  // namespace tornelio::cli
