// The main screen after a purchase: the player who came shows the goals he
// scored this season, and what the turn already locked stays locked.

#include <gtest/gtest.h>

#include "main_screen_world.h"
#include "screens/main_screen/main_screen_model.h"

namespace tornelio::screens {
namespace {

using testing::AddPlayer;
using testing::kHuman;
using testing::MainScreenWorld;

TEST(MainScreenArrivals, ABoughtPlayerBringsHisGoalsAndTheLocksStay) {
  World w = MainScreenWorld();
  w.clubs[kHuman].numjogadores = 20;
  w.clubs[kHuman].disponiveis = 20;
  const int own = AddPlayer(w);
  const int bought = AddPlayer(w, 1);
  w.seasonGoals = {{bought, 6, 1, 1}};
  MainScreenModel model(w, DetachedRunner(w));
  model.LoadTurn(kHuman);
  model.NoteSale();

  SetPlayerClub(w, bought, kHuman);
  model.NoteArrivals();
  ASSERT_EQ(model.Rows().size(), 2u);
  for (const SquadRow& row : model.Rows())
    EXPECT_EQ(row.goals, row.player == bought ? 6 : 0) << row.player;
  model.Select(own);
  EXPECT_FALSE(model.Buttons().sell) << "the turn's sale still keeps \"vender\" off";
}

}  // namespace
}  // namespace tornelio::screens
