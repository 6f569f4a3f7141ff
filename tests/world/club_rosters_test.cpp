#include "world/club_rosters.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/player_resets.h"
#include "world/player_rules.h"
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

TEST(ClubRosters, WithClubFollowsPlayersWhoLeaveSignOrAreAppended) {
  World w = SmallWorld();
  EXPECT_EQ(w.rosters.WithClub(w.players), (Roster{1, 2, 3, 4, 5}));
  SetPlayerClub(w, 2, -1);
  SetPlayerClub(w, 6, 0);
  SetPlayerClub(w, 3, 1);  // a move between clubs keeps him in the list
  const int youth = AddPlayer(w, 2);
  EXPECT_EQ(w.rosters.WithClub(w.players), (Roster{1, 3, 4, 5, 6, youth}));
}

// What the resets leave must be what a pass over every player leaves, while
// players leave and rejoin clubs between them: a player without a club is
// skipped only once nothing the reset sets can differ.
void ResetEveryPlayer(World& w, PlayerReset reset) {
  for (std::size_t i = 0; i < w.players.size(); ++i) {
    Player& p = w.players[i];
    if (reset == PlayerReset::kEnergy) p.energia = kFullEnergy;
    if (reset == PlayerReset::kMatchFlags) p.jogou = p.emcampo = 0;
    if (reset == PlayerReset::kLineupBounds && i > 0) {
      p.forca = std::clamp(p.forca, 1, 100);
      p.idade = std::clamp(p.idade, 16, 70);
      p.recemchegado = 0;
    }
  }
}

void ApplyReset(World& w, PlayerReset reset) {
  if (reset == PlayerReset::kEnergy) RestoreEveryonesEnergy(w);
  if (reset == PlayerReset::kMatchFlags) ClearMatchFlags(w);
  if (reset == PlayerReset::kLineupBounds) KeepPlayersInBounds(w);
}

// A match day's leftovers on the players with a club (and on the
// placeholder, which the energy and flag resets have always covered); a
// player who then leaves keeps them.
void Dirty(World& w) {
  for (std::size_t i = 0; i < w.players.size(); ++i) {
    Player& p = w.players[i];
    if (i > 0 && p.clube < 0) continue;
    p.energia = 40;
    p.jogou = p.emcampo = p.recemchegado = 1;
    p.forca = 120;
    p.idade = 80;
  }
}

struct ResetStep {
  int player;  // 0: no move
  int club;
  PlayerReset reset;
  bool dirty;  // match-day leftovers on everyone before the step
};

TEST(ClubRosters, ResetsLeaveWhatAPassOverEveryPlayerLeaves) {
  using enum PlayerReset;
  const ResetStep steps[] = {
      {0, 0, kEnergy, true},        {2, -1, kMatchFlags, false}, {0, 0, kEnergy, true},
      {0, 0, kLineupBounds, false}, {0, 0, kMatchFlags, false},  {2, 1, kEnergy, true},
      {2, -1, kLineupBounds, true}, {4, -1, kEnergy, false},     {0, 0, kMatchFlags, true},
      {6, 2, kLineupBounds, false}, {0, 0, kEnergy, false},      {0, 0, kMatchFlags, false},
  };
  World fast = SmallWorld();
  World every = SmallWorld();
  for (const ResetStep& step : steps) {
    for (World* w : {&fast, &every}) {
      if (step.dirty) Dirty(*w);
      if (step.player > 0) SetPlayerClub(*w, step.player, step.club);
    }
    ApplyReset(fast, step.reset);
    ResetEveryPlayer(every, step.reset);
    for (std::size_t i = 0; i < fast.players.size(); ++i) {
      SCOPED_TRACE(i);
      const Player& a = fast.players[i];
      const Player& b = every.players[i];
      EXPECT_EQ(a.energia, b.energia);
      EXPECT_EQ(a.jogou, b.jogou);
      EXPECT_EQ(a.emcampo, b.emcampo);
      EXPECT_EQ(a.recemchegado, b.recemchegado);
      EXPECT_EQ(a.forca, b.forca);
      EXPECT_EQ(a.idade, b.idade);
    }
  }
}

}  // namespace
}  // namespace tornelio
