// The per-part hashes of a saved game: one for GameState and one per saved
// table, in file order, over exactly the bytes of the saved game, so that a
// changed record shows in its own table only.

#include "files/saved_table_hashes.h"

#include <gtest/gtest.h>

#include "files/saved_game_format.h"
#include "files/saved_game_test_world.h"

namespace tornelio::testing {
namespace {

TEST(SavedTableHashes, ThePartsAreTheSavedGameInFileOrder) {
  std::mt19937 bytes(5);
  World w = MakeTestWorld();
  ScrambleSavedTables(w, bytes);
  const std::vector<TableHash> parts = SavedTableHashes(w);
  std::vector<std::string> names = {std::string(kGameStatePart)};
  ForEachSavedTable(w, [&](std::string_view name, const auto&) { names.emplace_back(name); });
  ASSERT_EQ(parts.size(), names.size());
  for (std::size_t i = 0; i < parts.size(); ++i)
    EXPECT_EQ(parts[i].table, names[i]);
  EXPECT_EQ(SavedGameHash(w), Fnv1a64(SerializeSavedGame(w)));
}

TEST(SavedTableHashes, AChangedRecordShowsInItsTableOnly) {
  World w = MakeTestWorld();
  const std::vector<TableHash> before = SavedTableHashes(w);
  w.coaches[3].divisao += 1;
  const std::vector<TableHash> after = SavedTableHashes(w);
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(before[i].hash != after[i].hash, before[i].table == "coaches") << before[i].table;
}

TEST(SavedTableHashes, HashTextRoundTrip) {
  std::uint64_t hash = 0;
  EXPECT_EQ(HashText(0x339cc0682ea43de5ull), "339cc0682ea43de5");
  EXPECT_EQ(HashText(1), "0000000000000001");
  EXPECT_TRUE(ParseHashText("339cc0682ea43de5", hash));
  EXPECT_EQ(hash, 0x339cc0682ea43de5ull);
  for (const char* bad :
       {"", "339cc0682ea43de", "339cc0682ea43de50", "339cc0682ea43dez", "-39cc0682ea43de5"})
    EXPECT_FALSE(ParseHashText(bad, hash)) << bad;
}

}  // namespace
}  // namespace tornelio::testing
