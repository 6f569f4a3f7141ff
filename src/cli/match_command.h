#pragma once
// "tornelio-cli match FILE --home CLUB --away CLUB [--count N] [--seed N]
// [--events]": plays test matches between two clubs of a saved game in
// background mode and prints their outcomes as JSON.

#include <cstdint>
#include <optional>
#include <string>

#include "cli/record_json.h"
#include "world/world.h"

namespace CLI {
class App;
}

namespace tornelio::cli {

// The club named by its index or its short name (any letter case); the
// error message when it names none or several.
struct ClubLookup {
  int club = -1;
  std::string error;
};
ClubLookup FindClubByName(const World& w, const std::string& text);

// Plays `count` matches between the clubs, each from the world as loaded,
// and returns the outcomes; `withEvents` adds the first match's events.
Json PlayTestMatches(World& w, int home, int away, int count, bool withEvents);

void AddMatchCommand(CLI::App& app);

}  // namespace tornelio::cli
