/*
 * Tests the continental competitions. Covered are zones and places per country, the qualifier
 * lists and their draw into the first and second continental cups, group closing and round-of-16
 * pairing, knockout finals with prizes, super cups, the three-stage club world cup and the display
 * texts. Each test builds a World with MakeContinentalWorld and calls the competition functions in
 * order: BuildQualifiers before DrawContinentalCups, and BuildCalendar before fixtures are
 * generated or looked up. RecordChampion plants earlier winners, which the qualifier, super cup
 * and club world cup set-ups then read.
 */
#include "competitions/continental.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "chronicle/history.h"
#include "competitions/club_world_cup.h"
#include "competitions/fixtures.h"
#include "competitions/national_cup.h"
#include "competitions/super_cup.h"
#include "continental_world.h"
#include "season_world.h"
#include "world/calendar.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using namespace competitions;
using test::ClubOf;
using test::MakeContinentalWorld;
using test::RecordChampion;

std::vector<int> ListClubs(const QualifierList& list) {
  // Only the first count entries are in use; later slots of the fixed array are ignored.
  return {list.clubs.begin(), list.clubs.begin() + list.count};
}

TEST(ContinentalCountries, ListsResolveAndPlacesFollowTheTable) {
  EXPECT_EQ(SouthAmericanZone().size(), 11u);
  EXPECT_EQ(EuropeanZone().size(), 27u);
  EXPECT_EQ(OtherContinents().size(), 15u);
  for (auto zone : {SouthAmericanZone(), EuropeanZone(), OtherContinents()}) {
    for (int code : zone)
      EXPECT_GE(code, 0);
  }
  // ZoneOf puts Mexico in the South American zone and returns 0 for a country in neither zone,
  // such as Japão.
  EXPECT_EQ(ZoneOf(kMexico), kZoneSouthAmerica);
  EXPECT_EQ(ZoneOf(CountryCodeOf("Dinamarca")), kZoneEurope);
  EXPECT_EQ(ZoneOf(CountryCodeOf("Japão")), 0);
  struct Case {
    const char* country;
    int first;
    int second;
  };
  // first and second are compared with the places a country gets in the first and second
  // continental cups. Equador's 3 matches the draw test, where Equador's first three clubs enter
  // the Libertadores.
  const std::vector<Case> cases = {{"Brasil", 4, 4}, {"Equador", 3, 3},   {"Venezuela", 2, 2},
                                   {"Itália", 4, 3}, {"Rússia", 1, 2},    {"Rep. Tcheca", 1, 0},
                                   {"Bosnia", 0, 1}, {"Dinamarca", 0, 0}, {"Japão", 0, 0}};
  for (const Case& c : cases) {
    const ContinentalPlaces p = PlacesOf(CountryCodeOf(c.country));
    EXPECT_EQ(p.first, c.first) << c.country;
    EXPECT_EQ(p.second, c.second) << c.country;
  }
}

