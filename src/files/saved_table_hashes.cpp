/*
 * Hashes a saved game with 64-bit FNV-1a over the same pieces ForEachSavedPart hands out, as one
 * running hash or one hash per named part. Hashes convert to and from fixed-width hexadecimal
 * text.
 */
#include "files/saved_table_hashes.h"

#include <charconv>

#include "files/saved_game_format.h"

namespace tornelio {

std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash) {
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string HashText(std::uint64_t hash) {
  constexpr int kDigits = 16;
  std::string text(kDigits, '0');
  // Digits fill from the right, four bits at a time, and stop once the hash is zero, so the
  // leading zeros stay: 0x1f gives "000000000000001f".
  for (int i = kDigits - 1; i >= 0 && hash != 0; --i, hash >>= 4)
    text[i] = "0123456789abcdef"[hash & 0xF];
  return text;
}

bool ParseHashText(std::string_view text, std::uint64_t& hash) {
  if (text.size() != 16) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hash, 16);
  return error == std::errc{} && end == text.data() + text.size();
}

std::vector<TableHash> SavedTableHashes(const World& w) {
  std::vector<TableHash> hashes;
  ForEachSavedPart(w, [&hashes](std::string_view name, std::string_view bytes) {
    // A part's consecutive pieces, its count word and then its records, extend one hash. A new
    // name starts a fresh hash at the offset basis.
    if (hashes.empty() || hashes.back().table != name)
      hashes.push_back({std::string(name), Fnv1a64({})});
    hashes.back().hash = Fnv1a64(bytes, hashes.back().hash);
  });
  return hashes;
}

std::uint64_t SavedGameHash(const World& w) {
  std::uint64_t hash = Fnv1a64({});
  ForEachSavedPart(
      w, [&hash](std::string_view, std::string_view bytes) { hash = Fnv1a64(bytes, hash); });
  return hash;
}

}  // namespace tornelio
