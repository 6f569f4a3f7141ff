#pragma once
// Hashes of a saved game part by part (GameState and each saved table), so
// that two games that part can be told apart by the first table that
// differs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"

namespace tornelio {

// 64-bit FNV-1a.
std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull);

// Sixteen lower-case hexadecimal digits, and back (false for any other
// text).
std::string HashText(std::uint64_t hash);
bool ParseHashText(std::string_view text, std::uint64_t& hash);

struct TableHash {
  std::string table;  // "gamestate" or a saved table's name
  std::uint64_t hash;
};

// One hash per part of SerializeSavedGame, in file order.
std::vector<TableHash> SavedTableHashes(const World& w);

// The hash of the whole saved game, as Fnv1a64(SerializeSavedGame(w)).
std::uint64_t SavedGameHash(const World& w);

}  // namespace tornelio
