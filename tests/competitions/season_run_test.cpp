// Whole competitions driven round by round with random results, as the
// match days would drive them.

#include <gtest/gtest.h>

#include <map>

#include "chronicle/history.h"
#include "competitions/club_world_cup.h"
#include "competitions/continental.h"
#include "competitions/cup_draw.h"
#include "competitions/fixtures.h"
#include "competitions/national_cup.h"
#include "competitions/state_championship.h"
#include "competitions/state_groups.h"
#include "competitions/tables.h"
#include "continental_world.h"
#include "season_world.h"
#include "setup/world_setup.h"
#include "world/calendar.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using namespace competitions;

// Gives each side `w.rng.Random(4)` goals and marks the game played.
void PlayRandomly(World& w, Fixture& f) {
  f.homeGoals = w.rng.Random(4);
  f.awayGoals = w.rng.Random(4);
  f.played = 1;
}

// Plays both legs of every tie of the round and moves the winners on.
void PlayKnockoutRound(World& w, int competition, int key, int round) {
  // The ties of a round are stored as consecutive pairs of fixtures: tie t plays its legs at
  // `first + 2t` and `first + 2t + 1`. Every fixture must already have a home club, so the round
  // was drawn.
  const int first = FindFixture(w, key, competition, round);
  ASSERT_GE(first, 0);
  for (int t = 0; t < TiesInRound(competition, round); ++t) {
    for (int leg = 0; leg < 2; ++leg) {
      Fixture& f = w.fixtures[first + 2 * t + leg];
      ASSERT_GE(f.homeClub, 0) << "round " << round << " tie " << t;
      PlayRandomly(w, f);
    }
  }
  AdvanceKnockout(w, competition, key);
}

TEST(SeasonRun, ANationalCupFromTheDrawToItsChampion) {
  for (int seed = 0; seed < 5; ++seed) {
    World w = test::MakeSeasonWorld(2);
    w.rng.reseed(seed);
    w.gs.cupEnabled = 1;
    const int entry = test::AddCountry(w, 11, 45);
    test::FillDivisionsInOrder(w, entry, 2);
    // One coach and one account per club, sized after the clubs exist.
    w.coaches.resize(w.clubs.size());
    w.clubAccounts.resize(w.clubs.size());
    BuildCalendar(w);
    BuildCompetitions(w);
    GenerateCupFixtures(w, entry);
    DrawAllCups(w);
    for (int round = 1; round <= 5; ++round) {
      // Before each round is played, `cupRound` must equal that round. The two counter steps after
      // it move the cup on to the next round, and after round 5 it stands at 6.
      ASSERT_EQ(w.gs.cupRound, round);
      PlayKnockoutRound(w, kEvCup, entry, round);
      StepCupCounters(w);
      StepCupCounters(w);
    }
    EXPECT_EQ(w.gs.cupRound, 6);
    std::map<int, int> placings;
    for (const ClubPlacing& p : w.clubHistory)
      ++placings[p.clube];
    // 32 clubs start the cup, and five rounds of two-legged ties leave one champion. Every entrant
    // gets a placing, and no club is still flagged as in the cup.
    EXPECT_EQ(placings.size(), 32u);
    for (const Club& c : w.clubs)
      EXPECT_EQ(c.inCup, 0);
    const int competition = FindCompetition(w, kEvCup, 11, -1, -1, -1);
    const int champion = ChampionOf(w, competition, 1);
    ASSERT_GE(champion, 0);
    EXPECT_EQ(w.clubs[champion].rankingPoints(kEvCup), 10);
    EXPECT_GE(ChampionOf(w, competition, 1, 2), 0);
  }
}

TEST(SeasonRun, ContinentalCupsThroughTheClubWorldChampionship) {
  World w = test::MakeContinentalWorld(2);
  BuildCalendar(w);
  // Group rounds 1..3 of both continental cups are played with table results. The rounds are then
  // set to 4, first leg, so closing the group day seeds the knockout rounds 4..7 in both zones.
  PrepareContinental(w, 1, true);
  for (int competition : {kEvCont1, kEvCont2}) {
    for (Fixture& f : w.fixtures) {
      if (f.competition != competition || f.round > 3) continue;
      PlayRandomly(w, f);
      ApplyTableResult(w, competition, f.homeClub, f.homeGoals, f.awayGoals, f.awayClub);
    }
  }
  w.gs.cont1Round = w.gs.cont2Round = 4;
  w.gs.cont1Leg = w.gs.cont2Leg = 1;
  CloseGroupDay(w, kEvCont1);
  CloseGroupDay(w, kEvCont2);
  for (int round = 4; round <= 7; ++round) {
    w.gs.cont1Round = w.gs.cont2Round = round;
    for (int competition : {kEvCont1, kEvCont2}) {
      for (int zone : {kZoneSouthAmerica, kZoneEurope})
        PlayKnockoutRound(w, competition, zone, round);
    }
  }
  for (int competition : {kEvCont1, kEvCont2}) {
    for (int zone : {kZoneSouthAmerica, kZoneEurope}) {
      // Each zone of each cup must record a winner and a second placing, and every club's in-cup
      // flags must end cleared.
      EXPECT_GE(ContinentalWinner(w, competition, zone, 2), 0);
      EXPECT_GE(ContinentalWinner(w, competition, zone, 2, 2), 0);
    }
  }
  for (const Club& c : w.clubs) {
    EXPECT_EQ(c.inCont1, 0);
    EXPECT_EQ(c.inCont2, 0);
  }

  ASSERT_TRUE(SetUpClubWorldCup(w));
  for (int stage = 1; stage <= 3; ++stage) {
    w.gs.clubWorldCupStage = stage;
    // Stage s plays games 2(s - 1) and 2s - 1, so the final is game 4, whose winner must be the
    // recorded champion.
    for (int g = 2 * (stage - 1); g < 2 * stage; ++g) {
      ClubWorldCupGame& game = w.clubWorldCup[g];
      ASSERT_GE(game.clubA, 0);
      ASSERT_GE(game.clubB, 0);
      game.goalsA = w.rng.Random(3);
      game.goalsB = w.rng.Random(3);
    }
    CloseClubWorldCupStage(w);
  }
  const int competition = FindCompetition(w, kEvClubWorld, -1, -1, -1, -1);
  EXPECT_EQ(ChampionOf(w, competition, 2), w.clubWorldCup[4].winner);
  EXPECT_GE(ChampionOf(w, competition, 2, 4), 0);
}

