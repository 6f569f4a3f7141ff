// The game-mode choices: offered countries, option texts and dependencies,
// the custom championship, league clubs and the club choice.

#include <gtest/gtest.h>

#include "new_game_support.h"
#include "setup/game_mode.h"
#include "world/countries.h"
#include "world/cp1252.h"

namespace tornelio {
namespace {

using testing::TestDatabase;

// Tests the game-mode step that comes before loading. It covers the scan of club files and the
// countries offered for a real league or a custom championship. It also covers the option texts
// and check boxes that follow the main country, the starting of real and custom modes, club choice
// for human coaches, and Brasil's regional fourth level. GameModeTest writes files through
// TestDatabase, and Scan clears the world and reads the folder; a mode start must follow Scan, and
// club choice must follow the mode start.
constexpr int kArgentina = 11;

class GameModeTest : public ::testing::Test {
 protected:
  void Scan() {
    ClearWorld(w);
    ScanClubFiles(files, db.dir());
  }

  TestDatabase db;
  World w{7};
  NewGameFiles files;
};

// Brasil has 22 valid files and is offered. Argentina has only 21 valid files plus an invalid one,
// so it is not offered as a league. It still appears, listed first, for the custom championship.
TEST_F(GameModeTest, ACountryIsOfferedFromTwentyTwoValidFiles) {
  db.AddClubs(kBrasil, "Bra", 22);
  db.AddClubs(kArgentina, "Arg", 21);
  db.AddInvalidClub(kArgentina);  // invalid files do not count
  Scan();

  const std::vector<OfferedLeague> offered = OfferedLeagues(files);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].countryCode, kBrasil);
  EXPECT_EQ(offered[0].clubCount, 22);

  const std::vector<OfferedLeague> custom = CustomChampionshipCountries(files);
  ASSERT_EQ(custom.size(), 2u);
  EXPECT_EQ(custom[0].countryCode, kArgentina);
  EXPECT_EQ(custom[0].clubCount, 21);
}

// The 500-byte file would sort first by name but is left out, so the three Brasil files c1000 to
// c1002 fill the list in order.
TEST_F(GameModeTest, FilesAreScannedInFileNameOrderAndTruncatedOnesLeftOut) {
  db.AddClubs(kBrasil, "Bra", 3);
  testing::WriteBytes(db.dir() / "teams" / "a_cut.t11", std::string(500, '\1'));
  Scan();
  ASSERT_EQ(files.scannedPaths.size(), 3u);
  EXPECT_EQ(files.scannedPaths[0].filename(), "c1000.t11");
  EXPECT_EQ(files.scannedPaths[2].filename(), "c1002.t11");
  EXPECT_EQ(files.scannedHeaders[1].nome.utf8(), "Bra 2");
}

TEST(GameModeChoices, MainCountryIsBrasilWhenOfferedElseTheFirst) {
  // An empty list gives -1.
  EXPECT_EQ(PreselectedMainCountry({{kArgentina, 30}, {kBrasil, 40}}), kBrasil);
  EXPECT_EQ(PreselectedMainCountry({{kArgentina, 30}, {kInglaterra, 40}}), kArgentina);
  EXPECT_EQ(PreselectedMainCountry({}), -1);
}

TEST(GameModeChoices, TextsFollowTheMainCountry) {
  struct Case {
    int country;
    bool states;
    const char* cup;
    const char* cont1;
    const char* cont2;
  };
  // Mexico keeps the South American continental texts, while Inglaterra gets the European ones;
  // only Brasil shows states.
  const Case cases[] = {
      {kBrasil, true, "Jogar Copa do Brasil", "Jogar Taça Libertadores",
       "Jogar Copa Sul-Americana"},
      {kMexico, false, "Jogar Copa do(a) México", "Jogar Taça Libertadores",
       "Jogar Copa Sul-Americana"},
      {kInglaterra, false, "Jogar Copa do(a) Inglaterra", "Jogar Copa dos Campeões",
       "Jogar Liga Europa da UEFA"},
  };
  for (const Case& c : cases) {
    const MainCountryTexts texts = TextsForMainCountry(c.country);
    EXPECT_EQ(texts.showStates, c.states) << c.country;
    EXPECT_EQ(texts.cupBox, c.cup);
    EXPECT_EQ(texts.continental1Box, c.cont1);
    EXPECT_EQ(texts.continental2Box, c.cont2);
  }
}

