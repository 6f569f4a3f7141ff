// A whole new game from a small database: options, refusals, the world's
// counters, competitions, contracts, referees, welcome e-mails and the first
// screen.

#include "setup/new_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "new_game_support.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using testing::TestDatabase;

// Argentina's country code, as the refusal "11 (Argentina)" shows. Its five clubs are loaded, but
// ListOfferedLeagues does not return it, so it stands for a country without a league.
constexpr int kArgentina = 11;

class NewGameTest : public ::testing::Test {
 protected:
  // The default options fix the seed at 42, which the same-seed test relies on. They pick both
  // offered countries and one coach at "Bra 19"; each test changes only what it checks.
  NewGameOptions Options(std::vector<HumanCoachChoice> coaches = {{"Ana", "Bra 19"}}) {
    NewGameOptions options;
    options.dataDir = db.dir();
    options.settingsFile = db.settingsFile();
    options.seed = 42;
    options.countries = {kBrasil, kInglaterra};
    options.coaches = std::move(coaches);
    return options;
  }

  // The club counts feed the numbers below. Argentina plus Inglaterra is 5 + 22 = 27 clubs in the
  // custom-floor refusal, and all three countries make 5 + 24 + 22 = 51 league clubs in the custom
  // championship.
  void SetUp() override {
    db.AddClubs(kInglaterra, "Ing", 22);
    db.AddClubs(kBrasil, "Bra", 24);
    db.AddClubs(kArgentina, "Arg", 5);
  }

  TestDatabase db;
};

TEST_F(NewGameTest, ListsTheOfferedLeagues) {
  // Brasil comes first although Inglaterra's clubs were added first, and Argentina's five clubs
  // give no entry.
  const std::vector<OfferedLeague> offered = ListOfferedLeagues(db.dir());
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].countryCode, kBrasil);
  EXPECT_EQ(offered[0].clubCount, 24);
  EXPECT_EQ(offered[1].countryCode, kInglaterra);
}

TEST_F(NewGameTest, BuildsARealGameReadyForItsFirstDay) {
  std::vector<int> progress;
  NewGameOptions options = Options({{"Ana", "Bra 19"}, {"Bruno", "ing 18"}});
  options.countries = {kInglaterra, kBrasil};  // the grid's order wins
  options.competitions.cup = true;
  // The callback records each progress value the build reports, for the checks on its first, last
  // and order.
  const NewGameResult result = BuildNewGame(options, [&](int p) { progress.push_back(p); });
  ASSERT_EQ(result.error, "");
  ASSERT_TRUE(result.world);
  const World& w = *result.world;

  // Progress must open at 10, end at 100 and never go back.
  EXPECT_EQ(progress.front(), 10);
  EXPECT_EQ(progress.back(), 100);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

  const GameState& gs = w.gs;
  ASSERT_EQ(w.countryLeagues.size(), 2u);
  EXPECT_EQ(w.countryLeagues[0].countryCode, kBrasil);
  EXPECT_EQ(gs.countryCode, kBrasil);
  EXPECT_EQ(gs.saveVersion, 11);
  EXPECT_EQ(gs.temporada, 1);
  EXPECT_EQ(gs.humanClubCount, 2);
  EXPECT_EQ(w.clubs[gs.humanClubs[0]].nome.utf8(), "Bra 19");
  // Bruno asked for "ing 18" in lower case, yet his club is "Ing 18", so the club name matches
  // regardless of case.
  EXPECT_EQ(w.clubs[gs.humanClubs[1]].nome.utf8(), "Ing 18");
  // Slots after the last coach hold -1.
  EXPECT_EQ(gs.humanClubs[2], -1);
  EXPECT_EQ(gs.currentCoachSlot, gs.humanClub);
  EXPECT_EQ(gs.numclubesextra, 5) << "Argentina's clubs come as extra clubs";

  // Friendlies, two divisions of Brasil, two of Inglaterra, two cups.
  ASSERT_EQ(w.competitions.size(), 1u + 2 + 2 + 2);
  // Friendlies come first, then Brasil's two divisions, then Inglaterra's. The cups follow at
  // indexes 5 and 6 in the same country order, so index 6 is Inglaterra's cup.
  EXPECT_EQ(w.competitions[0].kind, kEvFriendly);
  EXPECT_EQ(w.competitions[1].key, kBrasil);
  EXPECT_EQ(w.competitions[5].kind, kEvCup);
  EXPECT_EQ(w.competitions[6].key, kInglaterra);

  // Contracts end 10 to 39 whole weeks after the first event day.
  Date earliest = w.players[1].fimcontrato;
  // Index 0 is left out of this scan, as in every player loop here.
  Date latest = earliest;
  for (std::size_t i = 1; i < w.players.size(); ++i) {
    earliest = std::min(earliest, w.players[i].fimcontrato);
    latest = std::max(latest, w.players[i].fimcontrato);
  }
  // Ends from 10 to 39 weeks allow a spread of at most 29 weeks (203 days). Requiring more than 20
  // weeks (140 days) shows the draw uses most of that range.
  EXPECT_LE(latest - earliest, 29 * 7);
  EXPECT_GT(latest - earliest, 20 * 7);
  // Each end date must be a whole number of weeks away from the earliest one.
  for (std::size_t i = 1; i < w.players.size(); ++i)
    ASSERT_EQ(static_cast<long>(w.players[i].fimcontrato - earliest) % 7, 0);
  // All six national referee counts must be at least one.
  for (int n = 0; n < 6; ++n)
    EXPECT_GE(gs.arbitrosNacionais[n], 1);

  // One welcome e-mail goes to each human club, in coach-slot order.
  ASSERT_EQ(w.emails.size(), 2u);
  EXPECT_EQ(w.emails[0].clube, gs.humanClubs[0]);
  EXPECT_EQ(w.emails[0].texto, 73);
  EXPECT_EQ(w.emails[1].clube, gs.humanClubs[1]);
  EXPECT_EQ(result.first.kind, FirstScreenKind::kMainScreen);
}

