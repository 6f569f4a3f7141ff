// The penalty screens' models on a played game: the injured player's
// replacement list, the takers' order, the shootout board and the referee
// card.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/match_engine.h"
#include "screens/penalties/referee_card.h"
#include "screens/penalties/shootout_board.h"
#include "screens/penalties/taker_rows.h"
#include "screens/penalties/takers_order.h"
#include "screens/screens_world.h"
#include "world/event_codes.h"
#include "world/player_tables.h"
#include "world/referees.h"
#include "world/squad.h"

namespace tornelio::screens {
namespace {

class PenaltyScreensTest : public ::testing::Test {
 protected:
  // Playing the league to its results fills jogos and the match lineups that every test here
  // reads.
  void SetUp() override { game_.PlayToResults(kEvLeague); }
  World& w() { return game_.w(); }
  int human() const { return game_.human(); }
  // The club's escalacao indexes its lineup in matchLineups; a reference is returned, so edits
  // change the world itself.
  MatchLineup& lineup() { return w().matchLineups[w().clubs[human()].escalacao]; }

  // The slot of the day's match the human club played.
  int HumanSlot() {
    // Slots are searched from 1. If the human club is not found, a failure is recorded and slot 1
    // is returned so that the caller can still run.
    for (int s = 1; s < static_cast<int>(w().jogos.size()); ++s)
      if (w().jogos[s].mandante == human() || w().jogos[s].visitante == human()) return s;
    ADD_FAILURE() << "the human club did not play";
    return 1;
  }

  // Every squad player not starting sits on the bench (seven of the
  // eighteen: G, L, L, Z, Z, M, A).
  void FillBench() {
    const MatchLineup& l = lineup();
    std::vector<int> bench;
    for (int p : SquadOf(w(), human()))
      if (std::find(std::begin(l.titular), std::end(l.titular), p) == std::end(l.titular))
        bench.push_back(p);
    ASSERT_EQ(bench.size(), static_cast<std::size_t>(kBenchPlaces));
    std::copy(bench.begin(), bench.end(), lineup().reserva);
  }

  int StarterAt(int position) {
    // Empty places (p <= 0) are skipped. After a recorded failure, the first starter is returned
    // so that the test continues.
    for (int p : lineup().titular)
      if (p > 0 && w().players[p].posicao == position) return p;
    ADD_FAILURE() << "no starter at " << position;
    return lineup().titular[0];
  }

