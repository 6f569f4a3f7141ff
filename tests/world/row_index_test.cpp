#include "world/row_index.h"

#include <gtest/gtest.h>

#include <vector>

namespace tornelio {
namespace {

struct Row {
  int key;
  int value;
};

std::uint64_t KeyOf(const Row& r) {
  return static_cast<std::uint64_t>(r.key);
}

TEST(RowIndex, FindsTheFirstRowAndFollowsTheTableThroughItsChanges) {
  RowIndex index;
  std::vector<Row> rows = {{7, 0}, {3, 1}, {7, 2}};
  EXPECT_EQ(index.Find(rows, 7, KeyOf), 0);  // the first of two rows
  EXPECT_EQ(index.Find(rows, 5, KeyOf), -1);

  rows.push_back({5, 3});  // appended after the last lookup
  EXPECT_EQ(index.Find(rows, 5, KeyOf), 3);

  rows.clear();  // emptied, as at a season's turn
  EXPECT_EQ(index.Find(rows, 7, KeyOf), -1);
  rows = {{1, 0}, {7, 1}};
  EXPECT_EQ(index.Find(rows, 7, KeyOf), 1);

  rows = {{9, 0}, {4, 1}, {1, 2}, {7, 3}};  // replaced by a longer table, as by a load
  EXPECT_EQ(index.Find(rows, 7, KeyOf), 3);
  EXPECT_EQ(index.Find(rows, 1, KeyOf), 2);

  rows[3].key = 8;  // rewritten in place: noticed when its old key is looked up
  EXPECT_EQ(index.Find(rows, 7, KeyOf), -1);
  EXPECT_EQ(index.Find(rows, 8, KeyOf), 3);
}

}  // namespace
}  // namespace tornelio
