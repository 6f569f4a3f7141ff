// The season's turn: retirements, ageing, the emptied tables and counters,
// the new season's calendar and fixtures, the first day of the new season
// and the end-of-season summary, on a small world built as a new game.

#include "flow/rollover.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "chronicle/history.h"
#include "competitions/nt_tournament.h"
#include "flow/season_summary.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

constexpr int kGoalkeeper = 0;
constexpr int kForward = 4;

// The chance in 100 that a computer club's player retires at the age.
int RetirementChance(int age, int position) {
  int chance = 0;
  for (int r = 0; r < 100; ++r)
    if (r > RetirementThreshold(age, position)) ++chance;
  return chance;
}

TEST(RetirementTest, ChanceByAgeAndPosition) {
  struct Case {
    int age;
    int outfield;
    int goalkeeper;
  };
  const Case cases[] = {
      {35, 0, 0},   {36, 49, 29}, {37, 69, 39}, {38, 69, 39}, {39, 79, 49},   {41, 89, 74},
      {43, 94, 79}, {45, 95, 94}, {47, 96, 98}, {48, 96, 98}, {49, 100, 100}, {60, 100, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RetirementChance(c.age, kForward), c.outfield) << c.age;
    EXPECT_EQ(RetirementChance(c.age, kGoalkeeper), c.goalkeeper) << c.age;
  }
}

TEST(SummaryTextTest, MoneyAsTheSummaryWritesIt) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {7'000'000, " ($7 milhões)"}, {3'500'000, " ($3.5 milhões)"}, {1'500'000, " ($1.5 milhão)"},
      {1'000'000, " ($1 milhão)"},  {750'000, " ($750 mil)"},       {500'000, " ($500 mil)"},
  };
  for (const auto& [amount, text] : cases)
    EXPECT_EQ(SummaryPrizeText(amount), text) << amount;
}

// One small real-mode game: Brasil and England, the first Brasil club of
// level 19 coached by a human, cup and continental cups on.
class RolloverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.AddClubs(kInglaterra, "Ing", 22);
    db_.AddClubs(kBrasil, "Bra", 24);
    NewGameOptions options;
    options.dataDir = db_.dir();
    options.settingsFile = db_.settingsFile();
    options.seed = 7;
    options.countries = {kBrasil, kInglaterra};
    options.competitions.cup = true;
    options.competitions.continental1 = true;
    options.coaches = {{"Ana", "Bra 19"}};
    NewGameResult result = BuildNewGame(options);
    ASSERT_TRUE(result.world) << result.error;
    world_ = std::move(result.world);
    world_->gs.currentDay = kCalendarDays;  // the season is over
    human_ = world_->gs.humanClubs[0];
  }

  World& w() { return *world_; }

  // A computer club of the first division other than the human one.
  int ComputerClub() {
    for (int c : w().countryLeagues[0].divisionClubs[0])
      if (c >= 0 && w().clubs[c].humano == 0) return c;
    return -1;
  }

  std::vector<int> PlayersOf(int club) {
    std::vector<int> players;
    for (std::size_t i = 1; i < w().players.size(); ++i)
      if (w().players[i].clube == club) players.push_back(static_cast<int>(i));
    return players;
  }

  // Records the pre-season offer and the invitations shown; books nothing
  // and takes no club.
  struct Decisions : CareerDecisions, FriendlyDecisions {
    int ChooseInvitation(int, const std::array<int, kInvitationSlots>& clubs) override {
      invitations.push_back(clubs[0]);
      return -1;
    }
    bool ConfirmResignation(int) override { return false; }
    bool WantPreSeasonFriendlies(const World&) override {
      ++friendlyOffers;
      return false;
    }
    void BookPreSeasonFriendlies(World&) override {}
    std::vector<int> invitations;
    int friendlyOffers = 0;
  };

  NewSeasonStart Start() { return StartNewSeason(w(), decisions_, decisions_); }

  Decisions decisions_;
  testing::TestDatabase db_;
  std::unique_ptr<World> world_;
  int human_ = -1;
};

