// "Se demitir" through the session, on a new game of two human coaches: the
// screen asks the question first; the command makes the coach leave his club
// and the other coach's turn follows.

#include <gtest/gtest.h>

#include <algorithm>

#include "flow/automatic_coach.h"
#include "flow/game_session.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/countries.h"

namespace tornelio {
namespace {

// Steps the session until a human coach's main screen shows.
void ToMainScreen(GameSession& session) {
  while (session.Step() != SessionStep::kMainScreen) {
    switch (session.Step()) {
      case SessionStep::kMatchDay:
        session.PlayMatchDay();
        break;
      case SessionStep::kRoundResults:
        session.Continue();
        break;
      case SessionStep::kSeasonSummary:
        session.StartSeason();
        break;
      default:
        session.EndTurn();
        break;
    }
  }
}

TEST(ResignCommand, TheCoachLeavesAndTheNextTurnFollows) {
  testing::TestDatabase db;
  db.AddClubs(kBrasil, "Bra", 24);
  {
    NewGameOptions options;
    options.dataDir = db.dir();
    options.settingsFile = db.settingsFile();
    options.seed = 3;
    options.countries = {kBrasil};
    options.coaches = {{"Ana", "Bra 19"}, {"Bia", "Bra 18"}};
    NewGameResult game = BuildNewGame(options);
    ASSERT_TRUE(game.world) << game.error;
    World& w = *game.world;
    AutomaticCoach coach;
    GameSession session(w, coach.Decisions());
    session.Begin(game.first);
    ToMainScreen(session);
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
