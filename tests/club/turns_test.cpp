// The human coaches' turns on a match day, on a small world built as a new
// game: who plays first, the team morale, the next-match label, the header,
// the automatic save and the national-team invitations.

#include "flow/turns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chronicle/news.h"
#include "competitions/fixtures.h"
#include "competitions/nt_call_ups.h"
#include "competitions/nt_tournament.h"
#include "market/market_decisions.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/brazil_states.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

// The match day every test plays on; SetPhase writes its event code at calendar index kToday - 1.
constexpr int kToday = 150;

class TurnsTest : public ::testing::Test {
 protected:
  // Brasil and England; three human coaches in Brasil.
  void SetUp() override {
    // Club names are the prefix and a number, and the coach options below refer to clubs by these
    // names.
    db_.AddClubs(kInglaterra, "Ing", 22);
    db_.AddClubs(kBrasil, "Bra", 24);
    db_.AddNationalTeam(kBrasil, 15);
    db_.AddNationalTeam(kInglaterra, 12);
    NewGameOptions options;
    options.dataDir = db_.dir();
    options.settingsFile = db_.settingsFile();
    options.seed = 5;
    options.countries = {kBrasil, kInglaterra};
    options.coaches = {{"Ana", "Bra 19"}, {"Beto", "Bra 5"}, {"Caio", "Bra 7"}};
    options.competitions.euro = true;  // loads the national teams; 2011 holds no tournament
    NewGameResult result = BuildNewGame(options);
    // An assertion failure in SetUp stops the test before it can use a null world.
    ASSERT_TRUE(result.world) << result.error;
    world_ = std::move(result.world);
    // Clearing the generated fixtures lets each test add only the matches it checks.
    w().fixtures.clear();
    SetPhase(kEvLeague);
  }

  World& w() { return *world_; }
  // Slots are 1-based, while humanClubs is indexed from 0.
  int Human(int slot) { return w().gs.humanClubs[slot - 1]; }

  // A Brazilian club no human coaches.
  int ComputerClub() {
    for (int c = 0; c < static_cast<int>(w().clubs.size()); ++c) {
      if (w().clubs[c].pais == kBrasil && !w().clubs[c].humano && IsLeagueOrExtraClub(w(), c))
        return c;
    }
    return -1;
  }

  // Day, phase and calendar code are set together so that every reader of the day sees the same
  // competition.
  void SetPhase(int phase) {
    w().gs.currentDay = kToday;
    w().gs.phase = phase;
    w().calendar[kToday - 1].eventCode = phase;
  }

  // AppendFixture takes the round before the date and the competition last; this fixes the date to
  // today and the two remaining arguments to -1 and 0.
  int AddTodaysFixture(int home, int away, int competition, int round, int turn) {
    return AppendFixture(w(), home, away, round, Today(w()), -1, turn, 0, competition);
  }

  testing::TestDatabase db_;
  std::unique_ptr<World> world_;
  // Decision makers for the automatic choices passed into the turn functions.
  AutoClubDecisions club_;
  AutomaticMarketDecisions market_;
  AutomaticNtDecisions nt_;
};

TEST_F(TurnsTest, OpensOnTheFirstCoachWhoseClubPlays) {
  SetPhase(kEvCont1);
  // Only slot 3's club is in the first continental competition today.
  for (int slot = 1; slot <= 3; ++slot)
    w().clubs[Human(slot)].inCont1 = slot == 3;
  TurnState t;
  // Opening skips slots 1 and 2 and loads slot 3, setting humanClub and the coach slot from that
  // club's tecnico.
  const TurnOpening opening = OpenMainScreen(w(), t, club_);
  EXPECT_TRUE(opening.ok);
  EXPECT_EQ(t.slot, 3);
  EXPECT_EQ(w().gs.humanClub, Human(3));
  EXPECT_EQ(w().gs.currentCoachSlot, w().clubs[Human(3)].tecnico);
  TurnStartEvents(w(), t, market_, nt_);
  EXPECT_FALSE(t.freshStart);
  // Once the only playing coach's turn has started, the next step is the match day itself.
  EXPECT_EQ(NextHumanTurn(w(), t, club_, market_, nt_), NextTurn::kMatchDay);
}

