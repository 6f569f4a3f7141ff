// The matches of a background group are played side by side on the match
// threads. How many threads play them must not show in the game: the same
// season with 1, 2 and 8 threads gives the same saved game, byte for byte.
#include <gtest/gtest.h>

#include "files/saved_game_format.h"
#include "flow/headless_play.h"
#include "game_worlds.h"
#include "matchday/match_threads.h"
#include "world/countries.h"

namespace tornelio::testing {
namespace {

constexpr std::uint64_t kThreadsSeed = 77;

// Four countries and one human club: on league and cup days the other three
// countries' groups are played in the background, up to 10 matches each.
GameConfig FourCountries() {
  NewGameOptions o;
  o.dataDir = TORNELIO_DATA_DIR;
  o.settingsFile = std::filesystem::temp_directory_path() / "tornelio-threads-nenhum.ini";
  o.format = 10;
  for (const char* name : {"Brasil", "Argentina", "Inglaterra", "Itália"}) {
    for (int code = 0; code < kCountryCount; ++code)
      if (CountryName(code) == name) o.countries.push_back(code);
  }
  o.competitions.cup = true;
  o.coaches = {{"Técnico Linhas", StrongestClubOf(o.countries[0])}};
  return {"QuatroPaises", o};
}

std::string SeasonSavedWith(int threads) {
  SetMatchThreads(threads);
  std::unique_ptr<World> world = NewGame(FourCountries(), kThreadsSeed);
  if (world == nullptr) return {};
  AutomaticCoach coach;
  GameSession session(*world, coach.Decisions());
  session.Begin(FirstScreen{});
  PlayHeadless(*world, session, coach, {.seasons = 1});
  return SerializeSavedGame(*world);
}

TEST(MatchThreads, TheSavedGameIsTheSameWhateverTheThreads) {
  const std::string one = SeasonSavedWith(1);
  ASSERT_FALSE(one.empty());
  for (int threads : {2, 8}) {
    // Not EXPECT_EQ: a failure would print megabytes.
    EXPECT_TRUE(SeasonSavedWith(threads) == one) << threads << " threads";
  }
  SetMatchThreads(0);
}

}  // namespace
}  // namespace tornelio::testing
