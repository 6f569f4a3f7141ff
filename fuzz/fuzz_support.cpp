/*
 * Provides the helpers the fuzz targets share. KnownWorld is a world whose tables hold known
 * bytes, built once and handed out as copies. Snapshot holds the serialized game plus the raw
 * bytes of six more tables and the random generator. Require aborts on a broken contract. Two
 * snapshots compare equal only when every one of those bytes and the generator match.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "files/saved_game_format.h"
#include "world/saved_tables.h"

namespace tornelio::fuzz {
namespace {

constexpr std::uint64_t kKnownSeed = 20240611;
constexpr std::size_t kRecordsPerTable = 2;

// Gives every byte of the record the next value of a running counter, so
// that any change to it shows.
template <class Record>
void FillKnown(Record& record, std::uint8_t& next) {
  static_assert(std::is_trivially_copyable_v<Record>);
  auto* raw = reinterpret_cast<std::uint8_t*>(&record);
  // next wraps from 255 to 0. A 3-byte record filled with next = 1 gets 1, 2, 3 and leaves next at
  // 4.
  for (std::size_t i = 0; i < sizeof(Record); ++i)
    raw[i] = next++;
}

template <class Table>
void FillKnownTable(Table& table, std::uint8_t& next) {
  // Tables with resize get exactly two records; fixed-size tables have every existing element
  // filled.
  if constexpr (requires { table.resize(0); }) table.resize(kRecordsPerTable);
  for (auto& record : table)
    FillKnown(record, next);
}

template <class Table>
void AppendRaw(std::string& out, const Table& table) {
  using Record = typename Table::value_type;
  static_assert(std::is_trivially_copyable_v<Record>);
  // Copies the records' raw bytes, padding included, which is why they must be trivially copyable.
  out.append(reinterpret_cast<const char*>(table.data()), table.size() * sizeof(Record));
}

World BuildKnownWorld() {
  World w(kKnownSeed);
  std::uint8_t next = 1;
  FillKnown(w.gs, next);
  ForEachSavedTable(w, [&](std::string_view, auto& table) { FillKnownTable(table, next); });
  FillKnownTable(w.calendar, next);
  FillKnownTable(w.matchLineups, next);
  FillKnownTable(w.jogos, next);
  FillKnownTable(w.matchEvents, next);
  FillKnownTable(w.marketList, next);
  FillKnownTable(w.invitationSlots, next);
  return w;
}

}  // namespace

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz contract broken: %s\n", what);
  std::abort();
}

World KnownWorld() {
  // Built on the first call only. Returning by value gives each target its own world to load into.
  static const World known = BuildKnownWorld();
  return known;
}

WorldSnapshot Snapshot(const World& w) {
  WorldSnapshot snapshot{SerializeSavedGame(w), w.rng};
  std::string& out = snapshot.bytes;
  // The raw bytes of the tables BuildKnownWorld fills one by one follow the serialized game.
  AppendRaw(out, w.calendar);
  AppendRaw(out, w.matchLineups);
  AppendRaw(out, w.jogos);
  AppendRaw(out, w.matchEvents);
  AppendRaw(out, w.marketList);
  AppendRaw(out, w.invitationSlots);
  return snapshot;
}

}  // namespace tornelio::fuzz
