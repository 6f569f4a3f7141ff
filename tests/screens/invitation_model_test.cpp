// The job invitation's model: the offers of the used slots, the squad and
// table of the chosen club (none outside the divisions), and the slot answered for the chosen
// offer.
#include "screens/invitation/invitation_model.h"

#include <gtest/gtest.h>

#include "screens_world.h"

namespace tornelio::screens {
namespace {

// A computer club of the league in division `divisao` (0: outside the divisions).
int ClubIn(const World& w, int divisao) {
  for (int c = 0; c < w.gs.numclubesliga; ++c)
    if (w.clubs[c].divisao == divisao && w.clubs[c].humano == 0) return c;
  return -1;
}

TEST(InvitationModel, OffersTheUsedSlotsAndAnswersTheChosenOnesSlot) {
  testing::ScreensWorld game;
  const World& w = game.w();
  const int first = ClubIn(w, 1);
  const int third = ClubIn(w, 0);
  ASSERT_GE(first, 0);
  ASSERT_GE(third, 0);
  const int coach = w.clubs[game.human()].tecnico;
  InvitationModel model(w, coach, {first, -1, third, -1});

  EXPECT_EQ(model.CoachName(), "Ana");
  ASSERT_EQ(model.Offers().size(), 2u);
  EXPECT_EQ(model.Offers()[0].text, w.clubs[first].nome.utf8() + " (Brasil) - 1ª divisão");
  EXPECT_EQ(model.Offers()[1].text, w.clubs[third].nome.utf8() + " (Brasil) - Divisão regional");
  EXPECT_EQ(model.Selected(), 0);
  EXPECT_EQ(model.Accept(), 0);

  const auto squadOf = [&w](const std::vector<SquadRow>& rows, int club) {
    return std::ranges::all_of(
        rows, [&](const SquadRow& r) { return w.players[r.player].clube == club; });
  };
  EXPECT_FALSE(model.Squad().empty());
  EXPECT_TRUE(squadOf(model.Squad(), first));
  const auto table = model.Table();
  EXPECT_TRUE(std::ranges::any_of(table, [first](const TableRow& r) { return r.club == first; }));

  model.Select(1);
  EXPECT_EQ(model.Accept(), 2);
  EXPECT_TRUE(squadOf(model.Squad(), third));
  EXPECT_TRUE(model.Table().empty());  // no division, no table
  EXPECT_EQ(InvitationModel::RejectAll(), -1);
}

}  // namespace
}  // namespace tornelio::screens