TEST_F(TurnsTest, NoHumanClubPlaysOpensNothing) {
  SetPhase(kEvCont1);
  for (int slot = 1; slot <= 3; ++slot)
    w().clubs[Human(slot)].inCont1 = 0;
  TurnState t;
  EXPECT_FALSE(OpenMainScreen(w(), t, club_).ok);
}

TEST_F(TurnsTest, NextTurnSkipsTheCoachesWhoseClubsRest) {
  SetPhase(kEvCont2);
  for (int slot = 1; slot <= 3; ++slot)
    w().clubs[Human(slot)].inCont2 = slot != 2;
  TurnState t;
  ASSERT_TRUE(OpenMainScreen(w(), t, club_).ok);
  EXPECT_EQ(t.slot, 1);
  TurnStartEvents(w(), t, market_, nt_);
  EXPECT_EQ(NextHumanTurn(w(), t, club_, market_, nt_), NextTurn::kTurnLoaded);
  EXPECT_EQ(t.slot, 3);
  EXPECT_EQ(w().gs.humanClub, Human(3));
  EXPECT_EQ(NextHumanTurn(w(), t, club_, market_, nt_), NextTurn::kMatchDay);
}

TEST_F(TurnsTest, ClubPlaysTodayFollowsTheCompetitionOfTheDay) {
  const int club = Human(1);
  const int other = ComputerClub();
  struct Case {
    int phase;
    std::function<void(World&)> setup;
    bool plays;
  };
  // In the cup, a flagged club plays from round 2 on. In round 1 it plays only when it has a
  // fixture today. The super cup is decided by today's fixture, and friendlies and World Cup days
  // count as not playing here.
  const Case cases[] = {
      {kEvLeague, [](World&) {}, true},
      {kEvCup, [&](World& x) { x.clubs[club].inCup = 1, x.gs.cupRound = 2; }, true},
      {kEvCup, [&](World& x) { x.clubs[club].inCup = 0, x.gs.cupRound = 2; }, false},
      {kEvCup, [&](World& x) { x.clubs[club].inCup = 1, x.gs.cupRound = 1; }, false},
      {kEvCup,
       [&](World& x) {
         // The comma operator makes both assignments one expression statement.
         x.clubs[club].inCup = 1, x.gs.cupRound = 1;
         AppendFixture(x, other, club, 1, Today(x), 31, 1, 0, kEvCup);
       },
       true},
      {kEvState, [&](World& x) { x.clubs[club].inStateChamp = 1; }, true},
      {kEvClubWorld, [&](World& x) { x.clubs[club].inClubWorldCup = 0; }, false},
      {kEvSuperCup,
       [&](World& x) { AppendFixture(x, club, other, 1, Today(x), -1, 1, 0, kEvSuperCup); }, true},
      {kEvFriendly, [](World&) {}, false},
      {kEvWorldCup, [](World&) {}, false},
  };
  for (const Case& c : cases) {
    SetPhase(c.phase);
    w().fixtures.clear();
    c.setup(w());
    EXPECT_EQ(ClubPlaysToday(w(), c.phase, club), c.plays) << c.phase;
  }
}

// Morale 1 to 3 from the counts of low, middle and high players. With no players counted it is 2.
TEST(TeamMorale, FromTheMoraleCounts) {
  struct Case {
    MoraleCounts counts;
    int morale;
  };
  const Case cases[] = {
      {{5, 0, 6}, 2},  // more than four unhappy players spoil an excellent morale
      {{0, 8, 9}, 2},  // more than seven middling ones too
      {{1, 1, 3}, 3}, {{1, 5, 2}, 2}, {{3, 1, 2}, 1}, {{2, 2, 4}, 2}, {{0, 0, 0}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TeamMoraleFromCounts(c.counts), c.morale)
        << c.counts.low << " " << c.counts.middle << " " << c.counts.high;
  }
}

