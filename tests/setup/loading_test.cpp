// The database loading: extra clubs and their quotas, club fields, coaches,
// players, strengths, captains, surplus lists and national teams.

#include <gtest/gtest.h>

#include "new_game_support.h"
#include "setup/database_loading.h"
#include "world/club_tables.h"
#include "world/countries.h"
#include "world/player_tables.h"
#include "world/squad.h"

namespace tornelio {
namespace {

using testing::TestDatabase;

// Tests the database loading that follows the game-mode steps. StartReal clears the world, scans
// the scratch club files, starts a real game and lets one coach choose a club; Load then fills
// clubs, accounts, coaches, players and national teams from the files found by that scan. The
// fixture tests therefore write every file through TestDatabase before calling StartReal. Other
// tests call the rule functions directly on small hand-built worlds: extra-club quotas, nominal
// divisions, strength bases, captain and taker choice, and surplus lists.
constexpr int kArgentina = 11;
// Country code for clubs that only ever come in as extra clubs here, since no test gives it a
// league.
constexpr int kUruguai = 195;

class LoadingTest : public ::testing::Test {
 protected:
  // The game-mode steps for a real game with one coach at the first club.
  void StartReal(std::vector<int> countries, int clubsPerDivision = 10,
                 CompetitionBoxes boxes = {}) {
    // The world is cleared before the scan, so leagues and clubs from an earlier start never
    // remain.
    ClearWorld(w);
    ScanClubFiles(files, db.dir());
    // StartRealMode returns an empty string on success and an error text otherwise; the first
    // listed country is passed as the main country.
    ASSERT_EQ(StartRealMode(w, files, {countries, countries.front(), clubsPerDivision, boxes}), "");
    // The coach count is set before ResetHumanClubs, in the same order the two-coach test uses.
    w.gs.humanClubCount = 1;
    ResetHumanClubs(w);
    // Coach 1, named "Ana", takes the club in the first slot of league 0's ten-club screen; an
    // empty result means the choice was accepted.
    ASSERT_EQ(ChooseClub(w, names, 1, "Ana", TenClubScreenChoices(w, 0)[0].club), "");
  }

  // Load reads the files gathered by the scan and the names filled in by ChooseClub, so it must
  // run after StartReal.
  void Load() { LoadDatabase(w, files, db.dir(), names); }

  // Extra clubs sit directly after the league clubs, at indices numclubesliga up to numclubesliga
  // + numclubesextra - 1.
  int ExtraClubsOf(int country) const {
    int count = 0;
    for (int c = w.gs.numclubesliga; c < w.gs.numclubesliga + w.gs.numclubesextra; ++c)
      count += w.clubs[c].pais == country;
    return count;
  }

