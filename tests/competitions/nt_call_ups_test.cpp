/*
 * Tests how national teams are called up. CallUpSquad fills each position's quota with the
 * strongest clubbed players of the country. ReturnCallUps sends every one of them back and ends a
 * human's charge of the team. CanFieldSquad decides whether a computer team can take part. The
 * human side is checked through the limits, confirmation, search and status texts. The fixture
 * sets player 0 aside, so every scan starts at index 1, and it gives each test a national team
 * with four domestic clubs to draw from.
 */
#include "competitions/nt_call_ups.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "competitions/nt_tournament.h"
#include "season_world.h"
#include "world/countries.h"

namespace tornelio::competitions {
namespace {

// A second country, used for players who must be passed over and for a second national team.
constexpr int kArgentina = 11;

struct CallUpTest : testing::Test {
  // Player 0 is given no club, and every loop below starts at index 1, so it never counts as a
  // candidate or a call-up.
  CallUpTest() : w(test::MakeSeasonWorld(2)) {
    w.players.push_back(Player{});
    w.players[0].clube = -1;
    test::AddCountry(w, kBrasil, 4);
    // The national team is itself a club index. Players already at it, or moved to it by a
    // call-up, have `clube == team`.
    team = test::AddNationalTeam(w, kBrasil, 20);
  }

  // Adds one player aged 25 and returns its index in `w.players`. The defaults give a scoreless
  // Brazilian.
  int AddPlayer(int club, int position, int forca, int gols = 0, int country = kBrasil,
                const char* name = "Jogador") {
    Player p{};
    p.nome.assignUtf8(name);
    p.clube = club;
    p.nacionalidade = country;
    p.posicao = position;
    p.forca = forca;
    p.gols = gols;
    p.idade = 25;
    w.players.push_back(p);
    return static_cast<int>(w.players.size()) - 1;
  }

  // `perPosition` players of every position, strengths 50, 51, ... spread
  // over the four clubs.
  void AddPool(int perPosition) {
    for (int pos = 0; pos < 5; ++pos)
      for (int i = 0; i < perPosition; ++i)
        AddPlayer(i % 4, pos, 50 + i);
  }