TEST_F(NewGameTest, TheSameSeedBuildsTheSameWorld) {
  // Both builds use seed 42, so every player's strength must match index by index.
  const NewGameResult a = BuildNewGame(Options());
  const NewGameResult b = BuildNewGame(Options());
  ASSERT_TRUE(a.world && b.world);
  ASSERT_EQ(a.world->players.size(), b.world->players.size());
  for (std::size_t i = 1; i < a.world->players.size(); ++i)
    ASSERT_EQ(a.world->players[i].forca, b.world->players[i].forca);
}

// Each case starts from valid defaults and changes one option. The build must return that exact
// message and no world.
TEST_F(NewGameTest, RefusesBadChoicesWithoutAWorld) {
  struct Case {
    const char* what;
    std::function<void(NewGameOptions&)> change;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"no league", [](auto& o) { o.countries.clear(); }, "Selecione pelo menos uma liga"},
      {"taken club",
       [](auto& o) {
         // A second coach asks for the club the first coach already holds.
         o.coaches.push_back({"Bruno", "Bra 19"});
       },
       "Este time já é de um treinador humano"},
      {"unknown club", [](auto& o) { o.coaches[0].club = "Nada"; },
       "Nenhum clube disponível se chama \"Nada\""},
      {"not offered", [](auto& o) { o.countries = {kArgentina}; },
       "País sem liga disponível: 11 (Argentina)"},
      {"format", [](auto& o) { o.format = 12; },
       "Formato inválido: use 10 ou 20 times por divisão"},
      {"no coach", [](auto& o) { o.coaches.clear(); }, "Informe de um a seis treinadores"},
      {"custom floor",
       [](auto& o) {
         // In custom mode the marked countries give 5 + 22 = 27 clubs, under the floor of 42 that
         // the message states.
         o.mode = GameMode::kCustom;
         o.customCountries = {kArgentina, kInglaterra};
       },
       "Times selecionados: 27 (são necessários pelo menos 42)"},
  };
  // The options are rebuilt for every case, so changes never carry over from one case to the next.
  for (const Case& c : cases) {
    NewGameOptions options = Options();
    c.change(options);
    const NewGameResult result = BuildNewGame(options);
    EXPECT_EQ(result.error, c.error) << c.what;
    EXPECT_FALSE(result.world) << c.what;
  }
}

TEST_F(NewGameTest, AnAmbiguousClubNameListsTheCandidates) {
  // A second Brazilian club with the same name makes the coach's choice ambiguous.
  db.AddClub(kBrasil, "Bra 19", 20);
  const NewGameResult result = BuildNewGame(Options());
  EXPECT_FALSE(result.world);
  // Listed in the order of the clubs' table, which the loading draws.
  const std::string prefix = "Vários clubes se chamam \"Bra 19\": ";
  // The loading decides which clubs' table row comes first, so both orders of the two candidates
  // are accepted.
  EXPECT_TRUE(result.error == prefix + "Bra 19 [c1040.t11], Bra 19 [c1051.t11]" ||
              result.error == prefix + "Bra 19 [c1051.t11], Bra 19 [c1040.t11]")
      << result.error;
}

TEST_F(NewGameTest, TheCustomChampionshipPlaysOneLeagueOfEveryMarkedClub) {
  // The coach takes an Argentine club, which is only possible in custom mode, where a marked
  // country needs no offered league.
  NewGameOptions options = Options({{"Ana", "Arg 3"}});
  options.mode = GameMode::kCustom;
  options.customCountries = {kArgentina, kBrasil, kInglaterra};
  options.format = 20;
  options.competitions.cup = true;
  options.competitions.worldCup = true;  // not played in the custom championship
  db.AddNationalTeam(kBrasil, 20);
  const NewGameResult result = BuildNewGame(options);
  ASSERT_EQ(result.error, "");
  const World& w = *result.world;
  // All 51 marked clubs play in the league under the custom code, none are extra, and the human
  // club takes that country code. The world cup and Brasil's national team are dropped. The
  // competitions are friendlies, two divisions and a single cup.
  EXPECT_EQ(w.gs.countryCode, kCustomChampionship);
  EXPECT_EQ(w.gs.numclubesliga, 51);
  EXPECT_EQ(w.gs.numclubesextra, 0);
  EXPECT_TRUE(w.nationalTeams.empty());
  EXPECT_EQ(w.gs.worldCupEnabled, 0);
  EXPECT_EQ(w.clubs[w.gs.humanClub].pais, kCustomChampionship);
  EXPECT_EQ(w.competitions.size(), 1u + 2 + 1);
}

TEST_F(NewGameTest, NationalTeamsComeWithATournament) {
  // Only Brasil and Argentina get national teams. Ticking the Copa America box loads both.
  db.AddNationalTeam(kBrasil, 20);
  db.AddNationalTeam(kArgentina, 20);
  NewGameOptions options = Options();
  options.competitions.copaAmerica = true;
  const NewGameResult result = BuildNewGame(options);
  ASSERT_EQ(result.error, "");
  const World& w = *result.world;
  EXPECT_EQ(w.nationalTeams.size(), 2u);
  EXPECT_EQ(w.gs.continental1Enabled, 1) << "a national-team box checks the first continental cup";
  // Each loaded national team adds one club after the league and extra clubs, hence the + 2.
  EXPECT_EQ(w.clubs.size(), static_cast<std::size_t>(w.gs.numclubesliga + w.gs.numclubesextra + 2));
}

}  // namespace
}  // namespace tornelio