TEST(GameModeChoices, ContinentalBoxesDependOnEachOther) {
  CompetitionBoxes boxes;
  // Setting the second continental box also sets the first, and clearing the first also clears the
  // second.
  SetCompetitionBox(boxes, CompetitionBox::kContinental2, true);
  EXPECT_TRUE(boxes.continental1 && boxes.continental2);
  SetCompetitionBox(boxes, CompetitionBox::kContinental1, false);
  EXPECT_FALSE(boxes.continental1 || boxes.continental2);
  // The Euro box sets only the first continental box.
  SetCompetitionBox(boxes, CompetitionBox::kEuro, true);
  EXPECT_TRUE(boxes.continental1);
  EXPECT_FALSE(boxes.continental2);
  SetCompetitionBox(boxes, CompetitionBox::kCup, true);
  SetCompetitionBox(boxes, CompetitionBox::kEuro, false);
  EXPECT_TRUE(boxes.continental1) << "clearing a national-team box keeps the first cup";
}

// An empty choice is refused with a message and leaves the leagues and clubs empty.
TEST_F(GameModeTest, RealModeWithoutACountryIsRefused) {
  db.AddClubs(kBrasil, "Bra", 22);
  Scan();
  EXPECT_EQ(StartRealMode(w, files, {}), "Selecione pelo menos uma liga");
  EXPECT_TRUE(w.countryLeagues.empty());
  EXPECT_TRUE(w.clubs.empty());
}

// Divisions of 20 give format 2, and divisions of 10 give format 4. Brasil's 22 clubs take indices
// 0 to 21, so Inglaterra's start at 22, for 44 in all.
TEST_F(GameModeTest, RealModeSetsTheOptionsOfBothMainCountries) {
  db.AddClubs(kBrasil, "Bra", 22);
  db.AddClubs(kInglaterra, "Ing", 22);
  Scan();
  RealModeChoice choice;
  choice.markedCountries = {kBrasil, kInglaterra};
  choice.mainCountry = kInglaterra;
  choice.clubsPerDivision = 20;
  choice.boxes = {.cup = true, .states = true, .continental1 = true, .continental2 = false};
  ASSERT_EQ(StartRealMode(w, files, choice), "");
  EXPECT_EQ(w.gs.formato, 2);
  EXPECT_EQ(w.gs.stateChampsEnabled, 0) << "state championships need Brasil as main country";
  EXPECT_EQ(w.gs.cupName.utf8(), "Copa Inglaterra");
  EXPECT_EQ(w.gs.continental1Enabled, 1);
  EXPECT_EQ(w.gs.continental2Enabled, 0);
  ASSERT_EQ(w.countryLeagues.size(), 2u);
  EXPECT_EQ(w.gs.numclubesliga, 44);
  EXPECT_EQ(w.clubs[22].pais, kInglaterra) << "each country's clubs follow the previous ones";

  choice.mainCountry = kBrasil;
  choice.clubsPerDivision = 10;
  ASSERT_EQ(StartRealMode(w, files, choice), "");
  EXPECT_EQ(w.gs.formato, 4);
  EXPECT_EQ(w.gs.stateChampsEnabled, 1);
  EXPECT_EQ(w.gs.cupName.utf8(), "Copa do Brasil");
  // A second start gives 44 again instead of 88.
  EXPECT_EQ(w.gs.numclubesliga, 44) << "starting again replaces the leagues";
  EXPECT_EQ(files.clubFiles.size(), 44u) << "and the files of their clubs";
}