  World w;
  int team = -1;
};

// Ten players per position with strengths 50..59, plus three strong players who must not be
// called: one already at the team, one foreigner and one without a club. Each called player must
// be among the top quota of the pool. With a quota of 3, for example, the bound is 60 - 3 = 57, so
// 57, 58 and 59 qualify.
TEST_F(CallUpTest, QuotasTakeTheStrongestOfEachPosition) {
  AddPool(10);
  const int own = AddPlayer(team, 3, 99);
  const int foreigner = AddPlayer(0, 4, 99, 0, kArgentina);
  const int free = AddPlayer(-1, 4, 99);
  CallUpSquad(w, team);

  std::array<int, 5> called{};
  for (std::size_t i = 1; i < w.players.size(); ++i) {
    const Player& p = w.players[i];
    if (p.clube != team) continue;
    ++called[p.posicao];
    EXPECT_GE(p.forca, 50 + 10 - kCallUpQuotas[p.posicao]) << i;
  }
  EXPECT_EQ(called, (std::array<int, 5>{3, 4, 4, 8, 6}));
  // The player who was already at the national team is released to no club. It is still recorded
  // first in `callUps`, with the team as its club, which gives 25 quota places plus 1 record.
  EXPECT_EQ(w.players[own].clube, -1);
  EXPECT_EQ(w.players[foreigner].clube, 0);
  EXPECT_EQ(w.players[free].clube, -1);
  ASSERT_EQ(w.callUps.size(), 26u);
  EXPECT_EQ(w.callUps[0].player, own);
  EXPECT_EQ(w.callUps[0].club, team);
}

// Four goalkeepers of strength 70 compete for the three goalkeeper places. The one with 5 goals
// wins the tie over the scoreless ones. The 69 with 50 goals stays out, because strength is
// compared before goals.
TEST_F(CallUpTest, EqualStrengthGoesToTheTopScorer) {
  for (int i = 0; i < 3; ++i)
    AddPlayer(0, 0, 70);
  const int scorer = AddPlayer(1, 0, 70, 5);
  const int weaker = AddPlayer(1, 0, 69, 50);
  CallUpSquad(w, team);
  EXPECT_EQ(w.players[scorer].clube, team);
  EXPECT_EQ(w.players[weaker].clube, 1);
}

// Remembers every player's club beforehand, then makes the team human-run with coach 3, so the
// return can be checked to undo all of this.
TEST_F(CallUpTest, ReturnPutsEveryPlayerBackAndEndsTheHumanCharge) {
  AddPool(10);
  const int own = AddPlayer(team, 2, 40);
  std::vector<int> clubs;
  for (const Player& p : w.players)
    clubs.push_back(p.clube);
  clubs[own] = team;
  NtState nt = LoadNtState(w.gs);
  nt.humanTeamCount = 1;
  nt.humanTeams[0] = team;
  StoreNtState(w.gs, nt);
  w.clubs[team].humano = 1;
  w.clubs[team].tecnico = 3;

  CallUpSquad(w, team);
  ReturnCallUps(w);
  for (std::size_t i = 1; i < w.players.size(); ++i)
    EXPECT_EQ(w.players[i].clube, clubs[i]) << i;
  EXPECT_TRUE(w.callUps.empty());
  EXPECT_EQ(w.clubs[team].humano, 0);
  EXPECT_EQ(w.clubs[team].tecnico, -1);
  // Club 0 holds pool indices 0, 4 and 8 of each position, so its recounted squad is 3 × 5 = 15.
  EXPECT_EQ(w.clubs[0].numjogadores, 15);  // three of each position
}

// Each case rebuilds the players from scratch, since `resize(1)` keeps only player 0. Outfielders
// cycle through positions 1..4 over the four clubs. An injured player returns a week after
// `today`, so he is not fit. 19 players with one injured still leaves 18 fit.
TEST_F(CallUpTest, SquadNeedsEighteenOutfieldAndTwoGoalkeepersFit) {
  struct Case {
    int outfield, goalkeepers, injured;
    bool fields;
  };
  const std::vector<Case> cases = {
      {18, 2, 0, true}, {17, 2, 0, false}, {18, 1, 0, false}, {19, 2, 1, true}, {18, 2, 1, false},
  };
  const Date today = 1000;
  for (const Case& c : cases) {
    w.players.resize(1);
    for (int i = 0; i < c.outfield; ++i) {
      const int p = AddPlayer(i % 4, 1 + i % 4, 60);
      if (i < c.injured) w.players[p].voltacontusao = today + 7;
    }
    for (int i = 0; i < c.goalkeepers; ++i)
      AddPlayer(0, 0, 60);
    AddPlayer(team, 0, 60);  // the national team's own players do not count
    EXPECT_EQ(CanFieldSquad(w, team, today), c.fields) << c.outfield << " " << c.goalkeepers;
  }
}

// Brazil, Argentina and Uruguay are in the tournament and Chile is not. Uruguay is human-run. Each
// country gets five players per position, all of strength 60.
TEST_F(CallUpTest, FirstDayCallsUpOnlyComputerTeamsThatCanFieldASquad) {
  const int argentina = test::AddNationalTeam(w, kArgentina, 20);
  const int human = test::AddNationalTeam(w, CountryCodeNamed("Uruguai"), 20);
  const int outside = test::AddNationalTeam(w, CountryCodeNamed("Chile"), 20);
  for (int club : {team, argentina, human})
    w.clubs[club].inNtTournament = 1;
  w.clubs[human].humano = 1;
  for (int country : {kBrasil, kArgentina, CountryCodeNamed("Uruguai"), CountryCodeNamed("Chile")})
    for (int i = 0; i < 25; ++i)
      AddPlayer(i % 4, i % 5, 60, 0, country);
  for (std::size_t i = 1; i < w.players.size(); ++i)
    if (w.players[i].nacionalidade == kArgentina && w.players[i].posicao == 0)
      w.players[i].clube = -1;  // Argentina has no goalkeeper with a club
  // Lowers one Brazilian's energy so the test can check that the call-ups restore it.
  w.players[1].energia = 40;

  CallUpComputerSquads(w, 0);
  std::map<int, int> squads;
  for (std::size_t i = 1; i < w.players.size(); ++i)
    ++squads[w.players[i].clube];
  // Each quota is capped by the five available players, so positions 3 and 4 give 5 each.
  EXPECT_EQ(squads[team], 21);  // 3 + 4 + 4 + 5 + 5 of five per position
  EXPECT_EQ(squads.count(argentina), 0u);
  EXPECT_EQ(squads.count(human), 0u);
  EXPECT_EQ(squads.count(outside), 0u);
  EXPECT_EQ(w.players[1].energia, 100);
  EXPECT_EQ(w.gs.ntCallUpsDone, 1);
}

TEST_F(CallUpTest, HumanLimitIsTwentyOutfieldAndThreeGoalkeepers) {
  AddPool(30);
  // Takes the first `outfield` outfielders and the first `goalkeepers` goalkeepers in index order.
  // It counts down whichever budget matches each player's position.
  auto pick = [&](int outfield, int goalkeepers) {
    std::vector<int> chosen;
    for (std::size_t i = 1; i < w.players.size(); ++i) {
      int& left = w.players[i].posicao == 0 ? goalkeepers : outfield;
      if (left > 0) {
        --left;
        chosen.push_back(static_cast<int>(i));
      }
    }
    return chosen;
  };
  EXPECT_TRUE(FitsHumanCallUp(w, pick(20, 3)));
  EXPECT_FALSE(FitsHumanCallUp(w, pick(21, 3)));
  EXPECT_FALSE(FitsHumanCallUp(w, pick(20, 4)));
  // A rejected confirmation must leave `callUps` untouched. A squad far below the limits, such as
  // two outfielders and one goalkeeper, is accepted.
  EXPECT_FALSE(ConfirmHumanCallUp(w, team, pick(21, 0)));
  EXPECT_TRUE(w.callUps.empty());
  const std::vector<int> chosen = pick(2, 1);
  EXPECT_TRUE(ConfirmHumanCallUp(w, team, chosen));
  for (int p : chosen)
    EXPECT_EQ(w.players[p].clube, team);
  EXPECT_EQ(w.callUps.size(), 3u);
}

// Only Brazilian players are candidates. The Argentine "Ronaldo" matches the name filter but is
// never returned.
TEST_F(CallUpTest, SearchFiltersAndStatus) {
  const int ronaldo = AddPlayer(0, 4, 90, 0, kBrasil, "Ronaldão");
  const int kaka = AddPlayer(1, 3, 80, 0, kBrasil, "Kaká");
  const int keeper = AddPlayer(2, 0, 60, 0, kBrasil, "Rogério");
  AddPlayer(2, 4, 95, 0, kArgentina, "Ronaldo Argentino");
  struct Case {
    CallUpFilter filter;
    std::vector<int> found;
  };
  CallUpFilter byName;
  // A lower-case fragment matches "Ronaldão", so the name filter ignores case.
  byName.name = "ronal";
  CallUpFilter byPosition;
  byPosition.position = 0;
  CallUpFilter byStrength;
  // Kaká's 80 is the only candidate strength between 70 and 85.
  byStrength.minStrength = 70;
  byStrength.maxStrength = 85;
  const std::vector<Case> cases = {
      {CallUpFilter{}, {ronaldo, kaka, keeper}},
      {byName, {ronaldo}},
      {byPosition, {keeper}},
      {byStrength, {kaka}},
  };
  for (const Case& c : cases) {
    std::vector<int> found;
    for (const CallUpRow& row : SearchCallUpCandidates(w, team, c.filter))
      found.push_back(row.player);
    EXPECT_EQ(found, c.found);
  }
  EXPECT_EQ(SearchCallUpCandidates(w, team, byName)[0].name, "Ronaldão");
  EXPECT_EQ(CallUpSearchStatus(0), "Nenhum jogador encontrado");
  // The count is written with the plural even for one player.
  EXPECT_EQ(CallUpSearchStatus(1), "1 jogadores encontrados");
  EXPECT_EQ(CallUpSearchStatus(12), "12 jogadores encontrados");
}

}  // namespace
}  // namespace tornelio::competitions
