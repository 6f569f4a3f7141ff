/*
 * Turns two compact text patterns, one per league format, into vectors of weekday-and-kind slots
 * and keeps them for the program's life. Each token is a weekday code and a kind code joined by a
 * dash. Parse splits the text on single spaces and maps both halves through two small tables, and
 * it throws on any code it does not know. SeasonPattern picks the parsed vector by format and
 * returns an empty one for any other format.
 */
#include "world/season_pattern.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "world/competition_shape.h"

namespace tornelio {
namespace {

// Weekday-slot pairs: Su, Tu, We, Th; F friendly, L league, C cup, S state,
// K1 and K2 the continental cups, W club world championship, R super cup,
// N national-team tournament, E the restore day before it, NF a tournament
// day in a World Cup year and a friendly otherwise.
constexpr std::string_view kTwentyClubPattern =
    "Su-F Su-F Su-S We-S Su-S We-S Su-S We-S Su-S We-K1 Su-S We-K1 Su-S We-K1 Su-S We-K1 Su-S Su-S "
    "We-K1 Su-L We-F Su-L We-K1 Su-L We-C Su-L We-K1 Su-L We-C Th-F Su-L We-K1 Su-L We-C Su-L "
    "We-K1 Th-K2 Su-L We-K1 Th-K2 Su-L We-C Su-L We-K1 Th-K2 Su-L We-C Su-L We-K1 Th-K2 Su-L We-C "
    "Th-E Su-N We-N Su-N We-N Su-N We-N Su-NF Su-L We-K1 Th-K2 Su-L We-C Su-L We-K1 Th-K2 Su-L "
    "We-C Su-L We-K2 Th-F Su-L We-C Su-L We-K2 Th-F Su-L We-C Su-L We-K2 Th-F Su-L We-K2 Th-F Su-L "
    "Tu-R Th-L Su-L We-K2 Th-F Su-L We-K2 Su-L We-L Th-K2 Su-L Tu-R Th-L Su-L We-L Th-K2 Su-L We-L "
    "Su-L We-F Su-L We-W Th-W Su-W";

// Parsed by the same rules as the twenty-club pattern; token order is the placing order of the
// slots.
constexpr std::string_view kTenClubPattern =
    "Su-F Su-F Su-F Su-S We-S Su-S We-S Su-S We-S Su-S We-K1 Su-S We-K1 Su-S We-K1 Su-S We-K1 Su-S "
    "Su-S We-K1 Su-F We-F Su-F We-K1 Su-F We-C Su-L We-K1 Su-L We-C Su-F We-K1 Su-L We-C Su-F "
    "We-K1 Th-K2 Su-F We-K1 Th-K2 Su-L We-C Su-F We-K1 Th-K2 Su-F We-C Su-L We-K1 Th-K2 Su-F We-C "
    "Th-E Su-N We-N Su-N We-N Su-N We-N Su-NF Su-F We-K1 Th-K2 Su-L We-C Su-F We-K1 Th-K2 Su-F "
    "We-C Su-L We-K2 Th-F Su-L We-C Su-F We-K2 Th-F Su-L We-C Su-F We-K2 Th-F Su-L We-K2 Th-F Su-L "
    "Su-L We-K2 Th-F Su-L We-K2 Su-L Th-K2 Su-F We-R Su-L Th-K2 Su-L We-R Su-L We-F Su-L We-W Th-W "
    "Su-W";

// Weekday numbers follow the header's scale of 1 = Sunday, so Tu is 3, We 4 and Th 5.
constexpr std::pair<std::string_view, int> kWeekdays[] = {
    {"Su", 1}, {"Tu", 3}, {"We", 4}, {"Th", 5}};

// Codes are compared as whole strings, so "NF" matches only its own entry and never "N"; the order
// of entries does not affect the result.
constexpr std::pair<std::string_view, SlotKind> kKinds[] = {
    {"F", SlotKind::F},   {"L", SlotKind::L}, {"C", SlotKind::C},   {"S", SlotKind::S},
    {"K1", SlotKind::K1}, {"W", SlotKind::W}, {"K2", SlotKind::K2}, {"R", SlotKind::R},
    {"N", SlotKind::N},   {"E", SlotKind::E}, {"NF", SlotKind::NF}};

// A linear search over at most eleven entries. An unknown code throws std::logic_error, so a bad
// token in either constant pattern surfaces on the first call.
template <typename T, std::size_t N>
T Lookup(const std::pair<std::string_view, T> (&table)[N], std::string_view name) {
  for (const auto& [text, value] : table) {
    if (text == name) return value;
  }
  throw std::logic_error("unknown season pattern token " + std::string(name));
}

std::vector<PatternSlot> Parse(std::string_view text) {
  std::vector<PatternSlot> slots;
  while (!text.empty()) {
    // On the last token find returns npos, so the min clamps end to the text size and the whole
    // remainder becomes the token.
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view token = text.substr(0, end);
    const std::size_t dash = token.find('-');
    slots.push_back(
        {Lookup(kWeekdays, token.substr(0, dash)), Lookup(kKinds, token.substr(dash + 1))});
    // Drops the token and the space after it. For example, with "Su-F We-S" the first end is 4 and
    // 5 characters are removed, leaving "We-S". Then end is clamped to 4, min(5, 4) removes 4
    // characters, and the empty text ends the loop.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return slots;
}

}  // namespace

// The function-local statics are initialized once, with thread-safe initialization. Both lines are
// reached on the first call whatever the format, so both patterns are parsed then, and a bad token
// in either one throws on that call.
const std::vector<PatternSlot>& SeasonPattern(int formato) {
  static const std::vector<PatternSlot> twenty = Parse(kTwentyClubPattern);
  static const std::vector<PatternSlot> ten = Parse(kTenClubPattern);
  static const std::vector<PatternSlot> none;
  if (formato == kTwentyClubFormat) return twenty;
  if (formato == kTenClubFormat) return ten;
  return none;
}

}  // namespace tornelio