// With divisions of 10, the 35 clubs fill three divisions and leave 5 with division 0.
TEST_F(GameModeTest, ThirtyFiveClubsMakeThreeDivisionsOfTenAndFiveWithout) {
  db.AddClubs(kBrasil, "Bra", 35);
  db.AddClub(kBrasil, "", 20);  // no short name: not a league club
  Scan();
  RealModeChoice choice;
  choice.markedCountries = {kBrasil};
  ASSERT_EQ(StartRealMode(w, files, choice), "");
  const CountryLeague& league = w.countryLeagues[0];
  EXPECT_EQ(league.clubCount, 35);
  EXPECT_EQ(league.divisionCount, 3);
  int withoutDivision = 0;
  for (const Club& club : w.clubs)
    withoutDivision += club.divisao == 0;
  EXPECT_EQ(withoutDivision, 5);
  // The club without a short name is not in the club files either.
  EXPECT_EQ(files.clubFiles.size(), 35u);
}

// Each marked country adds its listed club count, and unlisted countries add 0. At least 42 clubs
// are needed to continue, and more than 1000 sets overLimit. For example, 20 + 981 = 1001 is over
// the limit, while 981 alone is not.
TEST(GameModeChoices, CustomChampionshipNeedsFortyTwoClubs) {
  const std::vector<OfferedLeague> listed = {{kArgentina, 20}, {kBrasil, 21}, {kInglaterra, 981}};
  struct Case {
    std::vector<int> marked;
    int clubs;
    bool canContinue;
    bool overLimit;
  };
  const Case cases[] = {
      {{kArgentina, kBrasil}, 41, false, false},
      {{kArgentina, kBrasil, 5}, 41, false, false},  // an unlisted country adds nothing
      {{kBrasil, kInglaterra}, 1002, true, true},
      {{kArgentina, kInglaterra}, 1001, true, true},
      {{kInglaterra}, 981, true, false},
  };
  for (const Case& c : cases) {
    const CustomSelection s = SummariseCustomSelection(listed, c.marked);
    EXPECT_EQ(s.clubs, c.clubs);
    EXPECT_EQ(s.canContinue, c.canContinue) << c.clubs;
    EXPECT_EQ(s.overLimit, c.overLimit) << c.clubs;
  }
}

// Brasil and Argentina give 41 clubs and are refused. Adding Inglaterra's 5 gives 46, which is
// accepted in divisions of 20.
TEST_F(GameModeTest, CustomChampionshipJoinsTheMarkedCountriesInOneLeague) {
  db.AddClubs(kBrasil, "Bra", 21);
  db.AddClubs(kArgentina, "Arg", 20);
  db.AddClubs(kInglaterra, "Ing", 5);
  Scan();
  EXPECT_FALSE(StartCustomMode(w, files, {{kBrasil, kArgentina}, 10, true})) << "41 clubs";
  EXPECT_TRUE(w.countryLeagues.empty());

  ASSERT_TRUE(StartCustomMode(w, files, {{kBrasil, kArgentina, kInglaterra}, 20, false}));
  EXPECT_EQ(w.gs.countryCode, kCustomChampionship);
  EXPECT_EQ(w.gs.formato, 2);
  EXPECT_EQ(w.gs.cupEnabled, 0);
  EXPECT_EQ(w.gs.cupName.utf8(), "Copa Internacional");
  ASSERT_EQ(w.countryLeagues.size(), 1u);
  EXPECT_EQ(w.countryLeagues[0].countryCode, kCustomChampionship);
  EXPECT_EQ(w.countryLeagues[0].hasHumanClub, 1);
  EXPECT_EQ(w.countryLeagues[0].divisionCount, 2);
  ASSERT_EQ(w.clubs.size(), 46u);
  for (const Club& club : w.clubs)
    EXPECT_EQ(club.pais, kCustomChampionship);
}