TEST(HeavyDefeat, SeverityByVenueAndMargin) {
  struct Case {
    bool atHome;
    int goalsFor, goalsAgainst;
    int severity;
  };
  // Wins and draws never count. At home, losing by 3 scores 0, by 4 scores 1, by 5 scores 2, by 6
  // scores 3, and by 7 or more scores 4. Away, 4 scores 0, 5 scores 1, and both 7 and 10 score 3.
  const Case cases[] = {
      {true, 0, 4, 1},  {false, 0, 5, 1},  {false, 0, 4, 0}, {true, 0, 3, 0},
      {true, 1, 6, 2},  {true, 0, 6, 3},   {true, 0, 7, 4},  {true, 1, 10, 4},
      {false, 0, 7, 3}, {false, 2, 12, 3}, {true, 4, 0, 0},  {false, 5, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeavyDefeatSeverity(c.atHome, c.goalsFor, c.goalsAgainst), c.severity)
        << c.atHome << " " << c.goalsFor << "-" << c.goalsAgainst;
  }
}

TEST_F(TurnsTest, HeavyDefeatIsKeptForTheLoserOnly) {
  const int loser = Human(1);
  const int winner = Human(2);
  const int computer = ComputerClub();
  auto record = [&](int home, int away, int homeGoals, int awayGoals) {
    Match m{};
    m.mandante = home;
    m.visitante = away;
    m.gols[0] = homeGoals;
    m.gols[1] = awayGoals;
    RecordHeavyDefeat(w(), m);
  };
  const std::size_t news = w().emails.size();
  // A home defeat by 0-4 records severity 1 for the loser only and sends the loser one news item.
  record(loser, winner, 0, 4);
  EXPECT_EQ(PendingHeavyDefeat(w(), loser), 1);
  EXPECT_EQ(PendingHeavyDefeat(w(), winner), 0);
  ASSERT_EQ(w().emails.size(), news + 1);
  EXPECT_EQ(w().emails.back().clube, loser);
  // The computer club's 9-0 defeat records nothing and sends no news.
  record(winner, computer, 9, 0);
  EXPECT_EQ(PendingHeavyDefeat(w(), computer), 0);
  EXPECT_EQ(w().emails.size(), news + 1);
}

TEST_F(TurnsTest, RecoveryRaisesTheMoraleTwoTurnsLater) {
  const int club = Human(1);
  Club& c = w().clubs[club];
  // Three recovery turns are pending before neutral counts, which alone give morale 2.
  c.recuperamoraltime = 3;
  const MoraleCounts good{0, 0, 0};
  UpdateTeamMorale(w(), club, good);
  // The first update serves one recovery turn without raising the shown morale yet.
  EXPECT_EQ(c.moraltime, 2);
  EXPECT_EQ(c.recuperamoraltime, 2);
  UpdateTeamMorale(w(), club, good);
  // The second update lifts morale to 3 and clears the remaining recovery.
  EXPECT_EQ(c.moraltime, 3);
  EXPECT_EQ(c.recuperamoraltime, 0);
  UpdateTeamMorale(w(), club, {0, 0, 3});
  EXPECT_EQ(c.moraltime, 3);  // already excellent: the picture never goes above 3
}

TEST_F(TurnsTest, HeavyDefeatShakesTheMoraleOnceAndIsCleared) {
  const int club = Human(1);
  Club& c = w().clubs[club];
  int shaken = 0;
  for (int turn = 0; turn < 40; ++turn) {
    c.recuperamoraltime = 0;
    // Each iteration recreates the same performance value and the zero recovery counter, so every
    // update starts from the same state.
    c.desempenho[0][1] = 4;
    UpdateTeamMorale(w(), club, {0, 0, 0});
    // Whichever way the draw goes, the pending defeat is cleared by the update.
    EXPECT_EQ(PendingHeavyDefeat(w(), club), 0);
    // Shaken: one point down, five turns of recovery of which one is served.
    if (c.moraltime == 1) {
      ++shaken;
      EXPECT_EQ(c.recuperamoraltime, 4);
    } else {
      EXPECT_EQ(c.moraltime, 2);
      EXPECT_EQ(c.recuperamoraltime, 0);
    }
  }
  // Forty trials with the expected rate near 95% leave a wide margin above 30.
  EXPECT_GT(shaken, 30);  // 95 in 100
}

