/*
 * Runs the command-line tool in the test process against a small database of 22 Brazilian clubs.
 * The suite builds the database and one new game once, in a shared temporary directory that each
 * test reads or writes into. The tests check the JSON output of leagues, info and dump against the
 * saved world, and that matchday and play give the same result for one seed. They also check that
 * replay accepts only its own recording, and that bad arguments and damaged or old files are
 * refused with the game's messages. One test compares a save made by two play runs byte for byte
 * with the same steps driven through GameSession and PlayHeadless.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "cli/dump_command.h"
#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "files/saved_game_test_world.h"
#include "files/team_test_support.h"
#include "flow/headless_play.h"

namespace tornelio {
namespace {

using testing::RunTool;
using testing::TempDir;
using testing::WriteBytes;

// A database of 22 Brazilian clubs and a new game built on it by the tool.
class GameCommandsTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so every test reads the same save. The --cup flag turns the cup
  // on, which the dump test sees as cupEnabled 1, and coach Ana takes Clube 03.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    testing::WriteSmallDatabase(Data(), 22);
    const testing::CliRun run =
        RunTool({"new", "--data", Data().string(), "--out", Save().string(), "--seed", "5",
                 "--countries", "brasil", "--main", "29", "--cup", "--coach", "Ana=Clube 03"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  // Frees the directory object created once in SetUpTestSuite.
  static void TearDownTestSuite() { delete dir_; }

  static std::filesystem::path Data() { return *dir_ / "data"; }
  static std::filesystem::path Save() { return *dir_ / "jogo.s11"; }

  static TempDir* dir_;
};

TempDir* GameCommandsTest::dir_ = nullptr;

TEST_F(GameCommandsTest, LeaguesListsTheOfferedCountry) {
  const testing::CliRun run = RunTool({"leagues", "--data", Data().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // All 22 clubs share country 29, so the list has one entry; a data directory that does not exist
  // makes the command fail.
  const nlohmann::json expected = {{{"countryCode", 29}, {"pais", "Brasil"}, {"clubCount", 22}}};
  EXPECT_EQ(run.json(), expected);
  EXPECT_NE(RunTool({"leagues", "--data", (*dir_ / "nada").string()}).exitCode, 0);
}

TEST_F(GameCommandsTest, InfoShowsTheLoadScreenSummary) {
  const testing::CliRun run = RunTool({"info", Save().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json json = run.json();
  EXPECT_EQ(json["saveCoachName"], "Ana");
  EXPECT_EQ(json["saveClubText"], "Clube 03");
  EXPECT_EQ(json["year"], 2011);
  EXPECT_FALSE(json["nextGame"].get<std::string>().empty());
}

TEST_F(GameCommandsTest, DumpReadsTheSavedTablesBack) {
  World world(0);
  // The save is loaded here too, so the dumped tables can be compared with the tables the game
  // itself reads.
  ASSERT_TRUE(LoadGameFromFile(world, Save()).ok);

  const nlohmann::json clubs = RunTool({"dump", Save().string(), "clubs"}).json();
  ASSERT_EQ(clubs.size(), world.clubs.size());
  // The dump keeps the clubs in the world's order, so the human club's index finds Clube 03 marked
  // as human.
  EXPECT_EQ(clubs[world.gs.humanClub]["nome"], "Clube 03");
  EXPECT_EQ(clubs[world.gs.humanClub]["humano"], 1);

  const nlohmann::json gs = RunTool({"dump", Save().string(), "gamestate"}).json();
  EXPECT_EQ(gs["saveVersion"], 11);
  EXPECT_EQ(gs["cupEnabled"], 1);
  // The reserved field of the game state is left out of the dump.
  EXPECT_FALSE(gs.contains("reserved52"));

  const nlohmann::json calendar = RunTool({"dump", Save().string(), "calendar"}).json();
  // The calendar dump has 366 rows, and its day numbers start at 1.
  ASSERT_EQ(calendar.size(), 366u);
  EXPECT_EQ(calendar[0]["dayNumber"], 1);

  const nlohmann::json fixtures = RunTool({"dump", Save().string(), "fixtures"}).json();
  EXPECT_EQ(fixtures.size(), world.fixtures.size());
  EXPECT_FALSE(fixtures.empty());
}

TEST_F(GameCommandsTest, MatchdayPlaysTheCurrentDayTheSameWayForOneSeed) {
  // Without the cup the first day of the game is a league day.
  const std::string game = (*dir_ / "liga.s11").string();
  // A second game without --cup, so that the current day has league games to play.
  ASSERT_EQ(RunTool({"new", "--data", Data().string(), "--out", game, "--seed", "5", "--countries",
                     "29", "--main", "29", "--coach", "Ana=Clube 03"})
                .exitCode,
            0);
  const std::string out = (*dir_ / "depois.s11").string();
  const testing::CliRun first = RunTool({"matchday", game, "--seed", "9", "--out", out});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const nlohmann::json day = first.json();
  EXPECT_GT(day["jogos"].get<int>(), 0) << first.out;
  EXPECT_EQ(day["jogos"].get<std::size_t>(), day["resultados"].size());
  for (const nlohmann::json& r : day["resultados"]) {
    EXPECT_GE(r["golsMandante"].get<int>(), 0);
    EXPECT_GE(r["publico"].get<int>(), 0);
  }
  // Running again with seed 9 and no --out gives the same output, so the results depend only on
  // the save and the seed.
  EXPECT_EQ(RunTool({"matchday", game, "--seed", "9"}).out, first.out);

  World after(0);
  ASSERT_TRUE(LoadGameFromFile(after, out).ok);
  int played = 0;
  for (const Fixture& f : after.fixtures)
    played += f.played;
  // The saved fixtures marked played must add up to the number of games the command reported.
  EXPECT_EQ(played, day["jogos"].get<int>());

  EXPECT_NE(RunTool({"matchday", (*dir_ / "nada.s11").string()}).exitCode, 0);
}

TEST_F(GameCommandsTest, BadNewGameArgumentsAreRefused) {
  const std::string data = Data().string();
  const std::string out = (*dir_ / "outro.s11").string();
  // Each case must fail: an unknown country name, format 15, a coach without a club or without a
  // name, a country both offered and custom, a custom league short of 42 clubs, a club name that
  // matches every club, one club taken twice, seven coaches, and no coach at all.
  const std::vector<std::vector<std::string>> cases = {
      {"--countries", "Atlântida", "--coach", "Ana=Clube 01"},
      {"--countries", "29", "--format", "15", "--coach", "Ana=Clube 01"},
      {"--countries", "29", "--coach", "Ana"},
      {"--countries", "29", "--coach", "=Clube 01"},
      {"--countries", "29", "--custom", "29", "--coach", "Ana=Clube 01"},
      {"--custom", "29", "--coach", "Ana=Clube 01"},  // 22 clubs, the floor is 42
      {"--countries", "29", "--coach", "Ana=Clube"},  // names every club
      {"--countries", "29", "--coach", "Ana=Clube 01", "--coach", "Bia=Clube 01"},
      {"--countries", "29", "--coach", "A=Clube 01", "--coach", "B=Clube 02", "--coach",
       "C=Clube 04", "--coach", "D=Clube 05", "--coach", "E=Clube 06", "--coach", "F=Clube 07",
       "--coach", "G=Clube 08"},
      {"--countries", "29"},
  };
  for (std::vector<std::string> args : cases) {
    args.insert(args.begin(), {"new", "--data", data, "--out", out});
    const testing::CliRun run = RunTool(args);
    // The message shows the arguments after the common prefix and the last argument, which tell
    // the cases apart.
    EXPECT_NE(run.exitCode, 0) << args[5] << " " << args[6] << " " << args.back();
  }
  // No refused call may leave the output file behind.
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(GameCommandsTest, PlayRecordsItsRunAndReplayChecksIt) {
  const std::string save = Save().string();
  const std::string played = (*dir_ / "jogado.s11").string();
  const std::string recording = (*dir_ / "jogado.rec").string();
  const testing::CliRun play =
      RunTool({"play", save, "--days", "3", "--seed", "4", "--out", played, "--record", recording});
  ASSERT_EQ(play.exitCode, 0) << play.err;

  // Replaying the recording over the save it started from must confirm all three recorded days and
  // the final state.
  const testing::CliRun replay = RunTool({"replay", save, recording});
  EXPECT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_NE(replay.out.find("confere em 3 dia(s) gravado(s) e no fim"), std::string::npos)
      << replay.out;

  // The recording does not start from the played save, so replaying over it is refused with that
  // message.
  const testing::CliRun otherSave = RunTool({"replay", played, recording});
  EXPECT_NE(otherSave.exitCode, 0);
  EXPECT_NE(otherSave.err.find("não começa deste jogo salvo"), std::string::npos) << otherSave.err;

  const std::string damaged = (*dir_ / "estragado.rec").string();
  // A recording whose header is not known is refused before any day is replayed.
  WriteBytes(damaged, "tornelio-replay 2\n");
  const testing::CliRun refused = RunTool({"replay", save, damaged});
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.err.find("cabeçalho desconhecido"), std::string::npos) << refused.err;
}

// "play" on a file it saved itself goes on as one run of the same game
// would, given the seed each run starts with.
TEST_F(GameCommandsTest, PlayingOnASavedFileEqualsOneRunOfTheGame) {
  const std::string middle = (*dir_ / "meio.s11").string();
  const std::string end = (*dir_ / "fim.s11").string();
  ASSERT_EQ(
      RunTool({"play", Save().string(), "--days", "3", "--seed", "4", "--out", middle}).exitCode,
      0);
  ASSERT_EQ(RunTool({"play", middle, "--days", "2", "--seed", "9", "--out", end}).exitCode, 0);

  // Seed 4 matches the first play run. The rng is set to 9 between the two PlayHeadless calls, as
  // the second run starts with seed 9, so the files must match byte for byte.
  World w(4);
  ASSERT_TRUE(LoadGameFromFile(w, Save()).ok);
  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  session.BeginLoaded();
  PlayHeadless(w, session, coach, {.days = 3});
  w.rng = Rng(9);
  PlayHeadless(w, session, coach, {.days = 2});
  const std::string oneRun = (*dir_ / "uma-vez.s11").string();
  ASSERT_TRUE(SaveGameToFile(w, oneRun).ok);
  EXPECT_TRUE(testing::ReadBytes(end) == testing::ReadBytes(oneRun));
}

TEST_F(GameCommandsTest, TakenClubGivesTheGameMessage) {
  const testing::CliRun run =
      RunTool({"new", "--data", Data().string(), "--out", (*dir_ / "x.s11").string(), "--countries",
               "29", "--coach", "Ana=Clube 01", "--coach", "Bia=Clube 01"});
  EXPECT_NE(run.exitCode, 0);
  // Two coaches on one club fail with the game's own text.
  EXPECT_NE(run.err.find("Este time já é de um treinador humano"), std::string::npos) << run.err;
}

// Every table of a hand-built world, one JSON element per record.
TEST(DumpCommand, EveryTableHasOneElementPerRecord) {
  TempDir dir;
  World w = testing::MakeTestWorld();
  ASSERT_TRUE(SaveGameToFile(w, dir / "x.s11").ok);
  World loaded(0);
  ASSERT_TRUE(LoadGameFromFile(loaded, dir / "x.s11").ok);
  // The calendar is added to the sizes by hand, and ForEachSavedTable fills in every other saved
  // table, so each dumped array can be checked against its record count.
  std::map<std::string, std::size_t> sizes{{"calendar", loaded.calendar.size()}};
  ForEachSavedTable(loaded, [&](std::string_view name, const auto& table) {
    sizes[std::string(name)] = table.size();
  });
  for (const std::string& name : cli::DumpTableNames()) {
    SCOPED_TRACE(name);
    const testing::CliRun run = RunTool({"dump", (dir / "x.s11").string(), name});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json json = run.json();
    // The game state dumps as a single object, so the test checks a field instead of a size.
    if (name == "gamestate") {
      EXPECT_EQ(json["humanClub"], 0);
    } else {
      EXPECT_EQ(json.size(), sizes.at(name));
    }
  }
  const testing::CliRun unknown = RunTool({"dump", (dir / "x.s11").string(), "jogadores"});
  EXPECT_NE(unknown.exitCode, 0);
  // An unknown table name fails, and the error text includes the valid name players.
  EXPECT_NE(unknown.err.find("players"), std::string::npos);
}

TEST(InfoAndDump, RefusedFilesGiveTheGameMessages) {
  TempDir dir;
  World w = testing::MakeTestWorld();
  // A save of version 10 and a save one byte short are both refused.
  w.gs.saveVersion = 10;
  WriteBytes(dir / "v10.s11", SerializeSavedGame(w));
  const std::string good = SerializeSavedGame(testing::MakeTestWorld());
  WriteBytes(dir / "curto.s11", good.substr(0, good.size() - 1));

  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"info", (dir / "v10.s11").string()}, "arquivo inválido"},
      {{"info", (dir / "nada.s11").string()}, "Erro ao carregar o arquivo"},
      {{"dump", (dir / "v10.s11").string(), "clubs"},
       "Este arquivo não é válido ou está corrompido"},
      {{"dump", (dir / "curto.s11").string(), "clubs"},
       "Este arquivo não é válido ou está corrompido"},
      {{"dump", (dir / "nada.s11").string(), "clubs"}, "Erro ao carregar o arquivo"},
  };
  for (const auto& c : cases) {
    const testing::CliRun run = RunTool(c.args);
    EXPECT_NE(run.exitCode, 0) << c.args[1];
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace tornelio
