// A game saved and loaded plays on exactly as the same game never saved,
// given the same seed from that point: the load and the session's start on
// a loaded day lose nothing and add nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "files/saved_table_hashes.h"
#include "flow/headless_play.h"
#include "market/selling.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/countries.h"

namespace tornelio {
namespace {

using testing::TestDatabase;

constexpr std::uint64_t kSeedAtSave = 2024;

struct PlayOnCase {
  const char* name;
  std::vector<HumanCoachChoice> coaches;
  PlayLimits beforeSave;
  int daysAfter;
};

class PlayOnLoadedTest : public ::testing::TestWithParam<PlayOnCase> {
 protected:
  static void SetUpTestSuite() {
    db_ = new TestDatabase;
    db_->AddClubs(kBrasil, "Bra", 24);
  }
  static void TearDownTestSuite() { delete db_; }
  static TestDatabase* db_;
};

TestDatabase* PlayOnLoadedTest::db_ = nullptr;

// The parts of the saved game (GameState, tables) that differ.
std::vector<std::string> DifferentParts(const World& a, const World& b) {
  const std::vector<TableHash> left = SavedTableHashes(a);
  const std::vector<TableHash> right = SavedTableHashes(b);
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < left.size() && i < right.size(); ++i)
    if (left[i].hash != right[i].hash) parts.push_back(left[i].table);
  return parts;
}

// A game played up to the case's save point.
struct PlayedGame {
  NewGameResult created;
  std::unique_ptr<AutomaticCoach> coach = std::make_unique<AutomaticCoach>();
  std::unique_ptr<GameSession> session;
};

PlayedGame PlayUpToSave(const TestDatabase& db, const PlayOnCase& c, std::uint64_t seed) {
  PlayedGame game{BuildNewGame(db.OneCountryGame(kBrasil, seed, c.coaches))};
  if (!game.created.world) return game;
  game.session = std::make_unique<GameSession>(*game.created.world, game.coach->Decisions());
  game.session->Begin(game.created.first);
  PlayHeadless(*game.created.world, *game.session, *game.coach, c.beforeSave);
  return game;
}

// A whole season may cost the first coach his job; which seeds do depends
// on every draw of the season, so the first seed that keeps him is taken.
PlayedGame PlayUpToSaveWithTheCoachInAJob(const TestDatabase& db, const PlayOnCase& c) {
  constexpr std::uint64_t kFirstSeed = 3;
  constexpr std::uint64_t kSeedsTried = 20;
  for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kSeedsTried; ++seed) {
    PlayedGame game = PlayUpToSave(db, c, seed);
    if (!game.created.world || game.created.world->gs.humanClubs[0] >= 0) return game;
  }
  return {};
}

TEST_P(PlayOnLoadedTest, PlaysOnAsTheGameNeverSaved) {
  const PlayOnCase& c = GetParam();
  PlayedGame game = PlayUpToSaveWithTheCoachInAJob(*db_, c);
  ASSERT_TRUE(game.created.world) << game.created.error;
  World& kept = *game.created.world;
  AutomaticCoach& keptCoach = *game.coach;
  GameSession& keptSession = *game.session;
  // A game is saved on a human turn: a match day without one has drawn its
  // results when it opened.
  constexpr int kMostSteps = 400;
  for (int step = 0; step < kMostSteps && keptSession.Step() != SessionStep::kMainScreen; ++step)
    PlayStep(kept, keptSession, keptCoach);
  ASSERT_EQ(keptSession.Step(), SessionStep::kMainScreen) << "no human turn to save on";
  // The turn's start events run as soon as the screen shows, before the
  // coach can save.
  keptSession.RunTurnStart();
  const long long matchesBefore = keptSession.MatchesPlayed();
  const std::string saved = SerializeSavedGame(kept);

  // The game never saved goes on from the same generator state the loaded
  // one starts with. Loading opens the main screen again, which draws the
  // day's market mood (a draw no saved game keeps): the game never saved
  // draws it too.
  kept.rng = Rng(kSeedAtSave);
  MarketMood(kept.rng);
  const PlayResult keptRun = PlayHeadless(kept, keptSession, keptCoach, {.days = c.daysAfter});

  World loaded(kSeedAtSave);
  ASSERT_TRUE(LoadGameFromBytes(loaded, saved).ok);
  AutomaticCoach loadedCoach;
  GameSession loadedSession(loaded, loadedCoach.Decisions());
  loadedSession.BeginLoaded();
  const PlayResult loadedRun =
      PlayHeadless(loaded, loadedSession, loadedCoach, {.days = c.daysAfter});

  EXPECT_EQ(loadedRun.days, c.daysAfter);
  EXPECT_EQ(loadedRun.days, keptRun.days);
  EXPECT_EQ(loadedRun.matches, keptRun.matches - matchesBefore);
  EXPECT_EQ(FormatDate(Today(loaded)), FormatDate(Today(kept)));
  EXPECT_EQ(DifferentParts(loaded, kept), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    SavedOn, PlayOnLoadedTest,
    ::testing::Values(
        PlayOnCase{"UmTecnicoNoInicio", {{"Ana", "Bra 19"}}, {.days = 2}, 4},
        PlayOnCase{"DoisTecnicosNoMeio", {{"Ana", "Bra 19"}, {"Bia", "Bra 18"}}, {.days = 12}, 4},
        // The new season's first turn, after the roll-over's retirements,
        // youth players, transfer window and draws.
        PlayOnCase{"UmTecnicoNaNovaTemporada", {{"Ana", "Bra 19"}}, {.seasons = 1}, 4}),
    [](const ::testing::TestParamInfo<PlayOnCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tornelio
