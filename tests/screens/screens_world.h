#pragma once
// A small new game for the screen models: one Brazilian league of 20 clubs
// (or `clubs` in divisions of `format`) with a cup, the coach "Ana" at
// "Bra 19". PlayToResults plays its first match day headless and stops on
// the results screen; PlayToMatchDay stops before a match day opens;
// PlayIntoMatch stops in the middle of the human club's first watched match.
#include <gtest/gtest.h>

#include <memory>

#include "flow/game_session.h"
#include "flow/headless_play.h"
#include "screens/in_match/match_in_play.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/countries.h"

namespace tornelio::testing {

class ScreensWorld {
 public:
  explicit ScreensWorld(int clubs = 24, int format = 20, const char* humanClub = "Bra 19") {
    db_.AddClubs(kBrasil, "Bra", clubs);
    NewGameOptions options = db_.OneCountryGame(kBrasil, 7, {{"Ana", humanClub}});
    options.format = format;
    options.competitions.cup = true;
    NewGameResult result = BuildNewGame(options);
    EXPECT_TRUE(result.world) << result.error;
    world_ = std::move(result.world);
    first_ = result.first;
  }

  World& w() { return *world_; }
  int human() const { return world_->gs.humanClubs[0]; }

  // Plays on until the results screen of a match day whose competition is
  // `phase` (any when -1).
  GameSession& PlayToResults(int phase = -1) { return PlayTo(SessionStep::kRoundResults, phase); }
  GameSession& PlayToMatchDay(int phase = -1) { return PlayTo(SessionStep::kMatchDay, phase); }

  // Plays on into the human club's first watched match, `ticks` clock ticks
  // into its group; the session stays on the open match day.
  screens::MatchInPlay PlayIntoMatch(int ticks) {
    session_ = std::make_unique<GameSession>(*world_, coach_.Decisions());
    session_->Begin(first_);
    const screens::MatchInPlay match =
        screens::PlayIntoHumanMatch(*world_, *session_, coach_, ticks);
    EXPECT_GT(match.slot, 0) << "no human match reached";
    return match;
  }
  GameSession& session() { return *session_; }

 private:
  GameSession& PlayTo(SessionStep step, int phase) {
    session_ = std::make_unique<GameSession>(*world_, coach_.Decisions());
    session_->Begin(first_);
    for (int guard = 0; guard < 2000; ++guard) {
      session_->TakeNotices();
      if (session_->Step() == step && (phase < 0 || world_->gs.phase == phase)) return *session_;
      PlayStep(*world_, *session_, coach_);
    }
    ADD_FAILURE() << "no step " << static_cast<int>(step) << " of competition " << phase;
    return *session_;
  }

  TestDatabase db_;
  std::unique_ptr<World> world_;
  FirstScreen first_{};
  AutomaticCoach coach_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace tornelio::testing
