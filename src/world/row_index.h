#pragma once
// A lookup index over a history table that only grows between two
// emptyings: key -> first row with that key. It catches up with the rows
// appended since the last lookup and starts over when the table was emptied
// or replaced, so callers never have to tell it about changes.
#include <absl/container/flat_hash_map.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tornelio {

// A key of an id and two small numbers (a season, a club, a competition),
// each of the two kept to 16 bits.
inline std::uint64_t RowKey(int id, int high, int low) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) << 32) |
         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(high)) << 16) |
         static_cast<std::uint16_t>(low);
}

class RowIndex {
 public:
  // The first row of `rows` whose keyOf(row) is `key`; -1 when none.
  template <class Row, class KeyOf>
  int Find(const std::vector<Row>& rows, std::uint64_t key, KeyOf keyOf) {
    if (Stale(rows, keyOf)) Reset();
    int row = Lookup(rows, key, keyOf);
    if (row >= 0 && keyOf(rows[row]) != key) {  // a row was rewritten in place
      Reset();
      row = Lookup(rows, key, keyOf);
    }
    return row;
  }

 private:
  void Reset() {
    first_.clear();
    indexed_ = 0;
  }

  template <class Row, class KeyOf>
  int Lookup(const std::vector<Row>& rows, std::uint64_t key, KeyOf keyOf) {
    for (; indexed_ < rows.size(); ++indexed_)
      first_.emplace(keyOf(rows[indexed_]), static_cast<int>(indexed_));
    if (!rows.empty()) firstKey_ = keyOf(rows.front());
    const auto it = first_.find(key);
    return it == first_.end() ? -1 : it->second;
  }

  template <class Row, class KeyOf>
  bool Stale(const std::vector<Row>& rows, KeyOf keyOf) const {
    if (rows.size() < indexed_) return true;
    return indexed_ > 0 && keyOf(rows.front()) != firstKey_;
  }

  // An open-addressing table: the match day looks rows up for every player
  // of every match, and a node per key made each lookup a chain of misses.
  absl::flat_hash_map<std::uint64_t, int> first_;
  std::size_t indexed_ = 0;
  std::uint64_t firstKey_ = 0;
};

}  // namespace tornelio
