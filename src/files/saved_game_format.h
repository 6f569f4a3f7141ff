#pragma once
// The byte layout of a saved game: an int32 marker (1), GameState, then
// every saved table as an int32 count word followed by its records.

#include <functional>
#include <string>
#include <string_view>

#include "world/world.h"

namespace tornelio {

inline constexpr int32 kSaveMarker = 1;
inline constexpr int kMinSavedClubs = 20;
inline constexpr int kMinSavedPlayers = 200;

// The whole file of the world, as written to disk.
std::string SerializeSavedGame(const World& w);

// The same bytes part by part, in file order: "gamestate" (the marker and
// GameState), then each saved table by its name (count word and records).
// A part comes as one or more consecutive pieces with the same name; the
// pieces point into the world itself, so nothing is copied.
inline constexpr std::string_view kGameStatePart = "gamestate";
using SavedPartVisitor = std::function<void(std::string_view name, std::string_view bytes)>;
void ForEachSavedPart(const World& w, const SavedPartVisitor& visit);

// Reads a whole file into `out` (a fresh world). False when the file is
// truncated, has bytes after its last table, or fails a check of
// CheckSavedWorld; `out` is then left partly filled and must be discarded.
bool ParseSavedGame(std::string_view bytes, World& out);

// Reads only the marker and GameState; false when the file is too short.
bool ParseSavedGameState(std::string_view bytes, GameState& out);

}  // namespace tornelio
