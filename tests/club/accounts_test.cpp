// The clubs' accounts at the start of a game.

#include "club/accounts.h"

#include <gtest/gtest.h>

#include "world/squad.h"

namespace tornelio {
namespace {

TEST(ClubAccounts, OneZeroAccountPerClubWithItsWageBill) {
  World w{1};
  w.gs.numclubesliga = 2;
  w.gs.numclubesextra = 1;
  w.clubs.resize(4);  // the last is a national team: no account
  w.players.resize(4);
  w.players[0].clube = -1;
  w.players[1] = Player{};
  w.players[1].clube = 2;
  w.players[1].salario = UnitsToMoney(300);
  w.players[2].clube = 2;
  w.players[2].salario = UnitsToMoney(200);
  w.players[3].clube = 3;
  w.players[3].salario = UnitsToMoney(900);
  CreateClubAccounts(w);
  ASSERT_EQ(w.clubAccounts.size(), 3u);
  InitialiseWageBills(w, SquadsByClub(w));
  EXPECT_EQ(w.clubAccounts[0].wagebill, 0);
  EXPECT_EQ(w.clubAccounts[2].wagebill, 500);
  EXPECT_EQ(w.clubAccounts[2].bankloan, 0);
}

}  // namespace
}  // namespace tornelio