// The same 1001 headers go to both leagues: the custom championship keeps 1000 clubs and a country
// league keeps all 1001. Both fill four divisions in format 4.
TEST(CreateLeagueClubs, TheCustomChampionshipTakesAtMostAThousandClubs) {
  for (const int country : {kCustomChampionship, kBrasil}) {
    World w{1};
    NewGameFiles files;
    ClubHeader header{};
    header.valido = 1;
    header.versao = kTeamFileVersion;
    header.pais = static_cast<byte>(country);
    header.nome.assign("Clube");
    // Every copy is a valid header of the current file version.
    files.scannedHeaders.assign(1001, header);
    files.scannedPaths.assign(1001, "c.t11");
    w.gs.formato = 4;
    CountryLeague league{};
    league.countryCode = country;
    w.countryLeagues.push_back(league);
    const int expected = country == kCustomChampionship ? 1000 : 1001;
    EXPECT_EQ(CreateLeagueClubs(w, files, 0), expected);
    EXPECT_EQ(w.gs.numclubesliga, expected);
    EXPECT_EQ(w.countryLeagues[0].divisionCount, 4);
  }
}

TEST_F(GameModeTest, ACoachCannotTakeAnotherCoachsClub) {
  db.AddClubs(kBrasil, "Bra", 22);
  Scan();
  ASSERT_EQ(StartRealMode(w, files, {{kBrasil}, kBrasil, 10, {}}), "");
  ResetHumanClubs(w);
  HumanCoachNames names{};
  const auto places = TenClubScreenChoices(w, 0);
  const int club = places[0].club;
  ASSERT_TRUE(places[0].selectable);

  // The coach's name is cut to 25 characters, and the club then appears as not selectable.
  EXPECT_EQ(ChooseClub(w, names, 1, "Ana Treinadora com um nome muito comprido", club), "");
  EXPECT_EQ(names[0].utf8(), "Ana Treinadora com um nom") << "cut to 25 characters";
  EXPECT_EQ(w.gs.humanClubs[0], club);
  EXPECT_EQ(w.gs.humanClub, club);
  EXPECT_EQ(w.countryLeagues[0].hasHumanClub, 1);
  EXPECT_FALSE(TenClubScreenChoices(w, 0)[0].selectable);

  // A second coach is refused the same club, and its slot and name stay empty.
  EXPECT_EQ(ChooseClub(w, names, 2, "Bruno", club), "Este time já é de um treinador humano");
  EXPECT_EQ(w.gs.humanClubs[1], -1);
  EXPECT_TRUE(names[1].empty());
}

// The four named level-20 clubs and 38 level-1 clubs make two divisions of 20, with two clubs left
// over. The first list is sorted by folded name.
TEST_F(GameModeTest, TheTwentyClubScreenListsEachDivisionByName) {
  db.AddClub(kBrasil, "Zeta", 20);
  db.AddClub(kBrasil, "Águia", 20);
  db.AddClub(kBrasil, "beta", 20);
  db.AddClub(kBrasil, "Alfa", 20);
  db.AddClubs(kBrasil, "Meio", 38, 1);
  Scan();
  ASSERT_EQ(StartRealMode(w, files, {{kBrasil}, kBrasil, 20, {}}), "");
  const auto lists = TwentyClubScreenLists(w, 0);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].size(), 20u);
  // Accents and case do not count: "Águia" first, "beta" before "Meio".
  std::vector<std::string> names;
  for (const ClubOption& option : lists[0])
    names.push_back(w.clubs[option.club].nome.utf8());
  EXPECT_EQ(names[0], "Águia");
  EXPECT_EQ(names[1], "Alfa");
  EXPECT_EQ(names[2], "beta");
  EXPECT_EQ(names[19], "Zeta");
}

// Brasil in divisions of 20: 80 clubs of level 20 in four divisions and
// `lowClubs` of level 1 without a division.
class RegionalLevelTest : public GameModeTest {
 protected:
  // The 80 "Alto" clubs take indices 0 to 79 and fill the four divisions. The low clubs start at
  // index 80 and have no division.
  void Start(int lowClubs) {
    db.AddClubs(kBrasil, "Alto", 80, 20);
    db.AddClubs(kBrasil, "Baixo", lowClubs, 1);
    Scan();
    ASSERT_EQ(StartRealMode(w, files, {{kBrasil}, kBrasil, 20, {.states = true}}), "");
    ASSERT_EQ(w.countryLeagues[0].divisionCount, 4);
  }