  testing::ScreensWorld game_;
};

TEST_F(PenaltyScreensTest, ReplacementListFollowsTheInjuredPlayersPosition) {
  enum class Bench { kFull, kNoKeeper, kEmpty };
  struct Case {
    const char* name;
    int injuredPosition;
    Bench bench;
    bool onlyKeepers;
    const char* prompt;
    const char* button;
  };
  const Case cases[] = {
      {"keeper, bench keeper", kGoleiro, Bench::kFull, true,
       "Selecione o jogador para substituí-lo:", "Substituir"},
      {"keeper, no bench keeper", kGoleiro, Bench::kNoKeeper, false,
       "Improvisar como goleiro:", "Substituir"},
      {"midfielder", kMeioCampo, Bench::kFull, false,
       "Selecione o jogador para substituí-lo:", "Substituir"},
      {"no bench", kMeioCampo, Bench::kEmpty, false,
       "Selecione o jogador para substituí-lo:", "Fechar"},
  };
  // The bench is filled once and the lineup is saved, then restored for each case, so one case's
  // removals do not reach the next.
  FillBench();
  const MatchLineup played = lineup();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lineup() = played;
    for (int32& place : lineup().reserva) {
      const bool keeper = place > 0 && w().players[place].posicao == kGoleiro;
      // An empty bench clears every place; a bench without a keeper clears only the keepers,
      // marking each place -1.
      if (c.bench == Bench::kEmpty || (c.bench == Bench::kNoKeeper && keeper)) place = -1;
    }
    const int injured = StarterAt(c.injuredPosition);
    const ReplacementView view =
        BuildReplacementView(w(), InjuryReplacementChoice(w(), lineup(), human(), injured));

    const Player& hurt = w().players[injured];
    EXPECT_EQ(view.title, hurt.nome.utf8() + " - " + PositionLetter(hurt.posicao) + " - " +
                              w().clubs[human()].nome.utf8());
    EXPECT_EQ(view.prompt, c.prompt);
    EXPECT_EQ(view.button, c.button);
    // Only an empty bench gives no rows, and then the button reads "Fechar".
    EXPECT_EQ(view.rows.empty(), c.bench == Bench::kEmpty);
    int last = -1;
    for (const TakerRow& row : view.rows) {
      const int position = w().players[row.player].posicao;
      // A bench keeper makes the list keepers only. Without one, the improvised choice and the
      // midfielder case list no keepers, and no listed player may be on the pitch.
      EXPECT_EQ(position == kGoleiro, c.onlyKeepers) << row.name;
      EXPECT_FALSE(w().players[row.player].emcampo) << row.name;
      // Outfield players come by class: L, Z, M, A.
      EXPECT_GE(position, last) << row.name;
      last = position;
    }
  }
}

TEST_F(PenaltyScreensTest, TakerRowShowsEnergyCharacteristicsAndStar) {
  const int p = lineup().titular[0];
  Player& player = w().players[p];
  // Energy 87 shows as "87%", and the two characteristics are abbreviated and joined by '/'.
  player.energia = 87;
  player.caracteristica1 = kFinishing;
  player.caracteristica2 = kResistance;
  player.estrela = 1;
  const TakerRow row = TakerRowOf(w(), p);
  EXPECT_EQ(row.energia, "87%");
  EXPECT_EQ(row.characteristics, "Fin/Res");
  EXPECT_TRUE(row.star);
  EXPECT_EQ(row.name, player.nome.utf8());
  EXPECT_EQ(row.positionName, kPositionNames[player.posicao]);
}

TEST_F(PenaltyScreensTest, TakersOrderMovesOneThenTheRestFromTheLast) {
  // Exactly the eleven players on the pitch are candidates, in order of position code.
  const std::vector<int> candidates = OnPitchByPositionCode(w(), lineup());
  ASSERT_EQ(candidates.size(), 11u);
  TakersOrderModel order;
  order.Begin(w(), human(), candidates);
  EXPECT_EQ(order.Left().size(), 11u);
  EXPECT_FALSE(order.Complete());
  // Indexes outside 0 to 10 cannot be moved.
  EXPECT_FALSE(order.CanMove(-1));
  EXPECT_FALSE(order.CanMove(11));

  order.Move(2);
  EXPECT_EQ(order.Takers(), std::vector<int>{candidates[2]});
  EXPECT_FALSE(order.Complete());
  EXPECT_TRUE(order.CanMoveAll());

  // MoveAll appends the rest from the last left entry to the first, so here 10, 9 and so on down
  // to 0, with 2 skipped because it was already taken.
  order.MoveAll();
  std::vector<int> expected = {candidates[2]};
  for (int i = 10; i >= 0; --i)
    if (i != 2) expected.push_back(candidates[i]);
  EXPECT_EQ(order.Takers(), expected);
  EXPECT_TRUE(order.Left().empty());
  EXPECT_TRUE(order.Complete());
  EXPECT_FALSE(order.CanMoveAll());

  // The next club starts afresh on the same screen.
  const Match& m = w().jogos[HumanSlot()];
  const int other = m.mandante == human() ? m.visitante : m.mandante;
  // Begin for another club clears the chosen side and loads only its three candidates.
  order.Begin(w(), other, std::vector<int>(candidates.begin(), candidates.begin() + 3));
  EXPECT_EQ(order.ClubName(), w().clubs[other].nome.utf8());
  EXPECT_TRUE(order.Right().empty());
  EXPECT_EQ(order.Left().size(), 3u);
}

TEST_F(PenaltyScreensTest, ShootoutBoardListsEveryKickAndTheWinner) {
  const int slot = HumanSlot();
  const Match& m = w().jogos[slot];
  const MatchLineup& a = w().matchLineups[m.escalacao1];
  const MatchLineup& b = w().matchLineups[m.escalacao2];
  // The shootout uses the computer's takers for both lineups, and the board only mirrors each kick
  // it is given.
  Shootout shootout(ComputerShootoutTakers(w(), a), ComputerShootoutTakers(w(), b), slot);
  ShootoutBoard board(w(), slot);
  EXPECT_EQ(board.Name(1), w().clubs[m.mandante].nome.utf8());
  EXPECT_EQ(board.Name(2), w().clubs[m.visitante].nome.utf8());
  // A fixed seed makes the same shootout replay on every run.
  Rng rng(11);
  int kicks = 0;
  while (!shootout.finished()) {
    const ShootoutKick kick = shootout.Kick(rng);
    board.AddKick(w(), kick);
    ++kicks;
    const ShootoutLine& line = board.Lines(kick.side).back();
    EXPECT_EQ(line.taker, w().players[kick.taker].nome.utf8());
    EXPECT_EQ(line.result, kick.scored ? "Gol" : "Perdeu");
    // After each kick the board's goal count must match the shootout's for that side.
    EXPECT_EQ(board.Goals(kick.side), shootout.goals(kick.side));
  }
  EXPECT_EQ(static_cast<int>(board.Lines(1).size() + board.Lines(2).size()), kicks);
  // The winner line stays empty until Finish sets it.
  EXPECT_TRUE(board.WinnerText().empty());
  board.Finish(board.Name(shootout.winner()) + " venceu.");
  EXPECT_EQ(board.WinnerText(), board.Name(shootout.winner()) + " venceu.");
}

TEST(RefereeCard, NameAndGradesWithFiveStepBars) {
  // Referees 1 and 42 have cards while 0, -1 and 43 do not. Each bar's filled steps equal the
  // referee's grade.
  for (int number : {1, 42}) {
    ASSERT_TRUE(HasRefereeCard(number));
    const RefereeCard card = BuildRefereeCard(number);
    const BuiltInReferee& r = Referee(number);
    EXPECT_EQ(card.title, "Árbitro");
    EXPECT_EQ(card.name, r.nome);
    EXPECT_EQ(card.tecnica.label, "Técnica:");
    EXPECT_EQ(card.tecnica.grade, r.tecnica);
    EXPECT_EQ(card.tecnica.filled, r.tecnica);
    EXPECT_EQ(card.rigor.label, "Rigor:");
    EXPECT_EQ(card.rigor.filled, r.rigor);
  }
  for (int none : {0, -1, 43})
    EXPECT_FALSE(HasRefereeCard(none)) << none;
}

}  // namespace
}  // namespace tornelio::screens
