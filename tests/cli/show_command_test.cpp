/*
 * Runs the tool's show command end to end against three saves built once per suite: a fresh game,
 * the same game after one matchday, and a copy of the played game with a champion pair and one
 * transfer added. Each test builds the arguments "show <save> <table> [options]". It then checks
 * one of three things: the header of the text table, the rows of the --json output, or, for a bad
 * call, the exit code, the stderr message and an empty stdout. The fixture owns the temporary
 * directory for every test, so the tests only read the saves.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "chronicle/history.h"
#include "cli/cli_test_support.h"
#include "files/saved_game.h"
#include "files/team_test_support.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using testing::CliRun;
using testing::RunTool;
using testing::TempDir;

// A league-only game of 22 Brazilian clubs (two divisions of ten), saved before and after its first
// (league) day, and a copy of the played game with history rows added.
class ShowCommandTest : public ::testing::Test {
 protected:
  // The steps depend on each other in order: the matchday reads the fresh save, and the history
  // copy reads the played one. A failed ASSERT returns from this function early and leaves the
  // later saves unwritten.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    testing::WriteSmallDatabase(*dir_ / "data", 22);
    ASSERT_EQ(RunTool({"new", "--data", (*dir_ / "data").string(), "--out", Fresh(), "--seed", "5",
                       "--countries", "brasil", "--main", "29", "--coach", "Ana=Clube 03"})
                  .exitCode,
              0);
    const CliRun day = RunTool({"matchday", Fresh(), "--seed", "9", "--out", Played()});
    ASSERT_EQ(day.exitCode, 0) << day.err;
    WriteHistoryGame();
  }
  // Pairs with the new in SetUpTestSuite; no test may use dir_ after this.
  static void TearDownTestSuite() { delete dir_; }

  static std::string Fresh() { return (*dir_ / "novo.s11").string(); }
  static std::string Played() { return (*dir_ / "jogado.s11").string(); }
  static std::string WithHistory() { return (*dir_ / "historia.s11").string(); }

  // Linear search on the exact UTF-8 name, so case matters here, unlike the CLI's --club; returns
  // -1 when no club matches.
  static int ClubIndex(const World& w, const std::string& name) {
    for (int i = 0; i < static_cast<int>(w.clubs.size()); ++i)
      if (w.clubs[i].nome.utf8() == name) return i;
    return -1;
  }

  // A finished first division and one sale, as the season's end and the
  // market would leave them.
  static void WriteHistoryGame() {
    // Starts from the played save, so the history copy also holds that day's results.
    World w(0);
    ASSERT_TRUE(LoadGameFromFile(w, Played()).ok);
    const int league = FindCompetition(w, kEvLeague, 29, 1, -1, -1);
    const int champion = ClubIndex(w, "Clube 07");
    const int runnerUp = ClubIndex(w, "Clube 11");
    // The two rows differ only in the club, the value 1 or 2, and the coach.
    // HistoryTablesShowTheRecordedRows expects them as one champions row with Clube 07 as champion
    // and Clube 11 as runner-up.
    w.champions.push_back({1, league, champion, 1, w.clubs[champion].tecnico});
    w.champions.push_back({1, league, runnerUp, 2, w.clubs[runnerUp].tecnico});
    // Value-initialised, so the fields not set below start at zero. Player 1 moves from the
    // runner-up to the champion for 1 250 000, which the transfers table prints as "$1 250 000".
    Transfer sale{};
    sale.player = 1;
    sale.date = Today(w);
    sale.from = runnerUp;
    sale.to = champion;
    sale.price = 1250000;
    w.transfers.push_back(sale);
    ASSERT_TRUE(SaveGameToFile(w, WithHistory()).ok);
  }

  // Prefixes the subcommand so callers pass only the save, the table and its options; args is
  // taken by value, so the caller's vector is left unchanged.
  static std::vector<std::string> Show(std::vector<std::string> args) {
    args.insert(args.begin(), "show");
    return args;
  }

  // Shared by every test in the suite; null until SetUpTestSuite runs.
  static TempDir* dir_;
};

TempDir* ShowCommandTest::dir_ = nullptr;

// The header of a text table: the line above the rule, blanks collapsed.
std::string HeaderOf(const std::string& text) {
  std::istringstream in(text);
  std::string previous;
  // previous is updated only after each line is examined, so when the first all-dash line is found
  // it still holds the line above it. A rule on the very first line gives an empty header.
  for (std::string line; std::getline(in, line); previous = line) {
    // An empty line is not a rule; npos from find_first_not_of means every character is '-'.
    if (!line.empty() && line.find_first_not_of('-') == std::string::npos) {
      std::istringstream words(previous);
      std::string header;
      // Reading word by word collapses the padding, e.g. "Jogador   Gols  Pos" becomes "Jogador
      // Gols Pos".
      for (std::string word; words >> word;)
        header += (header.empty() ? "" : " ") + word;
      return header;
    }
  }
  // Output with no rule at all gives an empty string, which fails the comparison.
  return {};
}

TEST_F(ShowCommandTest, EveryTablePrintsItsHeader) {
  const struct {
    std::vector<std::string> args;
    std::string header;
  } cases[] = {
      {{"table"}, "Pos Clube PG J V E D GP GC SG"},
      {{"table", "--country", "Brasil", "--division", "2"}, "Pos Clube PG J V E D GP GC SG"},
      {{"fixtures", "--club", "clube 03"}, "Data Campeonato Mandante Placar Visitante"},
      {{"champions"}, "Competição Ano Campeão Vice-Campeão Artilheiro"},
      {{"scorers", "--country", "29"}, "Pos Jogador Clube Gols Jogos"},
      {{"transfers"}, "Data Jogador De Para Valor"},
      {{"squad", "--club", "CLUBE 03"}, "Nº P Nome Idade Força Energia Salário Valor Contrato"},
  };
  // Club names come in mixed case ("clube 03", "CLUBE 03") because the lookup ignores case; the
  // country is given once by name and once by number.
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // The save path goes before the table name, so the full command is "show <save> <table>
    // [options]".
    args.insert(args.begin(), Played());
    const CliRun run = RunTool(Show(args));
    EXPECT_EQ(run.exitCode, 0) << c.args[0] << ": " << run.err;
    EXPECT_EQ(HeaderOf(run.out), c.header) << run.out;
  }
}

TEST_F(ShowCommandTest, TableRanksTheDayResults) {
  const CliRun run = RunTool(Show({Played(), "table", "--json"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json json = run.json();
  EXPECT_EQ(json["titulo"], "Camp. Brasileiro");
  const nlohmann::json& rows = json["linhas"];
  // Ten rows, one of the two ten-club divisions, because no --division is given.
  ASSERT_EQ(rows.size(), 10u);
  int goalsFor = 0;
  int goalsAgainst = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const nlohmann::json& r = rows[i];
    EXPECT_EQ(r["posicao"], i + 1);
    EXPECT_EQ(r["jogos"], 1);
    // Three points for a win and one for a draw, e.g. 1 win and 0 draws gives 3 points.
    EXPECT_EQ(r["pontos"], 3 * r["vitorias"].get<int>() + r["empates"].get<int>());
    EXPECT_EQ(r["saldo"], r["golsPro"].get<int>() - r["golsContra"].get<int>());
    if (i > 0) {
      // Rows must come in non-increasing points order; how ties are broken is not checked.
      EXPECT_LE(r["pontos"], rows[i - 1]["pontos"]);
    }
    goalsFor += r["golsPro"].get<int>();
    goalsAgainst += r["golsContra"].get<int>();
  }
  // In a league-only game each goal counts for one club of the division and against another, so
  // the two sums match.
  EXPECT_EQ(goalsFor, goalsAgainst);
  // Any played match gives at least one point to some club, so the leader has more than zero.
  EXPECT_GT(rows[0]["pontos"].get<int>(), 0);
}

TEST_F(ShowCommandTest, FixturesShowTheScoreOnlyOfPlayedMatches) {
  const nlohmann::json rows =
      RunTool(Show({Played(), "fixtures", "--club", "Clube 03", "--json"})).json()["linhas"];
  // 18 rows: two games against each of the other nine clubs. Only the first day is played, so only
  // row 0 has a real score.
  ASSERT_EQ(rows.size(), 18u);
  // A played match shows the goals as "NxM"; unplayed ones show the bare "x".
  const std::regex score(R"(\d+x\d+)");
  EXPECT_TRUE(std::regex_match(rows[0]["placar"].get<std::string>(), score)) << rows[0];
  for (std::size_t i = 1; i < rows.size(); ++i)
    EXPECT_EQ(rows[i]["placar"], "x") << i;
  for (const nlohmann::json& r : rows) {
    EXPECT_TRUE(r["mandante"] == "Clube 03" || r["visitante"] == "Clube 03") << r;
    EXPECT_EQ(r["campeonato"], "Campeonato Brasileiro");
  }
  // The same first fixture in the fresh save has no score yet.
  const nlohmann::json before =
      RunTool(Show({Fresh(), "fixtures", "--club", "Clube 03", "--json"})).json()["linhas"];
  EXPECT_EQ(before[0]["placar"], "x");
}

TEST_F(ShowCommandTest, SquadListsEveryPlayerOfTheClub) {
  const nlohmann::json rows =
      RunTool(Show({Fresh(), "squad", "--club", "Clube 03", "--json"})).json()["linhas"];
  // The test expects 15 players for Clube 03 in the small database.
  ASSERT_EQ(rows.size(), 15u);
  for (const nlohmann::json& r : rows) {
    // posicao must be one of the letters G, L, Z, M or A.
    EXPECT_NE(std::string("GLZMA").find(r["posicao"].get<std::string>()), std::string::npos) << r;
    EXPECT_TRUE(r["nome"].get<std::string>().starts_with("Clube 03 Jogador")) << r;
    // Contract ends print as dd/mm/yyyy.
    EXPECT_TRUE(
        std::regex_match(r["fimContrato"].get<std::string>(), std::regex(R"(\d\d/\d\d/\d{4})")))
        << r;
  }
}

TEST_F(ShowCommandTest, ScorersCountTheDayGoals) {
  const nlohmann::json rows = RunTool(Show({Played(), "scorers", "--json"})).json()["linhas"];
  ASSERT_FALSE(rows.empty());
  // After one day every listed scorer has exactly one game, and rows come in non-increasing order
  // of goals.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]["jogos"], 1) << rows[i];
    if (i > 0) {
      EXPECT_LE(rows[i]["gols"], rows[i - 1]["gols"]);
    }
  }
  // Before any match there are no goals, so the fresh save gives an empty list rather than an
  // error.
  EXPECT_EQ(RunTool(Show({Fresh(), "scorers", "--json"})).json()["linhas"].size(), 0u);
}

TEST_F(ShowCommandTest, HistoryTablesShowTheRecordedRows) {
  World w(0);
  // Loaded only to learn player 1's name, which the transfers row must show.
  ASSERT_TRUE(LoadGameFromFile(w, WithHistory()).ok);
  const nlohmann::json champions =
      RunTool(Show({WithHistory(), "champions", "--json"})).json()["linhas"];
  // The whole rows array is compared, so no other champions row may appear. artilheiro is empty
  // because WriteHistoryGame records no top scorer.
  const nlohmann::json expected = {{{"competicao", "Camp. Brasileiro"},
                                    {"ano", 2011},
                                    {"campeao", "Clube 07"},
                                    {"viceCampeao", "Clube 11"},
                                    {"artilheiro", ""}}};
  EXPECT_EQ(champions, expected);

  const nlohmann::json transfers =
      RunTool(Show({WithHistory(), "transfers", "--json"})).json()["linhas"];
  ASSERT_EQ(transfers.size(), 1u);
  EXPECT_EQ(transfers[0]["jogador"], w.players[1].nome.utf8());
  EXPECT_EQ(transfers[0]["de"], "Clube 11");
  EXPECT_EQ(transfers[0]["para"], "Clube 07");
  // Money is printed with a leading $ and a blank between each group of three digits.
  EXPECT_EQ(transfers[0]["valor"], "$1 250 000");

  // Without --json, an empty table prints "(nenhum registro)" where the rows would be.
  const CliRun empty = RunTool(Show({Fresh(), "champions"}));
  EXPECT_NE(empty.out.find("(nenhum registro)"), std::string::npos) << empty.out;
}

// Each bad call must exit with 1, name its problem on stderr and print nothing on stdout.
// Argentina is a known country, but this game was created with brasil only, hence a different
// message from the one for Atlântida. Division 3 fails because the game has two divisions.
// nada.s11 was never written.
TEST_F(ShowCommandTest, BadArgumentsFailWithAMessage) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{Played(), "squad", "--club", "Clube 99"}, "Clube desconhecido: Clube 99"},
      {{Played(), "fixtures"}, "--club"},
      {{Played(), "table", "--division", "3"}, "Divisão inexistente: 3"},
      {{Played(), "scorers", "--division", "0"}, "Divisão inexistente: 0"},
      {{Played(), "table", "--country", "Atlântida"}, "País desconhecido: Atlântida"},
      {{Played(), "table", "--country", "Argentina"}, "País sem liga neste jogo: Argentina"},
      {{Played(), "champions", "--club", "Clube 03"}, "--club não vale para champions"},
      {{Played(), "squad", "--club", "Clube 03", "--division", "1"}, "--division não vale"},
      {{Played(), "artilharia"}, "Tabela desconhecida: artilharia"},
      {{(*dir_ / "nada.s11").string(), "table"}, "Erro ao carregar o arquivo"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(Show(c.args));
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

}  // namespace
}  // namespace tornelio
