// The game session as the game window drives it: the turn-start events
// waiting for the main screen, resignations and the notices passed on.

#include "flow/game_session.h"

#include <gtest/gtest.h>

#include <memory>

#include "flow/automatic_coach.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/countries.h"

namespace tornelio {
namespace {

class GameSessionTest : public ::testing::Test {
 protected:
  // Writes the team files on each call, so each test builds once; the session starts with the
  // automatic coach's decisions and begins on the game's first step.
  void Build(std::vector<HumanCoachChoice> coaches) {
    db_.AddClubs(kBrasil, "Bra", 24);
    NewGameResult result = BuildNewGame(db_.OneCountryGame(kBrasil, 3, std::move(coaches)));
    ASSERT_TRUE(result.world) << result.error;
    world_ = std::move(result.world);
    session_ = std::make_unique<GameSession>(*world_, coach_.Decisions());
    session_->Begin(result.first);
  }

  World& w() { return *world_; }
  GameSession& session() { return *session_; }

  // Plays on until the next main screen.
  void PlayToNextTurn() {
    do {
      switch (session().Step()) {
        case SessionStep::kMainScreen:
          session().RunTurnStart();
          session().EndTurn();
          break;
        case SessionStep::kMatchDay:
          session().PlayMatchDay();
          break;
        case SessionStep::kRoundResults:
          session().Continue();
          break;
        default:
          FAIL() << "unexpected step";
      }
    } while (session().Step() != SessionStep::kMainScreen);
  }

  testing::TestDatabase db_;
  std::unique_ptr<World> world_;
  AutomaticCoach coach_;
  std::unique_ptr<GameSession> session_;
};

TEST_F(GameSessionTest, TurnStartWaitsForTheScreen) {
  Build({{"Ana", "Bra 19"}});
  ASSERT_EQ(session().Step(), SessionStep::kMainScreen);
  EXPECT_TRUE(session().TurnStartPending());
  EXPECT_TRUE(session().Turns().freshStart);
  session().RunTurnStart();
  EXPECT_FALSE(session().TurnStartPending());
  EXPECT_FALSE(session().Turns().freshStart) << "the start events end the fresh start";
  session().RunTurnStart();  // once only
  PlayToNextTurn();
  EXPECT_TRUE(session().TurnStartPending()) << "every new day waits again";
}

// The second coach's turn loads on the same screen once the first resigns;
// the resignation is a dismissal notice.
TEST_F(GameSessionTest, ResignationPassesTheTurnOn) {
  Build({{"Ana", "Bra 19"}, {"Beto", "Bra 18"}});
  ASSERT_EQ(session().Step(), SessionStep::kMainScreen);
  const int first = w().gs.humanClub;
  session().RunTurnStart();
  // Clears the notices left so far, so the single notice afterwards is the resignation's own.
  session().TakeNotices();
  session().Resign();
  ASSERT_EQ(session().Step(), SessionStep::kMainScreen);
  // The turn has passed to the second coach's club, and the first club no longer has a human
  // coach.
  EXPECT_NE(w().gs.humanClub, first);
  EXPECT_EQ(w().clubs[first].humano, 0);
  const std::vector<SessionNotice> notices = session().TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, SessionNotice::Kind::kDismissal);
  EXPECT_NE(notices[0].text.find("conforme você solicitou"), std::string::npos);

  session().Resign();
  EXPECT_EQ(session().Step(), SessionStep::kMatchDay)
      << "the last coach's resignation ends the turns";
}

TEST_F(GameSessionTest, ResignationOutsideATurnDoesNothing) {
  Build({{"Ana", "Bra 19"}});
  session().RunTurnStart();
  // Ending the only turn takes the session to the match day, outside any turn.
  session().EndTurn();
  ASSERT_EQ(session().Step(), SessionStep::kMatchDay);
  session().TakeNotices();
  session().Resign();
  EXPECT_EQ(session().Step(), SessionStep::kMatchDay);
  EXPECT_TRUE(session().TakeNotices().empty());
}

}  // namespace
}  // namespace tornelio