  // Six clubs in level 1 of state s.
  void PlayState(int s, int firstClub) {
    // Marks state s as played, with one group of six clubs at state level 1.
    w.states[s].disputado = 1;
    w.states[s].numgrupos = 1;
    for (int k = 0; k < 6; ++k) {
      w.states[s].grupos[0][k] = firstClub + k;
      w.clubs[firstClub + k].estado = s;
      w.clubs[firstClub + k].divisaoestadual = 1;
    }
  }

  int FourthDivisionClub() const { return w.countryLeagues[0].divisionClubs[3][0]; }
};

// Five states of six give 30 state clubs without a division. The sixth state's clubs are division
// clubs, so 30 stays below the 32 required.
TEST_F(RegionalLevelTest, NeedsThirtyTwoStateClubsWithoutADivision) {
  Start(30);
  for (int s = 0; s < 5; ++s)
    PlayState(s, 80 + 6 * s);
  PlayState(5, FourthDivisionClub());  // division clubs do not count
  EXPECT_FALSE(ApplyRegionalFourthLevel(w));
  EXPECT_EQ(w.gs.regionalFourthLevel, 0);
  EXPECT_EQ(TwentyClubScreenLists(w, 0).size(), 4u);
}

// Six states give 36 state clubs without a division. The fourth-division club also plays at state
// level 1, so once it is moved out it joins the fifth list.
TEST_F(RegionalLevelTest, EmptiesTheFourthDivisionAndOffersTheStateClubs) {
  Start(36);
  for (int s = 0; s < 6; ++s)
    PlayState(s, 80 + 6 * s);
  const int fourth = FourthDivisionClub();
  w.clubs[fourth].divisaoestadual = 1;
  w.clubs[fourth].estado = 0;
  ASSERT_TRUE(ApplyRegionalFourthLevel(w));
  EXPECT_EQ(w.gs.regionalFourthLevel, 1);
  const CountryLeague& league = w.countryLeagues[0];
  EXPECT_EQ(league.divisionCount, 3);
  EXPECT_EQ(league.divisionClubs[3][0], -1);
  EXPECT_EQ(w.clubs[fourth].divisao, 0);

  const auto lists = TwentyClubScreenLists(w, 0);
  ASSERT_EQ(lists.size(), 5u);
  EXPECT_TRUE(lists[3].empty());
  EXPECT_EQ(lists[4].size(), 37u) << "36 clubs without a division and one from the fourth";
  const std::vector<int> fifth = RegionalFourthLevelClubs(w);
  EXPECT_NE(std::find(fifth.begin(), fifth.end(), fourth), fifth.end());
}

// Each missing condition on its own is enough for a refusal: no state championships, or divisions
// of 10 (format 4).
TEST_F(RegionalLevelTest, OnlyWithDivisionsOfTwentyAndStateChampionships) {
  Start(36);
  for (int s = 0; s < 6; ++s)
    PlayState(s, 80 + 6 * s);
  w.gs.stateChampsEnabled = 0;
  EXPECT_FALSE(ApplyRegionalFourthLevel(w));
  w.gs.stateChampsEnabled = 1;
  w.gs.formato = 4;
  EXPECT_FALSE(ApplyRegionalFourthLevel(w));
}

TEST(GameModeChoices, FoldedNamesDropAccentsAndCase) {
  // Folding maps accented letters to their plain lower-case forms.
  EXPECT_EQ(FoldedName(Utf8ToCp1252("Águia São João")), "aguia sao joao");
  EXPECT_EQ(FoldedName(Utf8ToCp1252("ÇÑÜÿ")), "cnuy");
}

TEST(GameModeChoices, ButtonCaptionsFollowTheCoachCount) {
  // The arguments are the current coach and the coach count. The last coach's button starts the
  // game, with arrows only when there is a single coach.
  EXPECT_EQ(ChoiceButtonCaption(1, 1), "Iniciar jogo >>>");
  EXPECT_EQ(ChoiceButtonCaption(1, 3), "Escolher time 1");
  EXPECT_EQ(ChoiceButtonCaption(2, 3), "Escolher time 2");
  EXPECT_EQ(ChoiceButtonCaption(3, 3), "Iniciar jogo");
}

}  // namespace
}  // namespace tornelio
