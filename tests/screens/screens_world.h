#pragma once
// A small new game for the screen models: one Brazilian league of 20 clubs
// with a cup, the coach "Ana" at "Bra 19". PlayToResults plays its first
// match day headless and stops on the results screen.
#include <gtest/gtest.h>

#include <memory>

#include "flow/game_session.h"
#include "flow/headless_play.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/countries.h"

namespace tornelio::testing {

class ScreensWorld {
 public:
  ScreensWorld() {
    db_.AddClubs(kBrasil, "Bra", 24);
    NewGameOptions options;
    options.dataDir = db_.dir();
    options.settingsFile = db_.settingsFile();
    options.seed = 7;
    options.format = 20;
    options.countries = {kBrasil};
    options.competitions.cup = true;
    options.coaches = {{"Ana", "Bra 19"}};
    NewGameResult result = BuildNewGame(options);
    EXPECT_TRUE(result.world) << result.error;
    world_ = std::move(result.world);
    first_ = result.first;
  }

  World& w() { return *world_; }
  int human() const { return world_->gs.humanClubs[0]; }

  // Plays on until the results screen of a match day whose competition is
  // `phase` (any when -1).
  GameSession& PlayToResults(int phase = -1) {
    session_ = std::make_unique<GameSession>(*world_, coach_.Decisions());
    session_->Begin(first_);
    for (int guard = 0; guard < 2000; ++guard) {
      session_->TakeNotices();
      if (session_->Step() == SessionStep::kRoundResults &&
          (phase < 0 || world_->gs.phase == phase))
        return *session_;
      PlayStep(*world_, *session_, coach_);
    }
    ADD_FAILURE() << "no results screen of competition " << phase;
    return *session_;
  }

 private:
  TestDatabase db_;
  std::unique_ptr<World> world_;
  FirstScreen first_{};
  AutomaticCoach coach_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace tornelio::testing
