// The national-team screens' models on a small game with eight national
// teams in two groups: the tournament table's groups and bracket, and the
// human call-up's limits.
#include <gtest/gtest.h>

#include "screens/national_team/call_up_model.h"
#include "screens/national_team/tournament_table_model.h"
#include "setup/nt_test_game.h"
#include "world/event_codes.h"
#include "world/player_tables.h"

namespace tornelio::screens {
namespace {

using testing::NtGame;

TEST(TournamentTableModel, RanksEachGroupAndFillsTheBracketOnceTheGroupsAreOver) {
  NtGame game;
  World& w = game.w();
  // Six points from two games put the third club of group A above its group mates, which have
  // nothing, so it must head Grupo A with position "1º".
  const int code = kEvEuro;  // two groups: four quarter-finals
  w.clubs[game.groups[0][2]].compPoints[code] = 6;
  w.clubs[game.groups[0][2]].compPlayed[code] = 2;
  // An earlier tournament's game is still in the first row.
  w.ntKnockoutTies[0].teamA = game.groups[1][0];
  w.ntKnockoutTies[0].winner = game.groups[1][0];

  TournamentTableModel model(w, code);
  const auto groups = model.Groups();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].name, "Grupo A");
  EXPECT_EQ(groups[1].name, "Grupo B");
  EXPECT_EQ(groups[0].rows.front().club, game.groups[0][2]);
  EXPECT_EQ(groups[0].rows.front().position, "1º");

  // The groups are not over yet, so every tie shows its placeholder label and an empty score, even
  // though the first tie still holds a team and a winner.
  auto bracket = model.Bracket();
  ASSERT_EQ(bracket.size(), 8u);  // four quarter-finals, two semi-finals, final, third place
  EXPECT_EQ(bracket[0].stage, "Quartas de Final");
  EXPECT_EQ(bracket[0].sideA, "1º Grupo A");
  EXPECT_EQ(bracket[0].score, "");
  EXPECT_EQ(bracket[7].stage, "Decisão 3º lugar");
  // The bracket lists eight games in order: quarter-finals are games 1 to 4 and semi-finals 5 and
  // 6. So the third-place match takes the loser of game 6, the second semi-final.
  EXPECT_EQ(bracket[7].sideB, "perdedor jogo 6");

  // The stage lives in w.gs, so it is loaded, changed and stored back before the model reads it
  // again; this stage is what lets Bracket use the real ties.
  NtState nt = LoadNtState(w.gs);
  nt.ntStage = 4;
  StoreNtState(w.gs, nt);
  // Every tie is cleared to -1 so that only the first one names clubs and the others stay unknown.
  for (NtKnockoutTie& tie : w.ntKnockoutTies)
    tie.teamA = tie.teamB = tie.winner = -1;
  NtKnockoutTie& first = w.ntKnockoutTies[0];
  first.teamA = game.brasil();
  first.teamB = game.groups[1][1];
  first.winner = game.brasil();
  // The score text is shown as stored, with the shootout part after the ';' kept.
  first.scoreText.assign("1x1;P:4x3");
  bracket = model.Bracket();
  EXPECT_EQ(bracket[0].sideA, w.clubs[game.brasil()].nome.utf8());
  EXPECT_EQ(bracket[0].score, "1x1;P:4x3");
  EXPECT_EQ(bracket[1].sideA, "1º Grupo C");  // not yet known
}

TEST(CallUpModel, KeepsTheLimitsAndNeedsAnElevenWithAKeeper) {
  NtGame game;
  CallUpModel model(game.w(), game.brasil());
  // Nothing has been searched yet, so the status line is empty.
  EXPECT_EQ(model.Status(), "");
  competitions::CallUpFilter keepers;
  keepers.position = kGoleiro;
  model.Search(keepers);
  ASSERT_GE(model.Found().size(), 4u);
  EXPECT_EQ(model.Status(), std::to_string(model.Found().size()) + " jogadores encontrados");
  // Three keepers go in without a message; a repeat of row 0 is ignored and a fourth keeper is
  // refused with kLimitMessage.
  for (int r = 0; r < 3; ++r)
    EXPECT_EQ(model.Add(r), "");
  EXPECT_EQ(model.Add(0), "");  // already chosen: nothing changes
  EXPECT_EQ(model.Chosen().size(), 3u);
  EXPECT_EQ(model.Add(3), CallUpModel::kLimitMessage);
  // Three chosen players are fewer than eleven, so confirming is refused.
  EXPECT_EQ(model.CanConfirm(), CallUpModel::kTooFewMessage);

  competitions::CallUpFilter forwards;
  forwards.position = kAtacante;
  model.Search(forwards);
  // Up to eight forwards bring the call-up to at least eleven with keepers among them; the bound
  // on Found's size guards a smaller search result.
  for (int r = 0; r < 8 && r < static_cast<int>(model.Found().size()); ++r)
    EXPECT_EQ(model.Add(r), "");
  ASSERT_GE(model.Chosen().size(), 11u);
  EXPECT_EQ(model.CanConfirm(), "");
  model.Remove(0);
  // After Remove, the rows shown must stay in step with the chosen list.
  EXPECT_EQ(model.ChosenRows().size(), model.Chosen().size());

  competitions::CallUpFilter nobody;
  nobody.name = "ninguém com este nome";
  // A name that no player carries finds nothing, and the status changes from the count form to its
  // own message.
  model.Search(nobody);
  EXPECT_EQ(model.Status(), "Nenhum jogador encontrado");
}

}  // namespace
}  // namespace tornelio::screens
