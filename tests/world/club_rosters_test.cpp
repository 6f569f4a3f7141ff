#include "world/club_rosters.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/world.h"

namespace tornelio {
namespace {

using Roster = std::vector<int>;

int AddPlayer(World& w, int club) {
  Player p{};
  p.clube = club;
  w.players.push_back(p);
  return static_cast<int>(w.players.size()) - 1;
}

World SmallWorld() {
  World w(1);
  w.players.emplace_back();  // the placeholder
  w.players[0].clube = -1;
  w.clubs.resize(3);
  for (int club : {0, 1, 0, 2, 1, -1})
    AddPlayer(w, club);
  return w;
}

TEST(ClubRosters, ListsEachClubInIndexOrder) {
  World w = SmallWorld();
  EXPECT_EQ(w.rosters.Of(w.players, 0), (Roster{1, 3}));
  EXPECT_EQ(w.rosters.Of(w.players, 1), (Roster{2, 5}));
  EXPECT_EQ(w.rosters.Of(w.players, 2), (Roster{4}));
  EXPECT_TRUE(w.rosters.Of(w.players, -1).empty());
  EXPECT_TRUE(w.rosters.Of(w.players, 7).empty());  // a club nobody plays for
}

// The rosters must follow every move so that a squad read later is the
// same as a pass over all players would give.
TEST(ClubRosters, FollowMovesAndAppendedPlayers) {
  World w = SmallWorld();
  w.rosters.Of(w.players, 0);  // indexed before the moves

  SetPlayerClub(w, 5, 0);   // joins after the others
  SetPlayerClub(w, 1, 2);   // leaves the front of one roster for the front of another
  SetPlayerClub(w, 2, -1);  // leaves every roster
  SetPlayerClub(w, 6, 1);   // a player without a club signs
  const int youth = AddPlayer(w, 0);
  SetPlayerClub(w, youth, 1);  // appended and moved before any lookup

  EXPECT_EQ(w.rosters.Of(w.players, 0), (Roster{3, 5}));
  EXPECT_EQ(w.rosters.Of(w.players, 1), (Roster{6, youth}));
  EXPECT_EQ(w.rosters.Of(w.players, 2), (Roster{1, 4}));
  EXPECT_EQ(w.players[youth].clube, 1);

  SetPlayerClub(w, 3, 0);  // staying put changes nothing
  EXPECT_EQ(w.rosters.Of(w.players, 0), (Roster{3, 5}));
}

TEST(ClubRosters, StartOverWhenThePlayersTableShrinks) {
  World w = SmallWorld();
  w.rosters.Of(w.players, 0);
  w.players.resize(3);  // a smaller table, as after emptying a world
  w.players[2].clube = 0;
  EXPECT_EQ(w.rosters.Of(w.players, 0), (Roster{1, 2}));
  EXPECT_TRUE(w.rosters.Of(w.players, 2).empty());
}

TEST(ClubRosters, AllHasOneListPerClub) {
  World w = SmallWorld();
  const auto& all = w.rosters.All(w.players, 5);
  ASSERT_GE(all.size(), 5u);
  EXPECT_EQ(all[0], (Roster{1, 3}));
  EXPECT_TRUE(all[4].empty());
}

}  // namespace
}  // namespace tornelio