TEST_F(TurnsTest, NextMatchLabel) {
  const int club = Human(1);
  const int rival = ComputerClub();
  w().clubs[club].pais = kBrasil;
  // The rival's league position appears in the round 3 case but not in round 1.
  w().clubs[rival].compPosition[kEvLeague] = 4;
  const std::string rivalName = w().clubs[rival].nome.utf8();
  // The club's state 24 selects the state name, and the rival's state position 0 adds no position
  // text.
  w().clubs[club].estado = 24;
  w().clubs[rival].compPosition[kEvState] = 0;
  const std::string stateName(StateName(24));
  struct Case {
    int phase;
    std::function<void(World&)> setup;
    bool atHome;
    std::string text;
  };
  const Case cases[] = {
      {kEvLeague, [](World& x) { x.gs.leagueRound = 1, x.gs.leagueTurn = 1; }, true,
       rivalName + "\nCampeonato Brasileiro\nCasa - 1ª rodada/1º turno"},
      {kEvLeague, [](World& x) { x.gs.leagueRound = 3, x.gs.leagueTurn = 2; }, false,
       rivalName + " - 4º colocado\nCampeonato Brasileiro\nFora - 3ª rodada/2º turno"},
      {kEvCup, [](World& x) { x.gs.cupRound = 3, x.gs.cupLeg = 2; }, true,
       rivalName + "\nCopa do Brasil\nCasa - Quartas de final - 2º jogo"},
      {kEvCont1, [](World& x) { x.gs.cont1Round = 2, x.gs.cont1Turn = 1; }, false,
       rivalName + "\nTaça Libertadores\nFora - 2ª rodada/1º turno"},
      {kEvCont2, [](World& x) { x.gs.cont2Round = 5, x.gs.cont2Leg = 1; }, true,
       rivalName + "\nCopa Sul-Americana\nCasa - quartas de final - 1º jogo"},
      {kEvFriendly, [](World&) {}, false, rivalName + "\nAmistoso\nFora"},
      // The second leg of the state final names the real venue.
      {kEvState, [](World& x) { x.gs.stateRound = 7, x.gs.stateTurn = 1; }, false,
       rivalName + "\nCamp. " + stateName + "\nFora - Final - 2º jogo"},
  };
  // Each case keeps only one fixture today, placing the club at home or away as the case says.
  for (const Case& c : cases) {
    SetPhase(c.phase);
    w().fixtures.clear();
    c.setup(w());
    if (c.atHome)
      AddTodaysFixture(club, rival, c.phase, 1, 1);
    else
      AddTodaysFixture(rival, club, c.phase, 1, 1);
    EXPECT_EQ(NextMatchText(w(), club), c.text) << c.phase;
  }
  w().fixtures.clear();
  // With no fixture today the label is empty.
  EXPECT_EQ(NextMatchText(w(), club), "");
}

TEST_F(TurnsTest, NextMatchLabelOfAEuropeanClubAgainstAForeignClub) {
  const int club = Human(1);
  int english = -1;
  for (int c = 0; c < static_cast<int>(w().clubs.size()) && english < 0; ++c)
    if (w().clubs[c].pais == kInglaterra) english = c;
  ASSERT_GE(english, 0);
  const std::string brazilian = w().clubs[club].nome.utf8();
  SetPhase(kEvFriendly);
  AddTodaysFixture(english, club, kEvFriendly, 1, 1);
  // An English club hosting a Brazilian club sees the friendly labelled as international.
  EXPECT_EQ(NextMatchText(w(), english), brazilian + "\nAmistoso Internacional\nCasa");
  SetPhase(kEvCont1);
  w().gs.cont1Round = 7;
  w().gs.cont1Leg = 2;
  // For the English club the first continental competition is named differently, and round 7 leg 2
  // reads as the final's second leg.
  EXPECT_EQ(NextMatchText(w(), english), brazilian + "\nLiga dos Campeões\nCasa - final - 2º jogo");
}

