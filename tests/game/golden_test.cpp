// The same new game, seed and commands give the same saved game, byte for
// byte. The stored hash changes only when a rule of the game changes: update
// it in the same commit and say why.
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>

#include "files/saved_game_format.h"
#include "flow/headless_play.h"
#include "game_worlds.h"

namespace tornelio::testing {
namespace {

constexpr std::uint64_t kGoldenSeed = 2011;
constexpr int kGoldenSeasons = 2;
constexpr const char* kGoldenHash = "339cc0682ea43de5";

std::string Fnv1a64(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  std::ostringstream text;
  text << std::hex << std::setw(16) << std::setfill('0') << hash;
  return text.str();
}

GameConfig SmallGame() {
  const int argentina = 11;
  NewGameOptions o;
  o.dataDir = TORNELIO_DATA_DIR;
  o.settingsFile = std::filesystem::temp_directory_path() / "tornelio-golden-nenhum.ini";
  o.format = 10;
  o.countries = {argentina};
  o.competitions.cup = true;
  o.coaches = {{"Técnico Dourado", StrongestClubOf(argentina)}};
  return {"Argentina", o};
}

std::string PlayTwoSeasons() {
  std::unique_ptr<World> world = NewGame(SmallGame(), kGoldenSeed);
  if (world == nullptr) return "";
  AutomaticCoach coach;
  GameSession session(*world, coach.Decisions());
  session.Begin(FirstScreen{});
  PlayHeadless(*world, session, coach, {.seasons = kGoldenSeasons});
  return SerializeSavedGame(*world);
}

TEST(GoldenGame, TwoSeasonsGiveTheStoredSavedGame) {
  const std::string first = PlayTwoSeasons();
  ASSERT_FALSE(first.empty());
  const std::string second = PlayTwoSeasons();
  EXPECT_TRUE(first == second) << "two runs of the same game differ";
  EXPECT_EQ(Fnv1a64(first), kGoldenHash);
}

}  // namespace
}  // namespace tornelio::testing
