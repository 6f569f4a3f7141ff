#pragma once
// A lookup index over a history table whose rows belong to players, keyed
// by RowKey with the player's index as its id: key -> first row with that
// key. Each player's keys are chained together from his newest, so a lookup
// reads a slot of the player and a row or two instead of probing a hash
// table of every row. Like RowIndex it catches up with appended rows and
// starts over when the table was emptied, replaced or rewritten in place.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/row_index.h"

namespace tornelio {

class PlayerRowIndex {
 public:
  // The first row of `rows` whose keyOf(row) is `key`; -1 when none. Only
  // ids of the players table (0 to playerCount - 1) are looked up; rows of
  // other ids are never found.
  template <class Row, class KeyOf>
  int Find(const std::vector<Row>& rows, std::size_t playerCount, std::uint64_t key, KeyOf keyOf) {
    if (Stale(rows, keyOf)) {
      Reset(playerCount);
    } else {
      GrowTo(playerCount);
    }
    int row = Lookup(rows, key, keyOf);
    if (row >= 0 && keyOf(rows[row]) != key) {  // a row was rewritten in place
      Reset(playerCount);
      row = Lookup(rows, key, keyOf);
    }
    return row;
  }

 private:
  // A key's first row, and the entry of the same player's previous key.
  struct Entry {
    std::uint64_t key;
    std::int32_t row;       // -1 in the slot of a player with no rows
    std::int32_t previous;  // in entries_, -1 none
  };
  static constexpr Entry kNoEntry{0, -1, -1};

  static std::int64_t PlayerOf(std::uint64_t key) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32));
  }

  bool Indexable(std::int64_t player) const {
    return player >= 0 && static_cast<std::size_t>(player) < newest_.size();
  }

  void Reset(std::size_t playerCount) {
    newest_.assign(playerCount, kNoEntry);
    entries_.clear();
    indexed_ = 0;
    skipped_ = false;
  }

  // The row of `key`'s entry; -1 when the key has none.
  int Walk(std::uint64_t key) const {
    const std::int64_t player = PlayerOf(key);
    if (!Indexable(player)) return -1;
    const Entry* e = &newest_[player];
    if (e->row < 0) return -1;
    while (e->key != key) {
      if (e->previous < 0) return -1;
      e = &entries_[e->previous];
    }
    return e->row;
  }

  // Rows of a key already chained are later rows of it and stay out.
  void Add(std::uint64_t key, int row) {
    const std::int64_t player = PlayerOf(key);
    if (!Indexable(player)) {
      skipped_ = true;
      return;
    }
    if (Walk(key) >= 0) return;
    Entry& slot = newest_[player];
    std::int32_t previous = -1;
    if (slot.row >= 0) {
      entries_.push_back(slot);
      previous = static_cast<std::int32_t>(entries_.size() - 1);
    }
    slot = {key, row, previous};
  }

  template <class Row, class KeyOf>
  int Lookup(const std::vector<Row>& rows, std::uint64_t key, KeyOf keyOf) {
    for (; indexed_ < rows.size(); ++indexed_)
      Add(keyOf(rows[indexed_]), static_cast<int>(indexed_));
    if (!rows.empty()) firstKey_ = keyOf(rows.front());
    return Walk(key);
  }

  template <class Row, class KeyOf>
  bool Stale(const std::vector<Row>& rows, KeyOf keyOf) const {
    if (rows.size() < indexed_) return true;
    return indexed_ > 0 && keyOf(rows.front()) != firstKey_;
  }

  // A grown players table starts over when rows of ids beyond the old one
  // were left out; otherwise its new players simply have no rows yet.
  void GrowTo(std::size_t playerCount) {
    if (playerCount <= newest_.size()) return;
    if (skipped_) {
      Reset(playerCount);
    } else {
      newest_.resize(playerCount, kNoEntry);
    }
  }

  // Per player his newest key's entry, kept in place so that the common
  // lookup (the row of the current season or competition) reads no other.
  std::vector<Entry> newest_;
  std::vector<Entry> entries_;  // the older keys
  std::size_t indexed_ = 0;
  std::uint64_t firstKey_ = 0;
  bool skipped_ = false;
};

}  // namespace tornelio