TEST_F(TurnsTest, TurnLoadMarksNewsOlderThanTwoWeeksRead) {
  const int club = Human(1);
  // Older news is marked read so that the unread count comes only from the two items added below.
  for (Email& e : w().emails)
    if (e.clube == club) e.lido = 1;
  for (int age : {14, 15}) {
    AddNews(w(), club, kNewsPress, kPressWorldCupRumour);
    w().emails.back().data = Today(w()) - age;
  }
  w().gs.humanClub = club;
  TurnState t;
  t.freshStart = true;
  LoadTurn(w(), t, club_);
  const HeaderTexts h = Header(w(), club);
  EXPECT_EQ(h.unread, "1 notícia não lida");
  EXPECT_EQ(w().emails.back().lido, 1);
  // The 15-day-old item (the last one added) is marked read on load, while the 14-day-old one
  // stays unread, giving the count of one.
  EXPECT_EQ(w().emails[w().emails.size() - 2].lido, 0);
  // Human(1) is Ana's club, as the header shows.
  EXPECT_EQ(h.coach, "Téc:Ana");
}

TEST_F(TurnsTest, DivisionLineByDay) {
  const int club = Human(1);
  Club& c = w().clubs[club];
  c.divisao = 2;
  c.divisaoestadual = 1;
  c.compPosition[kEvLeague] = 3;
  c.compPosition[kEvCup] = 0;
  SetPhase(kEvLeague);
  // On league days the line adds the league position. Cup days show only the division, and state
  // days show the state division.
  EXPECT_EQ(DivisionLine(w(), club), "2ª divisão - 3º colocado");
  SetPhase(kEvCup);
  EXPECT_EQ(DivisionLine(w(), club), "2ª divisão");
  SetPhase(kEvState);
  EXPECT_EQ(DivisionLine(w(), club), "1ª divisão estadual");
}

TEST_F(TurnsTest, AutomaticSaveEveryThirdOpeningAfterTheFreshStart) {
  // With automatic saving on, the first opening is the fresh start and every third opening after
  // it saves: the 4th and the 7th.
  w().gs.opsalvar = 1;
  TurnState t;
  std::vector<bool> saves;
  for (int day = 0; day < 7; ++day) {
    saves.push_back(OpenMainScreen(w(), t, club_).save);
    TurnStartEvents(w(), t, market_, nt_);
  }
  EXPECT_EQ(saves, (std::vector<bool>{false, false, false, true, false, false, true}));
}

TEST_F(TurnsTest, InvitationGroupByTournament) {
  const int club = Human(1);
  struct Case {
    int tournament, season, division, position, humans;
    int group;
  };
  // World Cup, season 2: division 1 is group 1, and division 2 is group 1 only in first place.
  // Season 1: division 1 is group 1 down to 6th place, and position 0 is group 2. Copa América and
  // Euro: division 2 is group 1, and division 3 switches from group 2 to group 1 between 4 and 5
  // humans.
  const Case cases[] = {
      {kEvWorldCup, 2, 1, 9, 3, 1},    {kEvWorldCup, 2, 2, 1, 3, 1},
      {kEvWorldCup, 2, 2, 2, 3, 2},    {kEvWorldCup, 1, 1, 6, 3, 1},
      {kEvWorldCup, 1, 1, 7, 3, 2},    {kEvWorldCup, 1, 2, 1, 3, 2},
      {kEvWorldCup, 1, 1, 0, 3, 2},    {kEvCopaAmerica, 1, 2, 9, 3, 1},
      {kEvCopaAmerica, 1, 3, 1, 4, 2}, {kEvCopaAmerica, 1, 3, 1, 5, 1},
      {kEvEuro, 1, 2, 9, 3, 1},        {kEvEuro, 1, 3, 1, 5, 2},
  };
  for (const Case& c : cases) {
    w().gs.temporada = c.season;
    w().gs.humanClubCount = c.humans;
    w().clubs[club].divisao = c.division;
    w().clubs[club].compPosition[kEvLeague] = c.position;
    EXPECT_EQ(InvitationGroup(w(), c.tournament, club), c.group)
        << c.tournament << " " << c.season << " " << c.division << " " << c.position;
  }
}

