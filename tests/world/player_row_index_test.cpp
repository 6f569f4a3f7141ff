#include "world/player_row_index.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tornelio {
namespace {

struct PlayerSeasonRow {
  int player;
  int season;
};

std::uint64_t PlayerSeasonKey(const PlayerSeasonRow& r) {
  return RowKey(r.player, r.season, 0);
}

int FindPlayerSeason(PlayerRowIndex& index, const std::vector<PlayerSeasonRow>& rows,
                     std::size_t players, int player, int season) {
  return index.Find(rows, players, RowKey(player, season, 0), PlayerSeasonKey);
}

TEST(PlayerRowIndex, FindsTheFirstRowOfAKeyAmongThePlayersRows) {
  PlayerRowIndex index;
  std::vector<PlayerSeasonRow> rows = {{4, 1}, {2, 1}, {4, 2}, {4, 1}, {2, 3}};
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 4, 1), 0);  // the first of two rows
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 4, 2), 2);
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 2, 3), 4);
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 2, 2), -1);
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 7, 1), -1);  // a player with no rows

  rows.push_back({7, 1});  // appended after the last lookup
  rows.push_back({4, 3});
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 7, 1), 5);
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 4, 3), 6);
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 4, 1), 0);

  rows.clear();  // emptied, as at a season's turn
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 4, 1), -1);
  rows = {{3, 1}, {4, 1}};
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 4, 1), 1);

  rows = {{9, 1}, {5, 1}, {3, 1}, {4, 1}};  // replaced by a longer table, as by a load
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 4, 1), 3);
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 3, 1), 2);

  rows[3].season = 2;  // rewritten in place: noticed when its old key is looked up
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 4, 1), -1);
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 4, 2), 3);
}

TEST(PlayerRowIndex, RowsOfPlayersBeyondTheTableAreFoundOnceItGrows) {
  PlayerRowIndex index;
  // A damaged file may hold rows of any id; they must not size the index.
  const std::vector<PlayerSeasonRow> rows = {{-3, 1}, {12, 1}, {2000000000, 1}, {5, 1}};
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 5, 1), 3);
  EXPECT_EQ(FindPlayerSeason(index, rows, 10, 12, 1), -1);
  EXPECT_EQ(FindPlayerSeason(index, rows, 13, 12, 1), 1);  // youth players joined
  EXPECT_EQ(FindPlayerSeason(index, rows, 13, 5, 1), 3);
  EXPECT_EQ(FindPlayerSeason(index, rows, 13, -3, 1), -1);
}

int FirstRowByScan(const std::vector<PlayerSeasonRow>& rows, int player, int season) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].player == player && rows[i].season == season) return static_cast<int>(i);
  return -1;
}

// Random appends (some of players beyond the table), emptyings,
// replacements and growing players tables: every lookup finds the first
// row of its key.
TEST(PlayerRowIndex, FindsTheFirstRowThroughRandomChanges) {
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto draw = [&random](int n) { return static_cast<int>(random() % n); };
    PlayerRowIndex index;
    std::vector<PlayerSeasonRow> rows;
    std::size_t players = 8;
    for (int step = 0; step < 3000; ++step) {
      switch (draw(100)) {
        case 0:
          rows.clear();
          break;
        case 1:
          // A loaded table: its first row differs from any before it.
          rows = {{1000 + step, 0}, {draw(40), draw(3)}, {draw(40), draw(3)}};
          break;
        case 2:
          players += 4;
          break;
        default:
          rows.push_back({draw(static_cast<int>(players) + 4), draw(3)});
      }
      const int player = draw(static_cast<int>(players));
      const int season = draw(3);
      ASSERT_EQ(FindPlayerSeason(index, rows, players, player, season),
                FirstRowByScan(rows, player, season))
          << "step " << step;
    }
  }
}

}  // namespace
}  // namespace tornelio
