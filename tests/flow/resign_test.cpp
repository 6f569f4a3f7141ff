// "Se demitir" through the session, on a new game of two human coaches: the
// screen asks the question first; the command makes the coach leave his club
// and the other coach's turn follows.

#include <gtest/gtest.h>

#include <algorithm>

#include "flow/game_session.h"
#include "flow/headless_play.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/countries.h"

namespace tornelio {
namespace {

TEST(ResignCommand, TheCoachLeavesAndTheNextTurnFollows) {
  testing::TestDatabase db;
  db.AddClubs(kBrasil, "Bra", 24);
  {
    NewGameResult game =
        BuildNewGame(db.OneCountryGame(kBrasil, 3, {{"Ana", "Bra 19"}, {"Bia", "Bra 18"}}));
    ASSERT_TRUE(game.world) << game.error;
    World& w = *game.world;
    AutomaticCoach coach;
    GameSession session(w, coach.Decisions());
    session.Begin(game.first);
    while (session.Step() != SessionStep::kMainScreen)
      PlayStep(w, session, coach);
    session.TakeNotices();

    const int club = w.gs.humanClub;
    const int human = w.clubs[club].tecnico;
    ASSERT_TRUE(session.Execute(cmd::Resign{}).ok);
    EXPECT_EQ(w.coaches[human].clube, -1);
    EXPECT_EQ(w.clubs[club].humano, 0);
    EXPECT_EQ(std::count(std::begin(w.gs.humanClubs), std::end(w.gs.humanClubs), club), 0);
    const std::vector<SessionNotice> notices = session.TakeNotices();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices[0].kind, SessionNotice::Kind::kDismissal);
    EXPECT_NE(w.gs.humanClub, club);  // the other coach's turn, or the match day
  }
}

}  // namespace
}  // namespace tornelio
