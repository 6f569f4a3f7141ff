// The world set-up's pieces: the competitions list and its names, and the
// screen the game opens first.

#include <gtest/gtest.h>

#include "setup/world_setup.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

// Tests two world set-up steps. ChooseFirstScreen decides from the current phase whether the game
// opens on the main screen or plays a match day at once; BuildCompetitions and
// CompetitionDisplayName build the competitions list and its names. FirstScreenTest builds two
// Brasil clubs, with club 0 human, and two Inglaterra clubs in two country leagues, on day 3 with
// cup round 1. Each test sets the phase and adds played states or cup fixtures.
constexpr int kSaoPaulo = 25;
constexpr int kRio = 18;
constexpr int kAcre = 0;

class FirstScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.clubs.resize(4);
    for (int c = 0; c < 4; ++c)
      w.clubs[c].pais = c < 2 ? kBrasil : kInglaterra;
    w.countryLeagues.resize(2);
    w.countryLeagues[0].countryCode = kBrasil;
    w.countryLeagues[1].countryCode = kInglaterra;
    std::fill(std::begin(w.gs.humanClubs), std::end(w.gs.humanClubs), -1);
    w.gs.humanClubs[0] = 0;
    w.gs.currentDay = 3;
    w.gs.cupRound = 1;
  }

  void PlayState(int state) {
    w.states[state].disputado = 1;
    w.states[state].numgrupos = 1;
  }

  void AddCupFixture(int countryLeague, int round) {
    Fixture f{};
    f.competition = kEvCup;
    f.key = countryLeague;
    f.round = round;
    w.fixtures.push_back(f);
  }

  World w{1};
};

TEST_F(FirstScreenTest, ALeagueDayOpensTheMainScreen) {
  w.gs.phase = kEvLeague;
  const FirstScreen first = ChooseFirstScreen(w);
  EXPECT_EQ(first.kind, FirstScreenKind::kMainScreen);
  EXPECT_EQ(w.gs.currentDay, 3);
}

// Of the played states without a human club, the highest index is chosen: Rio over Acre, then São
// Paulo over both.
TEST_F(FirstScreenTest, AStateDayWithoutHumanClubsIsPlayedAtOnce) {
  w.gs.phase = kEvState;
  PlayState(kAcre);
  PlayState(kRio);
  EXPECT_EQ(ChooseFirstScreen(w).state, kRio);
  PlayState(kSaoPaulo);
  FirstScreen first = ChooseFirstScreen(w);
  EXPECT_EQ(first.kind, FirstScreenKind::kMatchDay);
  EXPECT_EQ(first.state, kSaoPaulo);
  w.states[kSaoPaulo].disputado = w.states[kRio].disputado = 0;
  EXPECT_EQ(ChooseFirstScreen(w).state, kAcre);

  // The human club playing state level 1 opens the main screen, while level 2 does not count as
  // playing.
  w.clubs[0].estado = kAcre;
  w.clubs[0].divisaoestadual = 1;
  first = ChooseFirstScreen(w);
  EXPECT_EQ(first.kind, FirstScreenKind::kMainScreen) << "the human club plays";
  w.clubs[0].divisaoestadual = 2;  // the entry pool does not play
  EXPECT_EQ(ChooseFirstScreen(w).kind, FirstScreenKind::kMatchDay);
}

// A first-round fixture for the human club's league, key 0, is what opens the main screen;
// Inglaterra's tie alone gives a match day.
TEST_F(FirstScreenTest, ACupDayDependsOnFirstRoundTies) {
  w.gs.phase = kEvCup;
  AddCupFixture(1, 1);
  AddCupFixture(0, 2);
  EXPECT_EQ(ChooseFirstScreen(w).kind, FirstScreenKind::kMatchDay) << "only Inglaterra plays";
  AddCupFixture(0, 1);
  EXPECT_EQ(ChooseFirstScreen(w).kind, FirstScreenKind::kMainScreen)
      << "the human club's country plays";
  EXPECT_EQ(w.gs.phase, kEvCup);
}

// With only second-round ties, the cup round moves to 2 and the phase switches to the league on
// day 45.
TEST_F(FirstScreenTest, ACupDayWithoutFirstRoundsMovesToTheLeague) {
  w.gs.phase = kEvCup;
  AddCupFixture(0, 2);
  const FirstScreen first = ChooseFirstScreen(w);
  EXPECT_EQ(first.kind, FirstScreenKind::kMainScreen);
  EXPECT_EQ(w.gs.cupRound, 2);
  EXPECT_EQ(w.gs.phase, kEvLeague);
  EXPECT_EQ(w.gs.currentDay, 45);
}

// Brasil shows four league levels because the regional fourth level adds a fourth to its three
// divisions. Rio's two groups give two state entries. With all options cleared, only kind 0 and
// the four divisions remain.
TEST(Competitions, FollowTheOptionsInTheirFixedOrder) {
  World w{1};
  w.countryLeagues.resize(2);
  w.countryLeagues[0].countryCode = kBrasil;
  w.countryLeagues[0].divisionCount = 3;
  w.countryLeagues[1].countryCode = kInglaterra;
  w.countryLeagues[1].divisionCount = 1;
  w.gs.cupEnabled = 1;
  w.gs.stateChampsEnabled = 1;
  w.gs.regionalFourthLevel = 1;
  w.states[kRio].disputado = 1;
  w.states[kRio].numgrupos = 2;
  w.gs.continental1Enabled = w.gs.continental2Enabled = 1;
  w.gs.euroEnabled = 1;
  BuildCompetitions(w);

  const std::vector<std::array<int, 3>> expected = {
      {0, -1, -1}, {1, 29, 1},  {1, 29, 2}, {1, 29, 3},  {1, 29, 4},  {1, 97, 1},
      {2, 29, -1}, {2, 97, -1}, {3, 18, 1}, {3, 18, 2},  {4, -1, 0},  {4, -1, 1},
      {5, -1, -1}, {6, -1, 0},  {6, -1, 1}, {10, -1, 0}, {10, -1, 1}, {9, -1, -1}};
  ASSERT_EQ(w.competitions.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Competition& c = w.competitions[i];
    EXPECT_EQ((std::array<int, 3>{c.kind, c.key, c.level}), expected[i]) << i;
  }

  w.gs = GameState{};
  BuildCompetitions(w);
  EXPECT_EQ(w.competitions.size(), 1u + 3 + 1);
}

TEST(Competitions, DisplayNames) {
  EXPECT_EQ(CompetitionDisplayName({1, kBrasil, 1}), "Camp. Brasileiro");
  EXPECT_EQ(CompetitionDisplayName({1, kBrasil, 2}), "Camp. Brasileiro - 2ª divisão");
  // Level 5 is named as the regional level, and kind 7 has no name.
  EXPECT_EQ(CompetitionDisplayName({1, kBrasil, 5}), "Camp. Brasileiro - Regional");
  EXPECT_EQ(CompetitionDisplayName({2, kBrasil, -1}), "Copa do Brasil");
  EXPECT_EQ(CompetitionDisplayName({7, -1, -1}), "");
}

}  // namespace
}  // namespace tornelio