TEST(PlayedCountryQualifiers, TheCupWinnerComesSecond) {
  World w = MakeContinentalWorld(2);
  struct Case {
    int cupWinner;
    std::vector<int> list;
  };
  // Trace: with no winner (-1) the list is the table order. A winner at position 4 moves to
  // second. Club 0, already first, swaps with club 1. Club 12, outside the top eight, is inserted
  // second, and the list grows to nine.
  const std::vector<Case> cases = {
      {-1, {0, 1, 2, 3, 4, 5, 6, 7}},
      {4, {0, 4, 1, 2, 3, 5, 6, 7}},
      {0, {1, 0, 2, 3, 4, 5, 6, 7}},
      {12, {0, 12, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListClubs(PlayedCountryQualifiers(w, 0, c.cupWinner)), c.list) << c.cupWinner;
}

// Over 20 seeds, the two highest levels (25 and 20, clubs first+2 and first+4) always fill the
// first two places. Levels 17 and 16 fill the next two and level 15 comes fifth. Only the order
// inside each pair varies.
TEST(UnplayedCountryQualifiers, LevelsAreCappedInBands) {
  World w = MakeContinentalWorld(2);
  const int first = ClubOf(w, "Peru", 1);
  const std::vector<int> levels = {15, 17, 25, 16, 20};
  for (std::size_t i = 0; i < levels.size(); ++i)
    w.clubs[first + i].nivel = levels[i];
  for (int seed = 0; seed < 20; ++seed) {
    w.rng.reseed(seed);
    const std::vector<int> list =
        ListClubs(UnplayedCountryQualifiers(w, CountryCodeOf("Peru"), false));
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ((std::set<int>{list[0], list[1]}), (std::set<int>{first + 2, first + 4}));
    EXPECT_EQ((std::set<int>{list[2], list[3]}), (std::set<int>{first + 1, first + 3}));
    EXPECT_EQ(list[4], first);
  }
}

bool InLibertadores(const World& w, int club) {
  // A club of -1, as returned by ClubOf when no club is found, counts as absent. Entering means
  // inCont1 together with a group number above 0.
  return club >= 0 && w.clubs[club].inCont1 && w.clubs[club].cont1Group > 0;
}

// Without a recorded holder, Equador's three places go to its first three clubs and the fourth
// drops to the second cup. The eight group heads are Brazil's clubs 0 to 3 and Argentina's first
// four. The draw must fill all 8 × 4 = 32 group slots.
TEST(DrawContinentalCups, SeasonTwoHasNoHolderAndEquadorKeepsThreePlaces) {
  World w = MakeContinentalWorld(1);
  const QualifierTable lists = BuildQualifiers(w, 1);
  DrawContinentalCups(w, lists, 1);
  for (int n = 1; n <= 3; ++n)
    EXPECT_TRUE(InLibertadores(w, ClubOf(w, "Equador", n))) << n;
  EXPECT_FALSE(InLibertadores(w, ClubOf(w, "Equador", 4)));
  EXPECT_TRUE(w.clubs[ClubOf(w, "Equador", 4)].inCont2);
  std::set<int> seeds;
  for (const auto& group : w.gs.libertadoresGroups)
    seeds.insert(group[0]);
  EXPECT_EQ(seeds, (std::set<int>{0, 1, 2, 3, ClubOf(w, "Argentina", 1), ClubOf(w, "Argentina", 2),
                                  ClubOf(w, "Argentina", 3), ClubOf(w, "Argentina", 4)}));
  int clubs = 0;
  for (const auto& group : w.gs.libertadoresGroups) {
    for (int club : group) {
      ASSERT_GE(club, 0);
      ++clubs;
    }
  }
  EXPECT_EQ(clubs, 32);
}

// The season-2 holder, Brazil's club 2, is removed from Brazil's list and enters anyway, so
// Brazil's fourth place passes to club 4. Equador's third club falls to the second cup, which
// pushes Equador's sixth club out of it.
TEST(DrawContinentalCups, TheHolderTakesEquadorsThirdPlaceFromSeasonThree) {
  World w = MakeContinentalWorld(2);
  RecordChampion(w, kEvCont1, 2, 2);  // Brazil's third club won the Libertadores
  const QualifierTable lists = BuildQualifiers(w, 2);
  EXPECT_EQ(ListClubs(lists[kBrasil]), (std::vector<int>{0, 1, 3, 4, 5, 6, 7}));
  DrawContinentalCups(w, lists, 2);
  EXPECT_TRUE(InLibertadores(w, 2));
  EXPECT_TRUE(InLibertadores(w, 4));  // Brasil 4 after the holder left the list
  EXPECT_FALSE(InLibertadores(w, ClubOf(w, "Equador", 3)));
  EXPECT_TRUE(w.clubs[ClubOf(w, "Equador", 3)].inCont2);
  EXPECT_FALSE(w.clubs[ClubOf(w, "Equador", 6)].inCont2);
}

// Across ten seeds, a human Croatian head always wins the place shared with Dinamarca and
// Bulgaria.
TEST(DrawContinentalCups, AHumanCroatianClubTakesTheSharedPlace) {
  for (int seed = 0; seed < 10; ++seed) {
    World w = MakeContinentalWorld(2);
    w.rng.reseed(seed);
    const int croatian = ClubOf(w, "Croácia", 1);
    w.clubs[croatian].humano = 1;
    DrawContinentalCups(w, BuildQualifiers(w, 1), 1);
    EXPECT_TRUE(w.clubs[croatian].inCont1);
    EXPECT_FALSE(w.clubs[ClubOf(w, "Dinamarca", 1)].inCont1);
    EXPECT_FALSE(w.clubs[ClubOf(w, "Bulgaria", 1)].inCont1);
  }
}

// Exactly one head enters from each group of countries sharing a place.
TEST(DrawContinentalCups, WithoutHumansOneHeadTakesEachSharedPlace) {
  World w = MakeContinentalWorld(2);
  DrawContinentalCups(w, BuildQualifiers(w, 1), 1);
  int shared = 0;
  for (const char* country : {"Dinamarca", "Croácia", "Bulgaria"})
    shared += w.clubs[ClubOf(w, country, 1)].inCont1;
  EXPECT_EQ(shared, 1);
  shared = 0;
  for (const char* country : {"Hungria", "Sérvia", "Suécia", "Áustria"})
    shared += w.clubs[ClubOf(w, country, 1)].inCont1;
  EXPECT_EQ(shared, 1);
}

// Groups drawn and fixtures generated; group g's club k (0-based) gets
// 10 - k points so that it finishes k + 1.
class GroupStageTest : public ::testing::Test {
 protected:
  // Points are set only after PrepareContinental, because libertadoresGroups is empty until the
  // draw has run.
  void SetUp() override {
    BuildCalendar(w_);
    PrepareContinental(w_, 1, true);
    for (const auto& group : w_.gs.libertadoresGroups) {
      for (int k = 0; k < 4; ++k)
        w_.clubs[group[k]].compPoints[kEvCont1] = 10 - k;
    }
  }

  World w_ = MakeContinentalWorld(1);
};

// pairs lists 1-based group numbers. Tie t has the runner-up of group pairs[t].first at home to
// the winner of group pairs[t].second, so tie 0 is the runner-up of group 5 against the winner of
// group 1. The second leg swaps the home side, and third and fourth places leave the competition.
TEST_F(GroupStageTest, TheRoundOf16PairsRunnersUpWithWinners) {
  w_.gs.cont1Round = 4;
  w_.gs.cont1Leg = 1;
  CloseGroupDay(w_, kEvCont1);
  const auto& g = w_.gs.libertadoresGroups;
  const int first = FindFixture(w_, kZoneSouthAmerica, kEvCont1, 4);
  const std::vector<std::pair<int, int>> pairs = {{5, 1}, {1, 5}, {6, 2}, {2, 6},
                                                  {7, 3}, {3, 7}, {8, 4}, {4, 8}};
  for (std::size_t t = 0; t < pairs.size(); ++t) {
    const Fixture& leg1 = w_.fixtures[first + 2 * t];
    EXPECT_EQ(leg1.homeClub, g[pairs[t].first - 1][1]) << t;
    EXPECT_EQ(leg1.awayClub, g[pairs[t].second - 1][0]) << t;
    EXPECT_EQ(w_.fixtures[first + 2 * t + 1].homeClub, leg1.awayClub) << t;
  }
  EXPECT_FALSE(w_.clubs[g[0][2]].inCont1);
  EXPECT_FALSE(w_.clubs[g[0][3]].inCont1);
  EXPECT_TRUE(w_.clubs[g[0][1]].inCont1);
  EXPECT_EQ(w_.clubs[g[0][0]].compPosition[kEvCont1], 1);
}

TEST_F(GroupStageTest, DuringTheGroupsOnlyTheTablesChange) {
  w_.gs.cont1Round = 3;
  CloseGroupDay(w_, kEvCont1);
  const auto& g = w_.gs.libertadoresGroups;
  EXPECT_EQ(w_.clubs[g[2][3]].compPosition[kEvCont1], 4);
  EXPECT_TRUE(w_.clubs[g[2][3]].inCont1);
  // A home club of -1 shows that the round-of-16 fixture is still unpaired after round 3.
  EXPECT_EQ(w_.fixtures[FindFixture(w_, kZoneSouthAmerica, kEvCont1, 4)].homeClub, -1);
}

TEST(ContinentalFinal, PrizeByZoneAndOnlyToLeagueClubs) {
  struct Case {
    int zone;
    bool leagueClubs;
    std::int64_t winner;
    std::int64_t runnerUp;
  };
  // A Europe final pays 7M and 4M and a South American one 5M and 3M. Uruguayan clubs are extra
  // clubs rather than league clubs, so they get no money but still earn ranking points.
  const std::vector<Case> cases = {{kZoneEurope, true, 7'000'000, 4'000'000},
                                   {kZoneSouthAmerica, true, 5'000'000, 3'000'000},
                                   {kZoneSouthAmerica, false, 0, 0}};
  for (const Case& c : cases) {
    World w = MakeContinentalWorld(2);
    BuildCalendar(w);
    GenerateContinentalFixtures(w, kEvCont1);
    const int a = c.leagueClubs ? 0 : ClubOf(w, "Uruguai", 1);
    const int b = c.leagueClubs ? 1 : ClubOf(w, "Uruguai", 2);
    const int leg1 = FindFixture(w, c.zone, kEvCont1, 7);
    // The chained assignments make the second leg the reverse of the first.
    w.fixtures[leg1].homeClub = w.fixtures[leg1 + 1].awayClub = a;
    w.fixtures[leg1].awayClub = w.fixtures[leg1 + 1].homeClub = b;
    // 2-0 in the first leg and 0-0 in the second give club a the aggregate.
    w.fixtures[leg1].homeGoals = 2;
    w.fixtures[leg1].played = w.fixtures[leg1 + 1].played = 1;
    // Round 7 is the final, so AdvanceKnockout closes the competition and records the title.
    w.gs.cont1Round = 7;
    AdvanceKnockout(w, kEvCont1, c.zone);
    EXPECT_EQ(w.clubs[a].dinheiro, UnitsToMoney(c.winner)) << c.zone;
    EXPECT_EQ(w.clubs[b].dinheiro, UnitsToMoney(c.runnerUp)) << c.zone;
    EXPECT_EQ(w.clubs[a].rankingPoints(kEvCont1), 20);
    EXPECT_EQ(w.clubs[b].rankingPoints(kEvCont1), 15);
    EXPECT_EQ(ContinentalWinner(w, kEvCont1, c.zone, 2), a);
    EXPECT_EQ(w.titleHistory.back().regiao, c.zone);
  }
}

TEST(SuperCups, LastSeasonsWinnersMeetTheFirstCupWinnerAtHomeFirst) {
  World w = MakeContinentalWorld(3);
  w.gs.temporada = 3;
  BuildCalendar(w);
  const int english = ClubOf(w, "Inglaterra", 1);
  const int spanish = ClubOf(w, "Espanha", 1);
  // The season-2 winners are recorded in pairs: Brazil's clubs 0 and 1, then the English and
  // Spanish heads.
  RecordChampion(w, kEvCont1, 0, 2);
  RecordChampion(w, kEvCont2, 1, 2);
  RecordChampion(w, kEvCont1, english, 2);
  RecordChampion(w, kEvCont2, spanish, 2);
  SetUpSuperCups(w, 2);
  const int south = FindFixture(w, kBrasil, kEvSuperCup, 1);
  const int europe = FindFixture(w, 3, kEvSuperCup, 1);
  ASSERT_GE(south, 0);
  ASSERT_GE(europe, 0);
  EXPECT_EQ(w.fixtures[south].homeClub, 0);
  EXPECT_EQ(w.fixtures[south + 1].homeClub, 1);
  EXPECT_EQ(w.fixtures[europe].homeClub, english);
  for (int leg1 : {south, europe}) {
    // The second-cup winner's 1-0 at home gives it the aggregate. It earns 1M, the loser 500k, and
    // the winner 10 ranking points.
    w.fixtures[leg1 + 1].homeGoals = 1;  // the second-cup winner wins at home
    w.fixtures[leg1].played = w.fixtures[leg1 + 1].played = 1;
  }
  // Clearing champions leaves only the four entries CloseSuperCups adds.
  w.champions.clear();
  CloseSuperCups(w);
  EXPECT_EQ(w.clubs[1].dinheiro, UnitsToMoney(1'000'000));
  EXPECT_EQ(w.clubs[0].dinheiro, UnitsToMoney(500'000));
  EXPECT_EQ(w.clubs[1].rankingPoints(kEvSuperCup), 10);
  EXPECT_EQ(w.clubs[spanish].rankingPoints(kEvSuperCup), 10);
  ASSERT_EQ(w.champions.size(), 4u);
  EXPECT_EQ(w.champions[0].clube, spanish);  // Europe closed first
}

TEST(ClubWorldCup, AMexicanLibertadoresWinnerLeavesMexicoOut) {
  // Over 30 seeds, a Mexican Libertadores winner takes the entry and Mexico's first club never
  // enters.
  for (int seed = 0; seed < 30; ++seed) {
    World w = MakeContinentalWorld(2);
    w.rng.reseed(seed);
    const int mexican = ClubOf(w, "México", 2);
    RecordChampion(w, kEvCont1, mexican, 2);
    RecordChampion(w, kEvCont1, ClubOf(w, "Itália", 1), 2);
    ASSERT_TRUE(SetUpClubWorldCup(w));
    EXPECT_FALSE(w.clubs[ClubOf(w, "México", 1)].inClubWorldCup) << seed;
    EXPECT_TRUE(w.clubs[mexican].inClubWorldCup);
  }
}

TEST(ClubWorldCup, MissingParticipantsFailTheSetUp) {
  World w = MakeContinentalWorld(2);
  RecordChampion(w, kEvCont1, 0, 2);
  RecordChampion(w, kEvCont1, ClubOf(w, "Itália", 1), 2);
  for (const char* country : {"Austrália", "Nova Zelândia"}) {
    // After the first club loses its country, ClubOf(country, 1) finds the next one, so the loop
    // strips all three clubs of each country.
    for (int n = 1; n <= 3; ++n)
      w.clubs[ClubOf(w, country, 1)].pais = -1;
  }
  EXPECT_FALSE(SetUpClubWorldCup(w));
  EXPECT_EQ(kClubWorldCupError, "Erro no jogo, reinstale os times");
}

TEST(ClubWorldCup, ThreeStagesThenPlacesPrizesAndPoints) {
  World w = MakeContinentalWorld(2);
  const int italian = ClubOf(w, "Itália", 1);
  RecordChampion(w, kEvCont1, 0, 2);
  RecordChampion(w, kEvCont1, italian, 2);
  ASSERT_TRUE(SetUpClubWorldCup(w));
  auto& games = w.clubWorldCup;
  // Games 0 and 1 are stage 1. Their winners fill clubB of semi-finals 2 and 3, and each loser
  // leaves with a recorded place of 10.
  const int stageOneLoser = games[0].clubB;
  games[0].goalsA = 1;  // first named wins stage 1 games
  games[1].goalsA = 1;
  CloseClubWorldCupStage(w);
  EXPECT_FALSE(w.clubs[stageOneLoser].inClubWorldCup);
  EXPECT_EQ(w.clubHistory.back().colocacao, 10);
  EXPECT_EQ(games[2].clubB, games[0].winner);
  EXPECT_EQ(games[3].clubB, games[1].winner);
  w.gs.clubWorldCupStage = 2;
  games[2].goalsA = 2;  // the continental champions win the semi-finals
  games[3].goalsA = 2;
  CloseClubWorldCupStage(w);
  EXPECT_EQ((std::set<int>{games[4].clubA, games[4].clubB}), (std::set<int>{0, italian}));
  w.gs.clubWorldCupStage = 3;
  const int italianReputation = w.clubs[italian].pontosreputacao;
  games[4].goalsA = 1;
  games[4].goalsB = 1;  // a draw settled by a shootout
  CloseClubWorldCupStage(w);
  // Prize money goes only to club 0, as a league club: 5M as champion or 3M as runner-up. Ranking
  // points are 30 for the champion, 15 for the runner-up and 10 for the winner of game 5. The
  // Italian club gains 40000 reputation as champion, otherwise 1000.
  const int champion = games[4].winner;
  const int runnerUp = champion == games[4].clubA ? games[4].clubB : games[4].clubA;
  ASSERT_TRUE(champion == 0 || champion == italian);
  // The Italian club is not a league club of this game: no prize money.
  EXPECT_EQ(w.clubs[0].dinheiro, UnitsToMoney(champion == 0 ? 5'000'000 : 3'000'000));
  EXPECT_EQ(w.clubs[italian].dinheiro, 0);
  EXPECT_EQ(w.clubs[champion].rankingPoints(kEvClubWorld), 30);
  EXPECT_EQ(w.clubs[runnerUp].rankingPoints(kEvClubWorld), 15);
  EXPECT_EQ(w.clubs[games[5].winner].rankingPoints(kEvClubWorld), 10);
  EXPECT_EQ(w.clubs[italian].pontosreputacao - italianReputation,
            champion == italian ? 40000 : 1000);
  EXPECT_EQ(w.coaches[champion].titulos[kEvClubWorld], 1);
  EXPECT_FALSE(w.clubs[champion].inClubWorldCup);
}

TEST(ContinentalTexts, GroupAndStageNames) {
  EXPECT_EQ(GroupName(1), "Grupo 1");
  EXPECT_EQ(KnockoutTitle(kEvCont1, kZoneSouthAmerica), "Libertadores - 2ª Fase");
  EXPECT_EQ(KnockoutTitle(kEvCont1, kZoneEurope), "Liga dos Campeões - 2ª Fase");
  EXPECT_EQ(KnockoutTitle(kEvCont2, kZoneSouthAmerica), "Copa Sul-Americana - 2ª Fase");
  EXPECT_EQ(KnockoutTitle(kEvCont2, kZoneEurope), "Liga Europa da UEFA - 2ª Fase");
  EXPECT_EQ(GroupTableHeading(kEvCont1, kZoneSouthAmerica, false),
            "Libertadores (grupos ainda não sorteados)");
  EXPECT_EQ(GroupTableHeading(kEvCont2, kZoneEurope, true), "Liga Europa da UEFA");
}

}  // namespace
}  // namespace tornelio