TEST_F(RolloverTest, AgeingRetiresComputerClubsPlayersOnlyAndReplacesThem) {
  const int computer = ComputerClub();
  ASSERT_GE(computer, 0);
  const std::vector<int> old = PlayersOf(computer);
  const std::vector<int> humans = PlayersOf(human_);
  for (int p : old) {
    w().players[p].idade = kAlwaysRetireAge - 1;
    w().players[p].avenda = 1;
  }
  for (int p : humans)
    w().players[p].idade = kAlwaysRetireAge - 1;
  w().players[old[0]].emprestimo = 1;

  const std::size_t before = w().players.size();
  const std::vector<int> retired = AgeAndRetirePlayers(w());

  EXPECT_EQ(retired.size(), old.size());
  EXPECT_EQ(w().players.size(), before + old.size());
  for (int p : old) {
    EXPECT_EQ(w().players[p].clube, -1);
    EXPECT_EQ(w().players[p].idade, kAlwaysRetireAge);
    EXPECT_EQ(w().players[p].avenda, 0);
  }
  EXPECT_EQ(w().players[old[0]].emprestimo, 0);
  const std::vector<int> youth = PlayersOf(computer);
  ASSERT_EQ(youth.size(), old.size());
  for (std::size_t i = 0; i < youth.size(); ++i) {
    EXPECT_GE(w().players[youth[i]].idade, 17);
    EXPECT_LE(w().players[youth[i]].idade, 20);
    EXPECT_EQ(w().players[youth[i]].posicao, w().players[old[i]].posicao);
  }
  for (int p : humans) {
    EXPECT_EQ(w().players[p].clube, human_);
    EXPECT_EQ(w().players[p].idade, kAlwaysRetireAge);
  }
}

TEST_F(RolloverTest, YoungPlayersAgeAndStayAndLoansSurvive) {
  const int computer = ComputerClub();
  const std::vector<int> players = PlayersOf(computer);
  w().players[players[0]].emprestimo = 2;
  AgeAndRetirePlayers(w());
  EXPECT_EQ(PlayersOf(computer), players);
  EXPECT_EQ(w().players[players[1]].idade, 26);
  EXPECT_EQ(w().players[players[0]].emprestimo, 2);
}

TEST_F(RolloverTest, EmptiesTheSeasonAndResetsTheCounters) {
  const int computer = ComputerClub();
  Club& c = w().clubs[computer];
  c.compPoints[kEvLeague] = 30;
  c.compGoalsFor[kEvCup] = 4;
  c.compPosition[kEvLeague] = 3;
  c.confiancadiretoria = 20;
  Player& p = w().players[PlayersOf(computer)[0]];
  p.amarelos[kEvLeague] = 2;
  p.suspensao[kEvCup] = 1;
  p.energia = 40;
  w().seasonGoals.push_back({1, 3, 1, computer});
  w().gs.cupRound = 5;
  w().gs.cupLeg = 2;
  w().gs.playersRevalued = 1;
  w().clubWorldCup[0].clubA = computer;

  RollOverSeason(w());

  const GameState& gs = w().gs;
  EXPECT_EQ(gs.temporada, 2);
  EXPECT_EQ(gs.cupLeg, 1);
  EXPECT_LE(gs.cupRound, 2);  // the draw moves on to round 2 without a round 1
  EXPECT_EQ(gs.playersRevalued, 0);
  EXPECT_EQ(c.compPoints[kEvLeague], 0);
  EXPECT_EQ(c.compGoalsFor[kEvCup], 0);
  EXPECT_EQ(c.compPosition[kEvLeague], 0);
  EXPECT_GE(c.confiancadiretoria, 80);
  EXPECT_EQ(p.amarelos[kEvLeague], 0);
  EXPECT_EQ(p.suspensao[kEvCup], 0);
  EXPECT_EQ(p.energia, 100);
  EXPECT_TRUE(w().seasonGoals.empty());
  EXPECT_TRUE(w().relatorios.empty());
  EXPECT_EQ(w().clubWorldCup[0].clubA, -1);
  for (const Coach& coach : w().coaches)
    EXPECT_EQ(coach.convidavel, 1);
}

