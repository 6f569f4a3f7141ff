// What the coach may do with the selected player: the buttons under the
// grid and the grid's popup menu.

#include "screens/main_screen/player_actions.h"

#include <gtest/gtest.h>

#include "main_screen_world.h"
#include "screens/main_screen/main_screen_model.h"

namespace tornelio::screens {
namespace {

using testing::AddPlayer;
using testing::kHuman;
using testing::MainScreenWorld;

const SquadMenuEntry& Entry(const SquadMenu& menu, SquadAction action) {
  return menu[static_cast<std::size_t>(action)];
}

TEST(PlayerActions, NothingWithoutASelectedPlayer) {
  World w = MainScreenWorld();
  AddPlayer(w);
  const PlayerButtons b = PlayerButtonsOf(w, kHuman, 0);
  EXPECT_FALSE(b.sell || b.contract || b.retire || b.removeFromSaleShown);
  for (const SquadMenuEntry& e : SquadMenuOf(w, kHuman, 0))
    EXPECT_FALSE(e.enabled) << e.text;
}

TEST(PlayerActions, ContractAndRetirementByLoanAndAge) {
  struct Case {
    int age;
    int emprestimo;
    bool contract, retire;
  };
  const Case cases[] = {
      {31, 0, true, false},
      {32, 0, true, true},
      {32, 2, false, false},
      {25, 1, true, false},
  };
  for (const Case& c : cases) {
    World w = MainScreenWorld();
    const int p = AddPlayer(w);
    w.players[p].idade = c.age;
    w.players[p].emprestimo = c.emprestimo;
    const PlayerButtons b = PlayerButtonsOf(w, kHuman, p);
    EXPECT_EQ(b.contract, c.contract) << c.age << "/" << c.emprestimo;
    EXPECT_EQ(b.retire, c.retire) << c.age << "/" << c.emprestimo;
    const SquadMenu menu = SquadMenuOf(w, kHuman, p);
    EXPECT_EQ(Entry(menu, SquadAction::kProposeContract).enabled, c.contract);
    EXPECT_EQ(Entry(menu, SquadAction::kRetire).enabled, c.retire);
  }
}

TEST(PlayerActions, LoanEntriesShowByTheLoanState) {
  struct Case {
    int emprestimo;
    bool cancel, buy, offer, withdraw;  // shown
  };
  const Case cases[] = {
      {0, false, false, true, false},
      {1, false, false, false, true},
      {2, true, true, false, false},
  };
  for (const Case& c : cases) {
    World w = MainScreenWorld();
    const int p = AddPlayer(w);
    w.players[p].emprestimo = c.emprestimo;
    const SquadMenu menu = SquadMenuOf(w, kHuman, p);
    EXPECT_EQ(Entry(menu, SquadAction::kCancelLoan).shown, c.cancel) << c.emprestimo;
    EXPECT_EQ(Entry(menu, SquadAction::kBuyLoaned).shown, c.buy) << c.emprestimo;
    EXPECT_EQ(Entry(menu, SquadAction::kOfferForLoan).shown, c.offer) << c.emprestimo;
    EXPECT_EQ(Entry(menu, SquadAction::kWithdrawLoanOffer).shown, c.withdraw) << c.emprestimo;
  }
}

TEST(PlayerActions, LoanChoiceAndSaleListThroughTheModel) {
  World w = MainScreenWorld();
  const int p = AddPlayer(w);
  w.players[p].avenda = 1;
  w.players[p].preco = UnitsToMoney(999);
  MainScreenModel model(w, DetachedRunner(w));
  model.LoadTurn(kHuman);
  model.Select(p);
  EXPECT_TRUE(model.Buttons().removeFromSaleShown);
  EXPECT_EQ(model.Rows().front().value, "999");
  model.RemoveSelectedFromSale();
  EXPECT_EQ(w.players[p].avenda, 0);
  EXPECT_EQ(model.Rows().front().value, "50 k");
  EXPECT_FALSE(model.Buttons().removeFromSaleShown);

  model.SetSelectedOfferedForLoan(true);
  EXPECT_EQ(w.players[p].emprestimo, 1);
  EXPECT_EQ(model.Rows().front().nameColour, (Rgb{0, 0, 128}));
  model.SetSelectedOfferedForLoan(false);
  EXPECT_EQ(w.players[p].emprestimo, 0);
}

TEST(MainScreenModel, ClubColoursChangeOnlyWhenDifferent) {
  World w = MainScreenWorld();
  w.clubs[kHuman].corfundo = 0x0000FF;
  w.clubs[kHuman].cortexto = 0xFFFFFF;
  MainScreenModel model(w, DetachedRunner(w));
  model.LoadTurn(kHuman);
  EXPECT_FALSE(model.SetColours({255, 0, 0}, {255, 255, 255}));
  EXPECT_TRUE(model.SetColours({0, 0, 255}, {255, 255, 255}));
  EXPECT_EQ(w.clubs[kHuman].corfundo, 0xFF0000);
  EXPECT_EQ(model.Header().colours.background, (Rgb{0, 0, 255}));
}

}  // namespace
}  // namespace tornelio::screens