  TestDatabase db;
  World w{11};
  NewGameFiles files;
  // Filled by ChooseClub and read by Load.
  HumanCoachNames names{};
};

// Inglaterra and Argentina get leagues of 22 clubs each. Brasil's 16 files are cut to the
// first-position quota of 14. Uruguai's three valid files stay below its quota, and its invalid
// file adds nothing.
TEST_F(LoadingTest, ExtraClubsComeOnlyFromCountriesWithoutALeague) {
  db.AddClubs(kInglaterra, "Ing", 22);
  db.AddClubs(kArgentina, "Arg", 22);
  db.AddClubs(kUruguai, "Uru", 3);
  db.AddClubs(kBrasil, "Bra", 16);
  db.AddInvalidClub(kUruguai);
  StartReal({kInglaterra, kArgentina});
  Load();

  EXPECT_EQ(ExtraClubsOf(kArgentina), 0) << "Argentina has its own league";
  EXPECT_EQ(ExtraClubsOf(kUruguai), 3) << "every usable file, below the quota";
  EXPECT_EQ(ExtraClubsOf(kBrasil), 14) << "the first country of the list takes 14";
  // 14 from Brasil plus 3 from Uruguai.
  EXPECT_EQ(w.gs.numclubesextra, 17);
  // Brasil is first in the list, then Uruguai; each takes its best levels.
  const Club& firstExtra = w.clubs[w.gs.numclubesliga];
  EXPECT_EQ(firstExtra.pais, kBrasil);
  // Over Brasil's 14 clubs the levels must not rise from one club to the next.
  for (int c = w.gs.numclubesliga + 1; c < w.gs.numclubesliga + 14; ++c)
    EXPECT_LE(w.clubs[c].nivel, w.clubs[c - 1].nivel);
  // 44 league clubs plus 17 extra clubs give 61 accounts, one per club.
  EXPECT_EQ(w.clubAccounts.size(), 61u);
  EXPECT_EQ(w.coaches.size(), 67u);
}

// The 42 Inglaterra clubs form the custom league; Brasil's 5 files are not taken as extra clubs in
// this mode.
TEST_F(LoadingTest, TheCustomChampionshipHasNoExtraClubs) {
  db.AddClubs(kInglaterra, "Ing", 42);
  db.AddClubs(kBrasil, "Bra", 5);
  ClearWorld(w);
  ScanClubFiles(files, db.dir());
  ASSERT_TRUE(StartCustomMode(w, files, {{kInglaterra}, 10, true}));
  ResetHumanClubs(w);
  // The club is chosen by index 0 directly instead of through the ten-club screen.
  ASSERT_EQ(ChooseClub(w, names, 1, "Ana", 0), "");
  Load();
  EXPECT_EQ(w.gs.numclubesextra, 0);
  EXPECT_EQ(w.countryLeagues[0].clubCount, 42);
  // Every league club's country is rewritten to the custom-championship code.
  EXPECT_EQ(w.clubs[3].pais, kCustomChampionship);
}

// The quota falls from 14 at position 1, to 12 for positions 2 to 11, to 10 from position 12 on.
// The nominal division is 4 up to level 11, 3 for levels 12 to 16, 2 for levels 17 and 18, and 1
// from level 19.
TEST(ExtraClubRules, QuotasAndNominalDivisions) {
  EXPECT_EQ(ExtraCountries().front(), kBrasil);
  EXPECT_EQ(ExtraCountries().back(), 148);
  const std::pair<int, int> quotas[] = {{1, 14}, {2, 12}, {11, 12}, {12, 10}, {55, 10}};
  for (auto [position, quota] : quotas)
    EXPECT_EQ(ExtraClubQuota(position), quota) << position;
  const std::pair<int, int> divisions[] = {{0, 4},  {11, 4}, {12, 3}, {16, 3},
                                           {17, 2}, {18, 2}, {19, 1}, {25, 1}};
  for (auto [level, division] : divisions)
    EXPECT_EQ(NominalDivision(level), division) << level;
}

// These checks cover every loaded club, league and extra alike.
TEST_F(LoadingTest, ClubsGetConfidenceStadiumAndStartingCash) {
  db.AddClubs(kInglaterra, "Ing", 22);
  // Two level-12 clubs of a country without a league here, so they load as extra clubs.
  db.AddClubs(kArgentina, "Arg", 2, 12);
  StartReal({kInglaterra});
  Load();
  for (int c = 0; c < w.gs.numclubesliga + w.gs.numclubesextra; ++c) {
    const Club& club = w.clubs[c];
    EXPECT_EQ(club.confiancadiretoria, 100);
    EXPECT_EQ(club.confiancatorcida, 100);
    EXPECT_EQ(club.preco[0], kTicketPrices[club.divisao].setor[0]);
    EXPECT_EQ(club.capacidade[1], kStartCapacities[club.divisao][1]);
    const Money base = UnitsToMoney(StartMoney(club.divisao, false));
    // Starting cash is the division's base plus a random whole number of hundreds, from 100 to
    // 9900.
    EXPECT_GE(club.dinheiro - base, 100);
    EXPECT_LE(club.dinheiro - base, 9900);
    EXPECT_EQ((club.dinheiro - base) % 100, 0);
  }
  const Club& extra = w.clubs[w.gs.numclubesliga];
  // Level 12 falls in the 12 to 16 band of NominalDivision.
  EXPECT_EQ(extra.divisao, 3) << "level 12 plays as a third-division club";
  EXPECT_EQ(extra.nome.utf8().substr(0, 3), "Arg");
}

// A league club's base comes from its division and level, while an extra club's base comes from a
// table of its own. The same division 4 and level 7 give 7 for the league club and 12 for the
// extra club.
TEST_F(LoadingTest, DivisionFourClubAndExtraClubOfLevelSevenHaveDifferentBases) {
  World x{3};
  x.gs.formato = 4;
  x.gs.numclubesliga = 1;
  x.gs.numclubesextra = 1;
  x.clubs.resize(2);
  x.clubs[0].divisao = 4;
  x.clubs[0].nivel = 7;
  x.clubs[1].divisao = 4;
  x.clubs[1].nivel = 7;
  EXPECT_EQ(StrengthBase(x, 0), 7);
  EXPECT_EQ(StrengthBase(x, 1), 12);

  struct Case {
    int formato;
    int division;
    int level;
    int base;
  };
  // In format 4, level 5 gives 25 in division 1, 15 in division 3 and 5 with no division. In
  // format 2, level 5 gives 10 in division 3 and 6 in division 4.
  const Case leagueCases[] = {
      {4, 1, 5, 25}, {4, 3, 5, 15}, {4, 0, 5, 5},
      {2, 3, 5, 10}, {2, 4, 5, 6},  {2, 0, 0, 2},  // level 0 counts as 1
      {2, 1, 30, 29}                               // a level above 25 counts as 9
  };
  for (const Case& c : leagueCases) {
    x.gs.formato = c.formato;
    x.clubs[0].divisao = c.division;
    x.clubs[0].nivel = c.level;
    EXPECT_EQ(StrengthBase(x, 0), c.base) << c.formato << " " << c.division << " " << c.level;
  }
  // Extra-club bases: levels 1 to 5 give 7, levels 6 to 10 give 12, then 15 at level 11, 40 at
  // level 20 and 65 at level 25.
  const std::pair<int, int> extraCases[] = {{1, 7},   {5, 7},   {6, 12}, {10, 12},
                                            {11, 15}, {20, 40}, {25, 65}};
  for (auto [level, base] : extraCases) {
    x.clubs[1].nivel = level;
    EXPECT_EQ(StrengthBase(x, 1), base) << level;
  }
}

// Every club here is level 10, so only the division moves the strength range.
TEST_F(LoadingTest, PlayersGetStrengthsValuesAndWagesWithinTheirRange) {
  db.AddClubs(kInglaterra, "Ing", 22, 10);
  StartReal({kInglaterra});
  Load();
  // One leading entry plus 18 players for each of the 22 clubs.
  ASSERT_EQ(w.players.size(), 1u + 22 * 18);
  const auto squads = SquadsByClub(w);
  for (int c = 0; c < w.gs.numclubesliga; ++c) {
    const Club& club = w.clubs[c];
    // The base is 10 plus 20, 15 or 10 for divisions 1, 2 or 3. For example, a division-2 starter
    // must lie between 33 and 39.
    const int base = (club.divisao == 1   ? 20
                      : club.divisao == 2 ? 15
                      : club.divisao == 3 ? 10
                                          : 0) +
                     10;
    for (int i : squads[c]) {
      const Player& p = w.players[i];
      // Starters gain 8, and their range is one point wider than the bench's.
      const int low = base + (p.escalacao == 1 ? 8 : 0);
      EXPECT_GE(p.forca, low);
      EXPECT_LE(p.forca, low + 5 + (p.escalacao == 1 ? 1 : 0));
      EXPECT_GT(p.passe, 0);
      EXPECT_GE(p.salario, UnitsToMoney(500));
    }
    EXPECT_EQ(club.numjogadores, 18);
    EXPECT_EQ(club.porposicao[kGoleiro], 2);
    EXPECT_EQ(club.disponiveis, 18);
    std::int64_t bill = 0;
    for (int i : squads[c])
      bill += MoneyToUnits(w.players[i].salario);
    // The wage bill equals the sum of the squad's salaries, counted in units.
    EXPECT_EQ(w.clubAccounts[c].wagebill, bill);
  }
  // Entry 1 is the first squad player of club 0, which is the club Ana chose.
  EXPECT_EQ(w.players[1].clube, 0);
  EXPECT_EQ(w.players[1].energia, 100);
}

// Ana, coach 1, takes the higher club index and Bruno, coach 2, the lower one. The coaches array
// lines up with the clubs array, so the file coaches of both human clubs are moved past the last
// club.
TEST_F(LoadingTest, TwoCoachesGetTheirRecordsAndTheFileCoachesMoveAside) {
  db.AddClubs(kInglaterra, "Ing", 22);
  ClearWorld(w);
  ScanClubFiles(files, db.dir());
  ASSERT_EQ(StartRealMode(w, files, {{kInglaterra}, kInglaterra, 10, {}}), "");
  w.gs.humanClubCount = 2;
  ResetHumanClubs(w);
  const auto places = TenClubScreenChoices(w, 0);
  const int first = std::max(places[0].club, places[1].club);
  const int second = std::min(places[0].club, places[1].club);
  ASSERT_EQ(ChooseClub(w, names, 1, "Ana", first), "");
  ASSERT_EQ(ChooseClub(w, names, 2, "Bruno", second), "");
  Load();

  const int clubs = w.gs.numclubesliga + w.gs.numclubesextra;
  // humanCoachIds follow club order, not the coaches' turn order.
  EXPECT_EQ(w.gs.humanCoachIds[0], second);
  EXPECT_EQ(w.gs.humanCoachIds[1], first);
  EXPECT_EQ(w.gs.humanCoachIds[2], -1);
  EXPECT_EQ(w.coaches[first].nome.utf8(), "Ana");
  EXPECT_EQ(w.coaches[second].nome.utf8(), "Bruno");
  EXPECT_EQ(w.coaches[first].humano, 1);
  EXPECT_EQ(w.coaches[first].clube, first);
  EXPECT_EQ(w.clubs[first].tecnico, first);
  // The lower club's file coach comes first among the moved coaches. It keeps its club's division
  // but has no club.
  EXPECT_EQ(w.coaches[clubs].nome.utf8(), "Técnico " + w.clubs[second].nome.utf8());
  EXPECT_EQ(w.coaches[clubs].clube, -1);
  EXPECT_EQ(w.coaches[clubs].divisao, w.clubs[second].divisao);
  EXPECT_EQ(w.coaches[clubs + 1].nome.utf8(), "Técnico " + w.clubs[first].nome.utf8());
  // The third slot is a computer club, whose file coach stays in place and employed.
  const int computer = places[2].club;
  EXPECT_EQ(w.coaches[computer].nome.utf8(), "Técnico " + w.clubs[computer].nome.utf8());
  EXPECT_EQ(w.coaches[computer].humano, 0);
  EXPECT_EQ(w.coaches[computer].empregado, 1);
}

// The same database is loaded twice: first without a national-team tournament, then with the World
// Cup box set.
TEST_F(LoadingTest, NationalTeamsAreLoadedOnlyWithATournament) {
  db.AddClubs(kInglaterra, "Ing", 22);
  db.AddNationalTeam(kBrasil, 25);
  db.AddNationalTeam(kMexico, 10);
  StartReal({kInglaterra});
  Load();
  EXPECT_TRUE(w.nationalTeams.empty());
  const std::size_t clubPlayers = w.players.size();

  World withCup{11};
  // The swap leaves a freshly built World in w for the second start.
  std::swap(w, withCup);
  CompetitionBoxes boxes;
  boxes.worldCup = true;
  StartReal({kInglaterra}, 10, boxes);
  Load();
  // Files in name order: "131.s11" before "29.s11".
  ASSERT_EQ(w.nationalTeams.size(), 2u);
  EXPECT_EQ(w.nationalTeams[0].continente, 4) << "México plays in North and Central America";
  const NationalTeam& brasil = w.nationalTeams[1];
  EXPECT_EQ(brasil.pais, kBrasil);
  EXPECT_EQ(brasil.continente, 1);
  const Club& team = w.clubs[brasil.clube];
  EXPECT_TRUE(IsNationalTeam(w, brasil.clube));
  EXPECT_EQ(team.estado, 1);
  EXPECT_EQ(team.inNtTournament, 1);
  EXPECT_EQ(team.numjogadores, 18);
  // Two teams of 18 players each, added after the club players; Brasil's are the last 18.
  EXPECT_EQ(w.players.size(), clubPlayers + 36);
  for (std::size_t i = clubPlayers + 18; i < clubPlayers + 36; ++i) {
    const Player& p = w.players[i];
    // A level-25 team's starters land from 73 to 78 and the rest from 70 to 75.
    const int low = 70 + (p.escalacao == 1 ? 3 : 0);
    EXPECT_GE(p.forca, low);
    EXPECT_LE(p.forca, low + 5);
    EXPECT_EQ(p.nacionalidade, kBrasil);
  }
}

// For a starting star, the band runs from base + 8 to base + 13. Level 21 moves from base 50 to 70
// in the third season, and level 25 moves from 70 to 90. Level 0 and level 26 give base 0.
TEST(NationalTeamStrength, BasesChangeFromTheThirdSeason) {
  World w{5};
  Player star{};
  star.estrela = 1;
  star.escalacao = 1;
  struct Case {
    int season;
    int level;
    int base;
  };
  const Case cases[] = {{1, 21, 50}, {2, 25, 70}, {3, 21, 70}, {3, 25, 90}, {1, 0, 0}, {3, 26, 0}};
  for (const Case& c : cases) {
    w.gs.temporada = c.season;
    const int strength = NationalTeamStrength(w, star, c.level);
    EXPECT_GE(strength, c.base + 8) << c.season << " " << c.level;
    EXPECT_LE(strength, c.base + 13);
  }
}

// A club of one squad built by hand: positions, starters, stars.
class SquadRulesTest : public ::testing::Test {
 protected:
  // Builds a player of club 0 and returns its index. The transfer value grows with the index, so
  // no two players share one.
  int Add(int position, int starter, int characteristic = 5, bool star = false, int strength = 30) {
    Player p{};
    p.clube = 0;
    p.posicao = position;
    p.escalacao = starter;
    p.caracteristica1 = characteristic;
    p.estrela = star ? 1 : 0;
    p.forca = strength;
    p.passe = UnitsToMoney(1000 + static_cast<int>(w.players.size()));
    w.players.push_back(p);
    return static_cast<int>(w.players.size()) - 1;
  }
  std::vector<int> Squad() { return SquadOf(w, 0); }

