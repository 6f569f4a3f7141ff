// The same new game, seed and commands give the same saved game, byte for
// byte. The stored hash changes only when a rule of the game changes: update
// it in the same commit and say why.
//
// golden_days.txt beside this file keeps every match day's state: the hash
// of the whole saved game and a short hash of each saved part, so that a
// change names the first day and table it touched. Run the test with
// TORNELIO_WRITE_GOLDEN_DAYS=1 to write the file again after such a change.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/saved_game_format.h"
#include "files/saved_table_hashes.h"
#include "flow/headless_play.h"
#include "game_worlds.h"

namespace tornelio::testing {
namespace {

constexpr std::uint64_t kGoldenSeed = 2011;
constexpr int kGoldenSeasons = 2;
constexpr const char* kGoldenHash = "ad58ea5199975621";
constexpr const char* kGoldenDays = TORNELIO_GOLDEN_DAYS;
constexpr int kShortHashDigits = 4;  // per part and day: enough to name the part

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

// "<day> <date> <whole hash> <short hash of each part>".
std::string DayLine(const World& w, int day) {
  std::string line =
      std::to_string(day) + " " + FormatDate(Today(w)) + " " + HashText(SavedGameHash(w)) + " ";
  for (const TableHash& part : SavedTableHashes(w))
    line += HashText(part.hash).substr(16 - kShortHashDigits);
  return line;
}

struct GoldenRun {
  std::string save;
  std::vector<std::string> days;
};

GoldenRun PlayTwoSeasons() {
  GoldenRun run;
  std::unique_ptr<World> world = NewGame(SmallGame(), kGoldenSeed);
  if (world == nullptr) return run;
  AutomaticCoach coach;
  GameSession session(*world, coach.Decisions());
  session.Begin(FirstScreen{});
  PlayHeadless(*world, session, coach, {.seasons = kGoldenSeasons},
               [&run](const World& w, const PlayResult& sofar, double) {
                 run.days.push_back(DayLine(w, sofar.days));
                 return true;
               });
  run.save = SerializeSavedGame(*world);
  return run;
}

std::vector<std::string> StoredDays() {
  std::vector<std::string> days;
  std::ifstream in(kGoldenDays);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') days.push_back(line);
  return days;
}

void WriteDays(const std::vector<std::string>& days) {
  std::ofstream out(kGoldenDays, std::ios::trunc);
  out << "# day, date, hash of the saved game, then four hex digits per saved part\n";
  for (const std::string& day : days)
    out << day << "\n";
}

// The first saved part whose short hash differs between two day lines.
std::string DifferingPart(const std::string& expected, const std::string& actual) {
  const std::vector<TableHash> parts = SavedTableHashes(World(0));
  const std::string a = expected.substr(expected.rfind(' ') + 1);
  const std::string b = actual.substr(actual.rfind(' ') + 1);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t at = i * kShortHashDigits;
    if (a.substr(at, kShortHashDigits) != b.substr(at, kShortHashDigits)) return parts[i].table;
  }
  return "?";
}

// "12 (05/02/2011)" of a day line.
std::string DayName(const std::string& line) {
  std::istringstream in(line);
  std::string day;
  std::string date;
  in >> day >> date;
  return day + " (" + date + ")";
}

// "" when the days match, else the first day that differs and its part.
std::string FirstDifferentDay(const std::vector<std::string>& expected,
                              const std::vector<std::string>& actual) {
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    if (expected[i] == actual[i]) continue;
    return "first different day " + DayName(actual[i]) + ", table " +
           DifferingPart(expected[i], actual[i]);
  }
  if (expected.size() != actual.size())
    return "match days: " + std::to_string(actual.size()) + " instead of " +
           std::to_string(expected.size());
  return "";
}

TEST(GoldenGame, TwoSeasonsGiveTheStoredSavedGame) {
  const GoldenRun first = PlayTwoSeasons();
  ASSERT_FALSE(first.save.empty());
  const GoldenRun second = PlayTwoSeasons();
  EXPECT_TRUE(first.save == second.save)
      << "two runs of the same game differ; " << FirstDifferentDay(first.days, second.days);
  if (std::getenv("TORNELIO_WRITE_GOLDEN_DAYS") != nullptr) WriteDays(first.days);
  EXPECT_EQ(FirstDifferentDay(StoredDays(), first.days), "");
  EXPECT_EQ(HashText(Fnv1a64(first.save)), kGoldenHash);
}

}  // namespace
}  // namespace tornelio::testing
