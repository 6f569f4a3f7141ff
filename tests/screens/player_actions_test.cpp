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

// The menu is indexed by the action's enum value, so its entries must follow the enum's order.
const SquadMenuEntry& Entry(const SquadMenu& menu, SquadAction action) {
  return menu[static_cast<std::size_t>(action)];
}

TEST(PlayerActions, NothingWithoutASelectedPlayer) {
  World w = MainScreenWorld();
  AddPlayer(w);
  // Player 0 means no selection: every button is off and every menu entry is disabled.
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
  // Retirement needs age 32 or more. Emprestimo 2 turns off both contract and retirement, while 1
  // leaves the contract on.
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
  // Emprestimo 0 shows only the loan offer, 1 only its withdrawal, and 2 the cancel and buy
  // entries.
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
  // The first row shows the sale price 999 while the player is for sale; once he is withdrawn it
  // shows "50 k" instead.
  EXPECT_EQ(model.Rows().front().value, "999");
  model.RemoveSelectedFromSale();
  // The model writes straight into the world, so avenda is cleared there.
  EXPECT_EQ(w.players[p].avenda, 0);
  EXPECT_EQ(model.Rows().front().value, "50 k");
  EXPECT_FALSE(model.Buttons().removeFromSaleShown);

  model.SetSelectedOfferedForLoan(true);
  EXPECT_EQ(w.players[p].emprestimo, 1);
  // A player offered for loan has his name drawn in {0, 0, 128}.
  EXPECT_EQ(model.Rows().front().nameColour, (Rgb{0, 0, 128}));
  model.SetSelectedOfferedForLoan(false);
  EXPECT_EQ(w.players[p].emprestimo, 0);
}

// A sale from the sell screen keeps "vender" off for the rest of the turn,
// a new contract "vender" and "contrato", a retirement "aposentar"; in the
// buttons and the popup menu alike, until the next turn.
TEST(PlayerActions, TheTurnsOwnActionsLockTheirButtonsUntilTheNextTurn) {
  struct Case {
    const char* what;
    void (*note)(MainScreenModel&, int youth);
    bool sell, contract, retire;
  };
  const Case cases[] = {
      {"sale", [](MainScreenModel& m, int) { m.NoteSale(); }, false, true, true},
      {"contract", [](MainScreenModel& m, int) { m.NoteContract(); }, false, false, true},
      {"retirement", [](MainScreenModel& m, int youth) { m.NoteRetirement(youth); }, true, true,
       false},
  };
  for (const Case& c : cases) {
    World w = MainScreenWorld();
    // Squad counts of 20 and an age of 32 let sell, contract and retire all start enabled, as the
    // ASSERT checks.
    w.clubs[kHuman].numjogadores = 20;
    w.clubs[kHuman].disponiveis = 20;
    const int p = AddPlayer(w);
    const int other = AddPlayer(w);
    w.players[p].idade = w.players[other].idade = 32;
    MainScreenModel model(w, DetachedRunner(w));
    model.LoadTurn(kHuman);
    model.Select(p);
    ASSERT_TRUE(model.Buttons().sell && model.Buttons().contract && model.Buttons().retire);
    // The action is noted for one player and checked on another, which shows that the lock belongs
    // to the turn, not to the player.
    c.note(model, other);
    model.Select(other);
    const PlayerButtons b = model.Buttons();
    EXPECT_EQ(b.sell, c.sell) << c.what;
    EXPECT_EQ(b.contract, c.contract) << c.what;
    EXPECT_EQ(b.retire, c.retire) << c.what;
    const SquadMenu menu = model.Menu();
    EXPECT_EQ(Entry(menu, SquadAction::kSell).enabled, c.sell) << c.what;
    EXPECT_EQ(Entry(menu, SquadAction::kProposeContract).enabled, c.contract) << c.what;
    EXPECT_EQ(Entry(menu, SquadAction::kRetire).enabled, c.retire) << c.what;

    // Loading the turn again clears every lock.
    model.LoadTurn(kHuman);
    model.Select(other);
    EXPECT_TRUE(model.Buttons().sell && model.Buttons().contract && model.Buttons().retire)
        << c.what << ": a new turn";
  }
}

TEST(PlayerActions, ARetirementSelectsTheYouthPlayer) {
  World w = MainScreenWorld();
  const int p = AddPlayer(w);
  const int youth = AddPlayer(w);
  MainScreenModel model(w, DetachedRunner(w));
  model.LoadTurn(kHuman);
  model.Select(p);
  model.NoteRetirement(youth);
  EXPECT_EQ(model.Selected(), youth);
}

// A borrowed player of 33 can be neither sold, renewed nor retired;
// "Comprar jogador" needs cash covering his price, to the unit.
TEST(PlayerActions, BorrowedPlayersLoanEntries) {
  World w = MainScreenWorld();
  w.clubs[kHuman].numjogadores = 20;
  w.clubs[kHuman].disponiveis = 20;
  const int p = AddPlayer(w);
  w.players[p].emprestimo = 2;
  w.players[p].idade = 33;
  w.players[p].preco = UnitsToMoney(80'000);
  // Cash one unit below the price of 80,000 keeps "Comprar jogador" off; equal cash enables it.
  // Menu reads the world again on each call.
  w.clubs[kHuman].dinheiro = UnitsToMoney(79'999);
  MainScreenModel model(w, DetachedRunner(w));
  model.LoadTurn(kHuman);
  model.Select(p);
  const PlayerButtons b = model.Buttons();
  EXPECT_FALSE(b.sell || b.contract || b.retire) << "a borrowed player";
  EXPECT_FALSE(Entry(model.Menu(), SquadAction::kBuyLoaned).enabled);
  w.clubs[kHuman].dinheiro = UnitsToMoney(80'000);
  EXPECT_TRUE(Entry(model.Menu(), SquadAction::kBuyLoaned).enabled);
}

TEST(MainScreenModel, ClubColoursChangeOnlyWhenDifferent) {
  World w = MainScreenWorld();
  w.clubs[kHuman].corfundo = 0x0000FF;
  w.clubs[kHuman].cortexto = 0xFFFFFF;
  MainScreenModel model(w, DetachedRunner(w));
  model.LoadTurn(kHuman);
  // The stored 0x0000FF already matches {255, 0, 0}, so nothing changes and false is returned.
  EXPECT_FALSE(model.SetColours({255, 0, 0}, {255, 255, 255}));
  EXPECT_TRUE(model.SetColours({0, 0, 255}, {255, 255, 255}));
  // The new colour {0, 0, 255} is stored as 0xFF0000, with red in the low byte and blue in the
  // high byte.
  EXPECT_EQ(w.clubs[kHuman].corfundo, 0xFF0000);
  EXPECT_EQ(model.Header().colours.background, (Rgb{0, 0, 255}));
}

}  // namespace
}  // namespace tornelio::screens