  World w{9};
  // Entry 0 belongs to no club, and both clubs count as league clubs.
  void SetUp() override {
    w.players.resize(1);
    w.players[0].clube = -1;
    w.clubs.resize(2);
    w.gs.numclubesliga = 2;
  }
};

// The takers' characteristics are tried in this order: 9 first, then 4, then 11. When none of them
// is found among the starters, the first starter takes the kicks. The bench goalkeeper is never
// considered.
TEST_F(SquadRulesTest, CaptainIsTheFirstStarterAndTakerFollowsCharacteristics) {
  Add(kGoleiro, 0);
  const int firstStarter = Add(kZagueiro, 1, 11);
  const int armador = Add(kMeioCampo, 1, 4);
  const int finisher = Add(kAtacante, 1, 9);
  ChooseCaptainAndTaker(w, 0, Squad());
  EXPECT_EQ(w.clubs[0].capitao, firstStarter);
  EXPECT_EQ(w.clubs[0].batedor, finisher);
  w.players[finisher].caracteristica1 = 6;
  ChooseCaptainAndTaker(w, 0, Squad());
  EXPECT_EQ(w.clubs[0].batedor, armador);
  w.players[armador].caracteristica1 = 6;
  ChooseCaptainAndTaker(w, 0, Squad());
  EXPECT_EQ(w.clubs[0].batedor, firstStarter) << "a passer";
  w.players[firstStarter].caracteristica1 = 7;
  ChooseCaptainAndTaker(w, 0, Squad());
  EXPECT_EQ(w.clubs[0].batedor, firstStarter) << "no such starter: the first starter";
}

// Players 1 to 28 belong to club 1. Club 0's only player has no starting place and sits at index
// 29, beyond the range searched.
TEST_F(SquadRulesTest, WithoutStartersTheCaptainIsSoughtAmongTheFirstPlayersOnly) {
  for (int i = 0; i < 28; ++i)
    w.players.push_back(Player{});  // players 1..28 of another club
  for (int i = 1; i <= 28; ++i)
    w.players[i].clube = 1;
  const int late = Add(kMeioCampo, 0);
  // The value -7 shows that neither field is written when no candidate is found.
  w.clubs[0].capitao = -7;
  w.clubs[0].batedor = -7;
  ChooseCaptainAndTaker(w, 0, Squad());
  EXPECT_EQ(w.clubs[0].capitao, -7) << "player " << late << " lies beyond index 28";
  EXPECT_EQ(w.clubs[0].batedor, -7);
  // Moving player 5 into club 0 puts a candidate inside the searched range.
  w.players[5].clube = 0;
  ChooseCaptainAndTaker(w, 0, Squad());
  EXPECT_EQ(w.clubs[0].capitao, 5);
}

// Goalkeepers 3, one of them a star: the spare one is listed. Laterals 4 with two starters: one
// listed. Defenders 3: none. Midfielders 6, all starters: none. Forwards 4 with one starter: one
// listed. Position indices 0 to 4 run G, L, Z, M, A.
TEST_F(SquadRulesTest, SurplusListsOneSparePlayerPerCrowdedPosition) {
  Add(kGoleiro, 1);
  const int spareKeeper = Add(kGoleiro, 0);
  Add(kGoleiro, 0, 1, true);  // a star is never listed
  for (int i = 0; i < 4; ++i)
    Add(kLateral, i < 2 ? 1 : 0, 5, false, 60);
  for (int i = 0; i < 3; ++i)
    Add(kZagueiro, 0);  // not crowded
  for (int i = 0; i < 6; ++i)
    Add(kMeioCampo, 1);  // crowded, all starters
  for (int i = 0; i < 4; ++i)
    Add(kAtacante, i == 0 ? 1 : 0, 5, false, 10);
  RecountSquad(w, 0);
  ListSurplus(w, 0, Squad());

  int listed[kPositionCount] = {};
  for (std::size_t i = 1; i < w.players.size(); ++i) {
    const Player& p = w.players[i];
    if (p.avenda == 0) {
      EXPECT_EQ(p.emprestimo, 0);
      continue;
    }
    ++listed[p.posicao];
    // A listed player's asking price is set to its transfer value.
    EXPECT_EQ(p.preco, p.passe);
    EXPECT_EQ(p.estrela, 0);
    EXPECT_NE(p.escalacao, 1);
    if (p.posicao == kLateral) {
      EXPECT_EQ(p.emprestimo, 0) << "strength 60 is never loaned";
    }
  }
  EXPECT_EQ(w.players[spareKeeper].avenda, 1);
  const int expected[kPositionCount] = {1, 1, 0, 0, 1};
  for (int pos = 0; pos < kPositionCount; ++pos)
    EXPECT_EQ(listed[pos], expected[pos]) << pos;
}

// Four weak bench forwards plus a fifth player already on loan. Over 200 runs about 138 loans are
// expected, and the bounds of 100 and 170 leave room for chance.
TEST_F(SquadRulesTest, WeakSurplusForwardsAreSometimesOfferedForLoan) {
  for (int i = 0; i < 4; ++i)
    Add(kAtacante, 0, 5, false, 10);
  Add(kAtacante, 2, 5, false, 10);  // already on loan here: never listed
  w.players.back().emprestimo = 2;
  RecountSquad(w, 0);
  int loaned = 0;
  const int runs = 200;
  for (int run = 0; run < runs; ++run) {
    // The flags of players 1 to 4 are cleared before each run, so every run lists afresh.
    for (std::size_t i = 1; i <= 4; ++i) {
      w.players[i].avenda = 0;
      w.players[i].emprestimo = 0;
    }
    ListSurplus(w, 0, Squad());
    for (std::size_t i = 1; i <= 4; ++i)
      loaned += w.players[i].emprestimo;
    EXPECT_EQ(w.players[5].avenda, 0);
  }
  // Random(100) > 30 holds 69 times in 100.
  EXPECT_GT(loaned, runs / 2);
  EXPECT_LT(loaned, runs * 85 / 100);
}

}  // namespace
}  // namespace tornelio
