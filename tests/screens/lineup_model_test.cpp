// The lineup screen's rules on a new game: the automatic formations, moving
// players between grid and shirts, the improvisation marks, the refusal of
// an incomplete eleven and what "Jogar >>" commits.
#include "screens/lineup/lineup_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "matchday/lineup.h"
#include "matchday/lineup_screen.h"
#include "screens_world.h"
#include "world/player_tables.h"
#include "world/squad.h"

namespace tornelio::screens {
namespace {

class LineupModelTest : public ::testing::Test {
 protected:
  World& w() { return game_.w(); }
  int club() { return game_.human(); }

  // The first player of the club at `position`.
  int PlayerAt(int position) {
    for (int p : SquadOf(w(), club()))
      if (w().players[p].posicao == position) return p;
    return 0;
  }

  const LineupRow& RowOf(const LineupModel& model, int player) {
    const auto& rows = model.Rows();
    return *std::find_if(rows.begin(), rows.end(),
                         [&](const LineupRow& r) { return r.player == player; });
  }

  testing::ScreensWorld game_;
};

TEST_F(LineupModelTest, EveryFormationFillsTheElevenAtItsCodesAndTheBench) {
  LineupModel model(w(), club(), DetachedRunner(w()));
  for (int f = 1; f <= kFormationCount; ++f) {
    SCOPED_TRACE(kFormations[f - 1].name);
    model.ChooseFormation(f);
    EXPECT_EQ(model.Formation(), f);
    const std::vector<Shirt> shirts = model.Shirts();
    for (int s = 0; s < kPitchShirts; ++s) {
      EXPECT_GT(shirts[s].player, 0);
      EXPECT_EQ(shirts[s].code, kFormations[f - 1].codes[s]);
    }
    // The bench takes what the eleven left of each class, no player twice.
    std::vector<int> players;
    for (const Shirt& s : shirts)
      if (s.player > 0) players.push_back(s.player);
    EXPECT_GT(players.size(), static_cast<std::size_t>(kPitchShirts));
    std::sort(players.begin(), players.end());
    EXPECT_EQ(std::adjacent_find(players.begin(), players.end()), players.end());
    EXPECT_EQ(RowOf(model, shirts[0].player).status, PlayerStatus::kStarter);
    EXPECT_EQ(RowOf(model, shirts[kPitchShirts].player).status, PlayerStatus::kSubstitute);
  }
}

TEST_F(LineupModelTest, OpensOnEmptyShirtsOfTheDefaultFormation) {
  LineupModel model(w(), club(), DetachedRunner(w()));
  EXPECT_EQ(model.Formation(), 4);
  for (const Shirt& s : model.Shirts())
    EXPECT_EQ(s.player, 0);
  for (const LineupRow& row : model.Rows())
    EXPECT_EQ(row.status, PlayerStatus::kFree);
}

TEST_F(LineupModelTest, PlacingSwapsShirtsAndRemovingFreesThePlayer) {
  LineupModel model(w(), club(), DetachedRunner(w()));
  model.ChooseFormation(4);
  const int a = model.ShirtAt(1).player;
  const int b = model.ShirtAt(12).player;
  ASSERT_TRUE(model.Place(a, 12));
  EXPECT_EQ(model.ShirtAt(12).player, a);
  EXPECT_EQ(model.ShirtAt(1).player, b);
  model.Remove(1);
  EXPECT_EQ(model.ShirtAt(1).player, 0);
  EXPECT_EQ(RowOf(model, b).status, PlayerStatus::kFree);
  ASSERT_TRUE(model.Place(b, 1));
  EXPECT_EQ(RowOf(model, b).status, PlayerStatus::kStarter);
}

TEST_F(LineupModelTest, AnInjuredPlayerIsMarkedAndCannotBePlaced) {
  const int injured = PlayerAt(kAtacante);
  w().players[injured].voltacontusao = Today(w()) + 10;
  LineupModel model(w(), club(), DetachedRunner(w()));
  EXPECT_FALSE(model.Place(injured, 3));
  EXPECT_EQ(model.ShirtAt(3).player, 0);
  const LineupRow& row = RowOf(model, injured);
  EXPECT_EQ(row.status, PlayerStatus::kUnavailable);
  EXPECT_EQ(row.hint, "Jogador contundido");
}

TEST_F(LineupModelTest, ShirtsMarkPlayersOutOfPosition) {
  struct Case {
    int position;
    int shirt;  // in "4-4-2": shirt 0 code 1, shirt 1 code 22, shirt 3 code 11
    int formation;
    const char* mark;
  };
  const Case cases[] = {
      {kGoleiro, 1, 4, "G improvisado como A"},
      {kAtacante, 0, 4, "A improvisado como G"},
      {kAtacante, 1, 4, ""},
      {kMeioCampo, 9, 9, ""},  // "3-5-2" shirt 9 holds code 10: a midfielder fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    LineupModel model(w(), club(), DetachedRunner(w()));
    model.ChooseFormation(c.formation);
    ASSERT_TRUE(model.Place(PlayerAt(c.position), c.shirt));
    EXPECT_EQ(model.ShirtAt(c.shirt).improvised, c.mark);
  }
}

TEST_F(LineupModelTest, AnIncompleteElevenIsRefusedAndNothingIsCommitted) {
  LineupModel model(w(), club(), DetachedRunner(w()));
  model.ChooseFormation(4);
  model.Remove(5);
  const std::size_t lineups = w().matchLineups.size();
  const int before = w().clubs[club()].escalacao;
  const PlayOutcome outcome = model.Play();
  EXPECT_FALSE(outcome.committed);
  EXPECT_EQ(outcome.message, kElevenPlayersMessage);
  EXPECT_EQ(w().matchLineups.size(), lineups);
  EXPECT_EQ(w().clubs[club()].escalacao, before);
}

TEST_F(LineupModelTest, PlayCommitsTheShirtsAndWarnsOfAnExhaustedStarter) {
  LineupModel model(w(), club(), DetachedRunner(w()));
  model.ChooseFormation(4);
  const int keeper = model.ShirtAt(0).player;
  const int tired = model.ShirtAt(2).player;
  w().players[tired].energia = 10;
  w().players[tired].caracteristica1 = 5;
  const std::size_t emails = w().emails.size();
  ASSERT_TRUE(model.Play().committed);
  const MatchLineup& lineup = w().matchLineups[w().clubs[club()].escalacao];
  EXPECT_EQ(lineup.titular[kLineupSlots - 1], keeper);
  EXPECT_EQ(lineup.posicao[kLineupSlots - 1], 1);
  EXPECT_EQ(w().players[tired].moral, 1);
  EXPECT_EQ(w().emails.size(), emails + 1);
}

TEST_F(LineupModelTest, SavedShirtsComeBackOnTheNextVisit) {
  LineupModel model(w(), club(), DetachedRunner(w()));
  model.SetSaveLineup(true);
  model.ChooseFormation(9);
  ASSERT_TRUE(model.Play().committed);
  LineupModel again(w(), club(), DetachedRunner(w()));
  EXPECT_EQ(again.Formation(), 9);
  for (int s = 0; s < kShirts; ++s)
    EXPECT_EQ(again.ShirtAt(s).player, model.ShirtAt(s).player);
}

TEST_F(LineupModelTest, TacticsAndRolesAreWrittenToTheClubAtOnce) {
  LineupModel model(w(), club(), DetachedRunner(w()));
  model.SetStyle(2);
  model.SetMarking(1);
  model.SetAttackFocus(1);
  const int player = PlayerAt(kZagueiro);
  model.SetCaptain(player);
  model.SetRole(player, 1);
  EXPECT_EQ(w().clubs[club()].estilo, 2);
  EXPECT_EQ(w().clubs[club()].marcacao, 1);
  EXPECT_EQ(w().clubs[club()].ataque, 1);
  EXPECT_EQ(w().clubs[club()].capitao, player);
  EXPECT_EQ(RowOf(model, player).roleName, "Líbero");
}

TEST(LineupRoleChoices, NamesRepeatedOrNotApplicableAreLeftOut) {
  auto names = [](int position) {
    std::vector<std::string_view> out;
    for (const RoleChoice& c : LineupModel::RoleChoices(position))
      out.push_back(c.name);
    return out;
  };
  EXPECT_EQ(names(kGoleiro), (std::vector<std::string_view>{"Normal"}));
  EXPECT_EQ(names(kZagueiro), (std::vector<std::string_view>{"Normal", "Líbero"}));
  EXPECT_EQ(names(kAtacante),
            (std::vector<std::string_view>{"Recuado", "Pelo meio", "Pela ponta"}));
}

}  // namespace
}  // namespace tornelio::screens