TEST_F(RolloverTest, BuildsThePlayableSecondSeason) {
  const std::size_t playersBefore = w().players.size();
  for (std::size_t i = 1; i < playersBefore; i += 3)
    w().players[i].idade = kAlwaysRetireAge;  // some youth players join
  RollOverSeason(w());
  ASSERT_GT(w().players.size(), playersBefore);

  EXPECT_EQ(ToCivil(w().calendar[0].date).year, 2012);
  ASSERT_FALSE(w().fixtures.empty());
  bool cupFixtures = false;
  for (const Fixture& f : w().fixtures) {
    EXPECT_EQ(ToCivil(f.date).year, 2012);
    cupFixtures = cupFixtures || f.competition == kEvCup;
  }
  EXPECT_TRUE(cupFixtures);
  for (const CountryLeague& league : w().countryLeagues) {
    for (int d = 0; d < league.divisionCount; ++d) {
      for (int slot = 0; slot < 10; ++slot) {
        const int club = league.divisionClubs[d][slot];
        ASSERT_GE(club, 0) << league.countryCode << " division " << d + 1;
        EXPECT_EQ(w().clubs[club].divisao, d + 1);
        EXPECT_GE(w().clubs[club].tecnico, 0);
        EXPECT_GE(w().clubs[club].numjogadores, 11);
      }
    }
  }

  w().friendlies.push_back({});
  const NewSeasonStart start = Start();
  const GameState& gs = w().gs;
  EXPECT_GT(gs.currentDay, 1);
  EXPECT_EQ(gs.phase, w().calendar[gs.currentDay - 1].eventCode);
  EXPECT_GT(gs.phase, 0);
  EXPECT_EQ(decisions_.friendlyOffers, 1);
  EXPECT_TRUE(w().friendlies.empty());
  EXPECT_TRUE(start.dismissals.empty());
  EXPECT_GE(gs.arbitrosNacionais[0], 1);
  const Date lastDayOfSeasonOne = MakeDate(2011, 12, 31);
  for (std::size_t i = playersBefore; i < w().players.size(); ++i)
    EXPECT_GT(w().players[i].fimcontrato, lastDayOfSeasonOne) << i;
}

TEST_F(RolloverTest, AHumanClubOutOfTheLeagueLosesItsCoachAtTheStart) {
  RollOverSeason(w());
  w().clubs[human_].divisao = 0;
  const int coach = w().clubs[human_].tecnico;
  w().jobOffers.push_back({coach, ComputerClub()});
  const NewSeasonStart start = Start();
  ASSERT_EQ(start.dismissals.size(), 1u);
  EXPECT_EQ(start.dismissals[0].club, human_);
  EXPECT_EQ(w().clubs[human_].humano, 0);
  EXPECT_GE(w().clubs[human_].tecnico, 0);
  EXPECT_NE(w().clubs[human_].tecnico, coach);
  // Only offers from a state championship's levels are shown.
  EXPECT_TRUE(start.jobOffers.empty());
  EXPECT_TRUE(decisions_.invitations.empty());
  EXPECT_TRUE(w().jobOffers.empty());
}