TEST_F(TurnsTest, InvitationsOpenOnTheirRoundsOnly) {
  struct Case {
    int season, format, round, turn;
    bool worldCup;
    int tournament;
  };
  // The World Cup invitation opens only in season 4, only on turn 1 and only with the World Cup
  // enabled: at round 5 under format 4 and round 9 under format 2. Other days return -1.
  const Case cases[] = {
      {4, 4, 5, 1, true, kEvWorldCup}, {4, 4, 6, 1, true, -1}, {4, 2, 9, 1, true, kEvWorldCup},
      {4, 2, 10, 1, true, -1},         {4, 2, 5, 2, true, -1}, {4, 4, 5, 1, false, -1},
      {5, 4, 5, 1, true, -1},
  };
  SetPhase(kEvLeague);
  for (const Case& c : cases) {
    w().gs.temporada = c.season;
    w().gs.formato = c.format;
    w().gs.leagueRound = c.round;
    w().gs.leagueTurn = c.turn;
    w().gs.worldCupEnabled = c.worldCup;
    w().gs.copaAmericaEnabled = 0;
    w().gs.euroEnabled = 0;
    EXPECT_EQ(InvitationTournamentToday(w()), c.tournament) << c.season << " " << c.round;
  }
}

TEST_F(TurnsTest, TheCoachTakesOneNationalTeamOfHisGroup) {
  const int brasil = NationalTeamClub(w(), kBrasil);
  const int england = NationalTeamClub(w(), kInglaterra);
  ASSERT_GE(brasil, 0);
  ASSERT_GE(england, 0);
  NtState nt = LoadNtState(w().gs);
  // Every candidate slot is cleared, then Brasil is put first in group 0 and England first in
  // group 1, with no human national teams yet.
  for (auto& group : nt.candidates)
    for (int32& team : group)
      team = -1;
  nt.candidates[0][0] = brasil;
  nt.candidates[1][0] = england;
  nt.humanTeamCount = 0;
  StoreNtState(w().gs, nt);
  SetPhase(kEvLeague);
  w().gs.temporada = 4;
  w().gs.worldCupEnabled = 1;
  w().gs.leagueRound = 5;
  w().gs.leagueTurn = 1;
  w().gs.humanClub = Human(1);
  w().clubs[Human(1)].divisao = 2;
  w().clubs[Human(1)].compPosition[kEvLeague] = 3;
  w().gs.currentCoachSlot = w().clubs[Human(1)].tecnico;
  TurnState t;
  t.freshStart = false;
  // Loading the turn on the invitation round posts the invitation news to the coach's club.
  LoadTurn(w(), t, club_);
  const auto rumour = std::find_if(w().emails.begin(), w().emails.end(), [&](const Email& e) {
    return e.clube == Human(1) && NewsSubject(w(), e) == "Convites para seleção";
  });
  EXPECT_NE(rumour, w().emails.end());
  const TurnStartOutcome out = TurnStartEvents(w(), t, market_, nt_);
  // The test expects the club's group for season 4, division 2, 3rd place to be the one holding
  // England, and the coach becomes its tecnico.
  EXPECT_EQ(out.invitedNationalTeam, england);
  EXPECT_EQ(w().clubs[england].tecnico, w().gs.currentCoachSlot);
  // A coach who already leads a national team gets no further offer.
  EXPECT_EQ(OfferNtInvitation(w(), nt_), -1);  // he already leads one
}

TEST_F(TurnsTest, AutomaticNtDecisions) {
  const int brasil = NationalTeamClub(w(), kBrasil);
  const int england = NationalTeamClub(w(), kInglaterra);
  w().clubs[brasil].nivel = 15;
  w().clubs[england].nivel = 18;
  // Given the two candidates, the automatic choice takes the team with the higher nivel, 18 over
  // 15.
  EXPECT_EQ(nt_.ChooseNationalTeam(w(), 0, {brasil, england}), england);

  const std::vector<int> chosen = nt_.ChooseCallUps(w(), brasil);
  // The call-up must pass FitsHumanCallUp and stay within each position's quota, with exactly
  // three players at position 0.
  EXPECT_TRUE(competitions::FitsHumanCallUp(w(), chosen));
  std::array<int, 5> byPosition{};
  for (int p : chosen)
    ++byPosition[w().players[p].posicao];
  for (std::size_t pos = 0; pos < byPosition.size(); ++pos)
    EXPECT_LE(byPosition[pos], competitions::kCallUpQuotas[pos]) << pos;
  EXPECT_EQ(byPosition[0], 3);
  EXPECT_EQ(chosen.size(), 23u);  // the 20 outfield players the limit allows
}

}  // namespace
}  // namespace tornelio
