// Squad counts, wage bills and the market list, recomputed from Players.

#include "world/squad.h"

#include <gtest/gtest.h>

#include "world/market_list.h"
#include "world/player_tables.h"

namespace tornelio {
namespace {

class SquadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.players.resize(1);
    w.players[0].clube = -1;
    w.clubs.resize(3);  // two league clubs and a national team
    w.gs.numclubesliga = 2;
    w.clubAccounts.resize(2);
  }
  int Add(int club, int position, Money wage = 0) {
    Player p{};
    p.clube = club;
    p.posicao = position;
    p.salario = wage;
    w.players.push_back(p);
    return static_cast<int>(w.players.size()) - 1;
  }
  World w{1};
};

TEST_F(SquadTest, RecountCountsPositionsAndAvailablePlayers) {
  Add(0, kGoleiro);
  Add(0, kAtacante);
  const int injured = Add(0, kAtacante);
  const int suspended = Add(0, kMeioCampo);
  Add(1, kAtacante);
  w.calendar[4].date = MakeDate(2011, 3, 6);
  w.calendar[4].eventCode = 1;
  w.gs.currentDay = 5;
  w.players[injured].voltacontusao = MakeDate(2011, 3, 7);
  w.players[suspended].suspensao[1] = 2;

  RecountSquad(w, 0);
  const Club& c = w.clubs[0];
  EXPECT_EQ(c.numjogadores, 4);
  EXPECT_EQ(c.porposicao[kGoleiro], 1);
  EXPECT_EQ(c.porposicao[kAtacante], 2);
  EXPECT_EQ(c.porposicao[kZagueiro], 0);
  EXPECT_EQ(c.disponiveis, 2);

  // No calendar day yet: friendlies at the calendar's epoch. The league
  // suspension no longer counts; an injury with a return date does.
  w.gs.currentDay = 0;
  RecountSquad(w, 0);
  EXPECT_EQ(w.clubs[0].disponiveis, 3);
}

TEST_F(SquadTest, WageBillRoundsEachWage) {
  Add(0, kGoleiro, 15'000);  // 1.5 units rounds to 2
  Add(0, kLateral, 25'000);  // 2.5 units rounds to 2
  Add(0, kLateral, UnitsToMoney(1'000));
  Add(1, kLateral, UnitsToMoney(7));
  RecomputeWageBill(w, 0);
  EXPECT_EQ(w.clubAccounts[0].wagebill, 1'004);
  EXPECT_EQ(SquadsByClub(w)[1], std::vector<int>{4});
}

TEST_F(SquadTest, NationalTeamsHaveNoWageBillToWrite) {
  Add(2, kGoleiro, UnitsToMoney(500));
  RecomputeWageBill(w, 2);  // the accounts stop at the league and extra clubs
  EXPECT_EQ(w.clubAccounts.size(), 2u);
  EXPECT_EQ(w.clubAccounts[0].wagebill, 0);
  EXPECT_EQ(w.clubAccounts[1].wagebill, 0);
}

TEST_F(SquadTest, MarketListHoldsTheListedPlayersOfLeagueAndExtraClubs) {
  const int a = Add(1, kGoleiro);
  Add(0, kGoleiro);
  const int b = Add(0, kLateral);
  const int national = Add(2, kLateral);
  w.players[a].avenda = w.players[b].avenda = w.players[national].avenda = 1;
  w.marketList.push_back({99, 0, 1});
  RebuildMarketList(w);
  ASSERT_EQ(w.marketList.size(), 2u);
  EXPECT_EQ(w.marketList[0].player, a);
  EXPECT_EQ(w.marketList[0].club, 1);
  EXPECT_EQ(w.marketList[0].listed, 1);
  EXPECT_EQ(w.marketList[1].player, b);
}

}  // namespace
}  // namespace tornelio