TEST_F(RolloverTest, ShowsTheStateChampionshipClubsOffersToHumanCoaches) {
  RollOverSeason(w());
  const int coach = w().clubs[human_].tecnico;
  const int club = ComputerClub();
  Club& c = w().clubs[club];
  w().states[c.estado].numgrupos = 2;
  c.divisaoestadual = 2;
  w().jobOffers = {{coach, club}, {coach, human_}};
  const NewSeasonStart start = Start();
  ASSERT_EQ(start.jobOffers.size(), 1u);
  EXPECT_EQ(start.jobOffers[0].club, club);
  EXPECT_EQ(decisions_.invitations, std::vector<int>{club});
  EXPECT_TRUE(w().jobOffers.empty());
}

TEST_F(RolloverTest, TheThirdSeasonFollowsTheSecond) {
  RollOverSeason(w());
  Start();
  w().gs.currentDay = kCalendarDays;
  RollOverSeason(w());
  EXPECT_EQ(w().gs.temporada, 3);
  EXPECT_EQ(ToCivil(w().calendar[0].date).year, 2013);
  int continental = 0;
  for (const Fixture& f : w().fixtures)
    if (f.competition == kEvCont1) ++continental;
  EXPECT_GT(continental, 0);
}

TEST_F(RolloverTest, SetsUpTheTournamentOfTheNewYearOnly) {
  w().gs.euroEnabled = 1;  // 2012 is a Euro year
  w().gs.copaAmericaEnabled = 1;
  RollOverSeason(w());
  EXPECT_EQ(LoadNtState(w().gs).ntStage, 1);
  int euroDays = 0;
  int copaDays = 0;
  for (const CalendarDay& day : w().calendar) {
    euroDays += day.eventCode == kEvEuro;
    copaDays += day.eventCode == kEvCopaAmerica;
  }
  EXPECT_GT(euroDays, 0);
  EXPECT_EQ(copaDays, 0);
}

TEST_F(RolloverTest, TheSummaryListsTheFinishedSeasonsChampions) {
  const int champion = ComputerClub();
  const int division1 = FindCompetition(w(), kEvLeague, kBrasil, 1, -1, -1);
  ASSERT_GT(division1, 0);
  w().champions.push_back({1, division1, champion, 1, w().clubs[champion].tecnico});
  const int scorer = PlayersOf(champion)[8];
  w().topScorerHistory.push_back({1, division1, champion, scorer, 0, 12, 0});
  const std::string coachName = w().coaches[w().clubs[champion].tecnico].nome.utf8();
  const std::string scorerName = w().players[scorer].nome.utf8();

  const SeasonSummary first = RollOverSeason(w());

  EXPECT_EQ(first.finishedSeason, 1);
  EXPECT_EQ(first.country, kBrasil);
  EXPECT_TRUE(first.international.empty());
  ASSERT_GE(first.national.size(), 3u);  // two divisions and the cup
  const SummaryCompetition& top = first.national[0];
  EXPECT_EQ(top.title, "Camp. Brasileiro");
  EXPECT_EQ(top.champion.club, champion);
  EXPECT_EQ(top.champion.coach, " - Téc.:" + coachName);
  EXPECT_EQ(top.champion.prize, " ($5 milhões)");
  EXPECT_EQ(top.runnerUp.club, -1);
  EXPECT_EQ(top.runnerUp.prize, " ($3.5 milhões)");
  EXPECT_EQ(top.topScorer.text, scorerName + " - $1.5 milhão - 12 gols");
  EXPECT_EQ(first.national.back().title, "Copa do Brasil");
  EXPECT_EQ(first.national.back().champion.prize, " ($4 milhões)");

  const SeasonSummary second = BuildSeasonSummary(w(), 2, kBrasil);
  ASSERT_FALSE(second.international.empty());
  EXPECT_EQ(second.international[0].title, "Mundial Interclubes");
  EXPECT_EQ(second.international[0].champion.prize, " ($5 milhões)");
  EXPECT_EQ(second.international[1].title, "Taça Libertadores");
  EXPECT_EQ(second.international[2].runnerUp.prize, " ($3 milhões)");
  EXPECT_TRUE(SummaryShowsCountrySelector(w()));
}

}  // namespace
}  // namespace tornelio