TEST(SeasonRun, AFourDivisionLeagueClosesAndExchangesItsClubs) {
  World w = test::MakeSeasonWorld(2);
  const int entry = test::AddCountry(w, 11, 85);
  // 85 clubs, of which four divisions of 20 take 80, leaving 5 outside.
  test::FillDivisionsInOrder(w, entry, 4);
  w.coaches.resize(w.clubs.size());
  w.clubAccounts.resize(w.clubs.size());
  BuildCalendar(w);
  BuildCompetitions(w);
  GenerateLeagueFixtures(w, entry);
  for (Fixture& f : w.fixtures) {
    PlayRandomly(w, f);
    ApplyTableResult(w, kEvLeague, f.homeClub, f.homeGoals, f.awayGoals, f.awayClub);
  }
  RankLeagues(w, true);
  EXPECT_EQ(w.champions.size(), 8u);
  EXPECT_EQ(w.clubHistory.size(), 80u);
  const CountryLeague& league = w.countryLeagues[entry];
  const int champion = league.standings[0][0];
  EXPECT_EQ(w.clubs[champion].compPosition[kEvLeague], 1);
  // Each division is a double round robin of 20 clubs, so a team plays 38 games.
  EXPECT_EQ(w.clubs[champion].compPlayed[kEvLeague], 38);

  // After promotion and relegation, every division slot must hold a club of that division. The 80
  // clubs must all be distinct, and the same 5 stay outside.
  PromoteAndRelegate(w, entry);
  std::map<int, int> seen;
  for (int d = 0; d < 4; ++d) {
    for (int s = 0; s < 20; ++s) {
      const int club = league.divisionClubs[d][s];
      ASSERT_GE(club, 0);
      EXPECT_EQ(w.clubs[club].divisao, d + 1);
      ++seen[club];
    }
  }
  EXPECT_EQ(seen.size(), 80u);
  int outside = 0;
  for (int c = 0; c < 85; ++c)
    outside += w.clubs[c].divisao == 0;
  EXPECT_EQ(outside, 5);
}

TEST(SeasonRun, StateChampionshipsToTheirChampionsAndTheFourthDivision) {
  World w = test::MakeSeasonWorld(2);
  w.gs.stateChampsEnabled = 1;
  w.gs.regionalFourthLevel = 1;
  const int brazil = test::AddCountry(w, kBrasil, 100);
  test::FillDivisionsInOrder(w, brazil, 3);
  constexpr int kStates[] = {25, 18, 10, 22};
  // The 100 clubs are spread evenly over four state codes.
  for (int c = 0; c < 100; ++c) {
    w.clubs[c].estado = kStates[c % 4];
    w.clubs[c].nome.assign("Clube " + std::to_string(c));
  }
  w.coaches.resize(w.clubs.size());
  w.clubAccounts.resize(w.clubs.size());
  BuildCalendar(w);
  FormStateGroups(w);
  BuildCompetitions(w);
  GenerateStateFixtures(w);
  const std::vector<Date> dates = DatesOf(w, kEvState);
  ASSERT_EQ(dates.size(), 12u);
  // Each of the 12 state dates plays its fixtures, then steps the counters and closes the day, in
  // that order. This must leave `stateRound` at 8.
  for (int day = 0; day < 12; ++day) {
    for (Fixture& f : w.fixtures) {
      if (f.competition != kEvState || f.date != dates[day]) continue;
      PlayRandomly(w, f);
      ApplyTableResult(w, kEvState, f.homeClub, f.homeGoals, f.awayGoals, f.awayClub);
    }
    StepStateCounters(w);
    CloseStateDay(w);
  }
  EXPECT_EQ(w.gs.stateRound, 8);
  // One line per state, with a champion that differs from the runner-up.
  const std::vector<StateChampionLine> lines = CloseStateChampionships(w);
  EXPECT_EQ(lines.size(), 4u);
  for (const StateChampionLine& line : lines) {
    EXPECT_FALSE(line.champion.empty());
    EXPECT_NE(line.champion, line.runnerUp);
  }
  // With the regional fourth level on, closing the state championships adds a fourth division of
  // 20 clubs.
  EXPECT_EQ(w.countryLeagues[brazil].divisionCount, 4);
  for (int s = 0; s < 20; ++s)
    EXPECT_EQ(w.clubs[w.countryLeagues[brazil].divisionClubs[3][s]].divisao, 4);
}

}  // namespace
}  // namespace tornelio
