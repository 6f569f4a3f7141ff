// The step between two match days on a small world built as a new game:
// which day comes next, what is closed, called up and revalued on the way,
// and what the human sees after it.

#include "flow/day_advance.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "competitions/nt_stages.h"
#include "competitions/nt_tournament.h"
#include "market/player_value.h"
#include "matchday/runner.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

// The day each SetDays scenario puts the game on; a day d lives at calendar[d - 1], so a case that
// runs to the end of the season lands kCalendarDays - kStartDay days later.
constexpr int kStartDay = 150;
// These national teams go into the test database so that a world built with copaAmerica switched
// on has sides for the tournament; CountryCodeNamed turns each name into the country code
// AddNationalTeam takes.
constexpr std::string_view kCopaAmericaCountries[] = {
    "Brasil",  "Argentina", "Uruguai",   "Paraguai", "Chile", "Colômbia",  "Peru",
    "Bolivia", "Equador",   "Venezuela", "México",   "EUA",   "Costa Rica"};

// The fixture keeps marks_ and career_ alive across Advance calls in one test, so flags a test
// sets on marks_ (leagueFinished, ntTournamentFinished), like those left by earlier advances,
// reach the next Continue.
class DayAdvanceTest : public ::testing::Test {
 protected:
  // A new game of Brasil and England; the first coach takes "Bra 19".
  // Each call starts a fresh world from the same team files.
  void Build(const std::function<void(NewGameOptions&)>& configure = {}) {
    // The team files are written once per test; later Builds in the same test, as in the per-case
    // loop of the sacking test, only need a fresh world and reuse them.
    if (!dbWritten_) {
      db_.AddClubs(kInglaterra, "Ing", 22);
      db_.AddClubs(kBrasil, "Bra", 24);
      for (std::string_view country : kCopaAmericaCountries)
        db_.AddNationalTeam(CountryCodeNamed(country), 15);
      dbWritten_ = true;
    }
    NewGameOptions options;
    options.dataDir = db_.dir();
    options.settingsFile = db_.settingsFile();
    // A fixed seed, so every Build in a test starts from the same world.
    options.seed = 11;
    options.countries = {kBrasil, kInglaterra};
    options.coaches = {{"Ana", "Bra 19"}};
    // configure runs after the defaults, so it can override any of them or switch competitions on.
    if (configure) configure(options);
    NewGameResult result = BuildNewGame(options);
    // ASSERT inside a helper only leaves Build; the error text from BuildNewGame is printed with
    // the failure.
    ASSERT_TRUE(result.world) << result.error;
    world_ = std::move(result.world);
    // The club the first coach took, which the tests read as the human side.
    human_ = w().gs.humanClubs[0];
  }

  World& w() { return *world_; }

  // Today is kStartDay with code `today`; the days after it carry `next`.
  void SetDays(int today, const std::vector<int>& next) {
    // Every day from kStartDay to the end is cleared, so only the codes given here are events;
    // days before kStartDay keep their generated codes.
    for (int d = kStartDay; d <= kCalendarDays; ++d)
      w().calendar[d - 1].eventCode = kEvNone;
    w().calendar[kStartDay - 1].eventCode = today;
    // next[i] lands on day kStartDay + 1 + i, stored at index kStartDay + i: with next = {kEvNone,
    // kEvFriendly}, day 152 carries kEvFriendly.
    for (std::size_t i = 0; i < next.size(); ++i)
      w().calendar[kStartDay + i].eventCode = next[i];
    w().gs.currentDay = kStartDay;
    // The phase matches today's code, the same pairing each test checks again after an advance.
    w().gs.phase = today;
  }

  AdvanceOutcome Advance() { return Continue(w(), marks_, career_); }

  // Brasil's national team as a club index; the tests assert it is not negative before using it.
  int BrasilTeam() { return NationalTeamClub(w(), kBrasil); }

  testing::TestDatabase db_;
  bool dbWritten_ = false;
  std::unique_ptr<World> world_;
  DayMarks marks_;
  AutoCareerDecisions career_;
  int human_ = -1;
};

TEST_F(DayAdvanceTest, LandsOnTheNextDayThatIsPlayed) {
  struct Case {
    std::vector<int> next;
    int offset;  // of the day landed on, from today
    AfterAdvance after;
    bool energyRestored;
  };
  // The first case passes a blank day and a friendly to land on the league day (offset 3) with a
  // human day to prepare. The second passes a blocked day and lands on kEvCont2 as a plain match
  // day. The third passes kEvRestore, which puts energy back to 100, on its way to a league day.
  // The fourth finds nothing after the friendly and runs to the last calendar day.
  const Case cases[] = {
      {{kEvNone, kEvFriendly, kEvLeague}, 3, AfterAdvance::kPrepareDay, false},
      {{kEvBlocked, kEvCont2}, 2, AfterAdvance::kMatchDay, false},
      {{kEvRestore, kEvNone, kEvLeague}, 3, AfterAdvance::kPrepareDay, true},
      {{kEvFriendly, kEvNone}, kCalendarDays - kStartDay, AfterAdvance::kSeasonEnd, false},
  };
  Build();
  for (const Case& c : cases) {
    SetDays(kEvCup, c.next);
    // Energy is brought down to 40 before each case so that only the kEvRestore case can show 100
    // on players[1].
    for (Player& p : w().players)
      p.energia = 40;
    const AdvanceOutcome out = Advance();
    EXPECT_EQ(w().gs.currentDay, kStartDay + c.offset) << c.offset;
    EXPECT_EQ(w().gs.phase, w().calendar[w().gs.currentDay - 1].eventCode);
    EXPECT_EQ(out.next, c.after) << c.offset;
    // The human's day is marked only when the advance stops to prepare it.
    EXPECT_EQ(marks_.humanPlaysToday, c.after == AfterAdvance::kPrepareDay);
    EXPECT_EQ(w().players[1].energia, c.energyRestored ? 100 : 40) << c.offset;
  }
}

TEST_F(DayAdvanceTest, ClearsTheDayJustPlayed) {
  Build();
  SetDays(kEvCup, {kEvCont2});
  // Marks one player as having played and been on the field; the advance must reset both.
  w().players[1].jogou = w().players[1].emcampo = 1;
  // Dummy entries in the per-match tables; they must be emptied whatever their size.
  w().matchLineups.resize(3);
  w().jogos.resize(41);
  Advance();
  EXPECT_EQ(w().players[1].jogou, 0);
  EXPECT_EQ(w().players[1].emcampo, 0);
  EXPECT_TRUE(w().matchLineups.empty());
  EXPECT_TRUE(w().jogos.empty());
}

TEST_F(DayAdvanceTest, RevaluesPlayersOnceAtTheFirstRoundOfTheSecondTurn) {
  struct Case {
    int round, turn, revalued;
    bool expected;
  };
  // Only round 1 of the second turn with the flag still 0 revalues; a flag already set, round 2,
  // or the first turn leave the value alone.
  const Case cases[] = {
      {1, 2, 0, true},
      {1, 2, 1, false},
      {2, 2, 0, false},
      {1, 1, 0, false},
  };
  Build();
  Player& p = w().players[1];
  // The player must belong to a club for the test to mean anything.
  ASSERT_GE(p.clube, 0);
  for (const Case& c : cases) {
    SetDays(kEvCup, {kEvCont2});
    w().gs.leagueRound = c.round;
    w().gs.leagueTurn = c.turn;
    w().gs.playersRevalued = c.revalued;
    // A value of 1 makes any revaluation visible.
    p.passe = 1;
    Advance();
    // The expected value is PlayerValue, worked out after the advance and converted by
    // UnitsToMoney.
    EXPECT_EQ(p.passe, c.expected ? UnitsToMoney(PlayerValue(w(), p)) : 1) << c.round << c.turn;
    // The flag ends set if it was set before or the revaluation ran now, so a second pass in the
    // same turn does nothing.
    EXPECT_EQ(w().gs.playersRevalued, c.expected || c.revalued);
  }
}

TEST_F(DayAdvanceTest, AfterTheLastEventDayTheSeasonEnds) {
  Build();
  // Finds the last day whose code is positive, the season's last event day.
  int last = 0;
  for (int d = 1; d <= kCalendarDays; ++d)
    if (w().calendar[d - 1].eventCode > 0) last = d;
  ASSERT_GT(last, 0);
  w().gs.currentDay = last;
  w().gs.phase = w().calendar[last - 1].eventCode;
  EXPECT_EQ(Advance().next, AfterAdvance::kSeasonEnd);
  // With no event left, the advance runs the clock to the calendar's final day.
  EXPECT_EQ(w().gs.currentDay, kCalendarDays);
  EXPECT_EQ(Advance().next, AfterAdvance::kSeasonEnd);  // pressed again: still over
}

TEST_F(DayAdvanceTest, TheResultsOfALeagueDayCloseTheLeaguesOnceAndMoveTheBoards) {
  Build();
  SetDays(kEvLeague, {});
  // The first club of the first division of the first league that is not the human club.
  const int opponent = w().countryLeagues[0].divisionClubs[0][0] == human_
                           ? w().countryLeagues[0].divisionClubs[0][1]
                           : w().countryLeagues[0].divisionClubs[0][0];
  Fixture today{};
  today.homeClub = human_;
  today.awayClub = opponent;
  // The other goal counts stay 0 from Fixture{}, so the human side loses 5–0 at home.
  today.awayGoals = 5;
  today.competition = kEvLeague;
  today.played = 1;
  today.date = w().calendar[kStartDay - 1].date;
  // The same result, dated a week earlier, is also in the fixture table.
  Fixture earlier = today;
  earlier.date -= 7;
  w().fixtures.push_back(today);
  w().fixtures.push_back(earlier);
  w().clubs[human_].confiancadiretoria = 50;

  // Called directly, as the session does once a match day's results are shown, with no Advance.
  OpenRoundResults(w(), marks_);
  const int afterOneMatch = w().clubs[human_].confiancadiretoria;
  EXPECT_LT(afterOneMatch, 50);
  EXPECT_TRUE(w().champions.empty());  // the league is not over yet
  EXPECT_FALSE(marks_.leaguesClosed);

  // Stands in for the runner reporting that the league is over; only then does opening the results
  // fill champions and set leaguesClosed.
  marks_.leagueFinished = true;
  // The board's confidence is reset so the second call's change can be compared with the first.
  w().clubs[human_].confiancadiretoria = 50;
  OpenRoundResults(w(), marks_);
  EXPECT_EQ(w().clubs[human_].confiancadiretoria, afterOneMatch);
  const std::size_t closed = w().champions.size();
  EXPECT_GT(closed, 0u);
  EXPECT_TRUE(marks_.leaguesClosed);
  // With leaguesClosed already set, a third call names no further champions.
  OpenRoundResults(w(), marks_);
  EXPECT_EQ(w().champions.size(), closed);
}

TEST_F(DayAdvanceTest, ABoardOutOfPatienceSacksItsHumanCoachAfterLeagueAndStateDays) {
  struct Case {
    int previous;
    bool sacked;
  };
  // Only a day after a league or a state match lets a board sack its coach; after a cup day the
  // same low confidence changes nothing.
  const Case cases[] = {{kEvLeague, true}, {kEvState, true}, {kEvCup, false}};
  for (const Case& c : cases) {
    // A fresh world for each case, since a sacking leaves the club without its human coach.
    Build();
    SetDays(c.previous, {kEvCont2});
    w().clubs[human_].confiancadiretoria = 5;
    const AdvanceOutcome out = Advance();
    ASSERT_EQ(out.dismissals.size(), c.sacked ? 1u : 0u) << c.previous;
    if (c.sacked) {
      EXPECT_EQ(out.dismissals[0].club, human_);
    }
    EXPECT_EQ(w().clubs[human_].humano, c.sacked ? 0 : 1) << c.previous;
  }
}

TEST_F(DayAdvanceTest, AClubWorldChampionshipThatCannotBeSetUpEndsTheSeason) {
  Build();  // the first season has no continental champions
  SetDays(kEvCup, {kEvClubWorld, kEvLeague});
  // The stage is set by hand so the advance tries to set up the tournament; the day after, a
  // league day, is never reached.
  w().gs.clubWorldCupStage = 1;
  const AdvanceOutcome out = Advance();
  EXPECT_TRUE(out.clubWorldCupFailed);
  EXPECT_EQ(out.next, AfterAdvance::kSeasonEnd);
  // The phase is left as kEvNone, not as the club-world code.
  EXPECT_EQ(w().gs.phase, kEvNone);
}

TEST_F(DayAdvanceTest, AStateDayRanksTheStatesAndMovesTheBoards) {
  Build([](NewGameOptions& o) { o.competitions.states = true; });
  const int state = 0;
  State& s = w().states[state];
  ASSERT_TRUE(s.disputado);
  // The sixth club of the first group; with the 9 points below it is expected to rank first.
  const int last = s.grupos[0][5];
  const int home = s.grupos[0][0];
  const int away = s.grupos[0][1];
  SetDays(kEvState, {kEvCont2});
  w().gs.stateRound = 3;
  w().clubs[last].compPoints[kEvState] = 9;
  // Marks the state as having played today; the advance must both rank it and clear the mark.
  s.playedToday = 1;
  Fixture f{};
  f.homeClub = home;
  f.awayClub = away;
  // The home club loses 0–5, so its board should lose confidence while the away board stays at 50
  // or higher.
  f.awayGoals = 5;
  f.competition = kEvState;
  f.played = 1;
  f.date = w().calendar[kStartDay - 1].date;
  w().fixtures.push_back(f);
  w().clubs[home].confiancadiretoria = w().clubs[away].confiancadiretoria = 50;

  Advance();

  EXPECT_EQ(w().clubs[last].compPosition[kEvState], 1);
  EXPECT_EQ(s.playedToday, 0);
  EXPECT_LT(w().clubs[home].confiancadiretoria, 50);
  EXPECT_GE(w().clubs[away].confiancadiretoria, 50);
}

TEST_F(DayAdvanceTest, TheEndOfTheStateChampionshipsNamesChampionsAndDismissesClubsOutside) {
  Build([](NewGameOptions& o) { o.competitions.states = true; });
  SetDays(kEvState, {kEvState, kEvCont2});
  w().gs.stateTurn = 2;
  w().gs.stateRound = 6;  // the group stage is over: the finals are set up
  Advance();
  // Each unplayed state fixture, the finals just set up among them, is given a result with one
  // home goal.
  for (Fixture& f : w().fixtures) {
    if (f.competition != kEvState || f.played) continue;
    f.played = 1;
    f.homeGoals = 1;
  }
  // Round 8 with the phase back on a state day makes the next advance treat the finals as over.
  w().gs.stateRound = 8;
  w().gs.phase = kEvState;
  // Division 0 takes the human club outside the divisions; the test expects its coach dismissed
  // and then offered that same club again.
  w().clubs[human_].divisao = 0;
  // Read before the advance, to be matched against the job offer afterwards.
  const int coach = w().clubs[human_].tecnico;

  const AdvanceOutcome out = Advance();

  EXPECT_FALSE(out.stateChampions.empty());
  ASSERT_EQ(out.dismissals.size(), 1u);
  EXPECT_EQ(out.dismissals[0].club, human_);
  ASSERT_EQ(w().jobOffers.size(), 1u);
  EXPECT_EQ(w().jobOffers[0].coach, coach);
  EXPECT_EQ(w().jobOffers[0].club, human_);
}

TEST_F(DayAdvanceTest, TheFirstTournamentDayCallsUpOnceAndTheLastGivesThePlayersBack) {
  Build(
      [](NewGameOptions& o) { o.competitions.copaAmerica = true; });  // 2011 holds the Copa América
  const int team = BrasilTeam();
  ASSERT_GE(team, 0);
  ASSERT_TRUE(w().clubs[team].inNtTournament);
  // A league day, two Copa days, then a league day again: the first advance lands on the first
  // Copa day.
  SetDays(kEvLeague, {kEvCopaAmerica, kEvCopaAmerica, kEvLeague});
  Advance();
  // The call-ups are done once, on the first tournament day, and the stage moves to 1.
  EXPECT_EQ(w().gs.ntCallUpsDone, 1);
  const std::size_t calledUp = w().callUps.size();
  EXPECT_GT(calledUp, 0u);
  EXPECT_EQ(LoadNtState(w().gs).ntStage, 1);

  Advance();  // a group day of the tournament was played
  EXPECT_EQ(w().callUps.size(), calledUp);
  EXPECT_EQ(LoadNtState(w().gs).ntStage, 2);

  // Stands in for the runner reporting the tournament's end: the mark on marks_ and ntFinished in
  // the state kept in gs.
  marks_.ntTournamentFinished = true;
  NtState nt = LoadNtState(w().gs);
  nt.ntFinished = 1;
  StoreNtState(w().gs, nt);
  // The advance after a finished tournament gives every called-up player back and clears the mark.
  Advance();
  EXPECT_TRUE(w().callUps.empty());
  EXPECT_FALSE(marks_.ntTournamentFinished);
  EXPECT_EQ(LoadNtState(w().gs).ntStage, 2);  // a finished tournament stays where it ended
}

TEST_F(DayAdvanceTest, TheHumanCallUpSearchIsOfferedOncePerTournament) {
  Build([](NewGameOptions& o) { o.competitions.copaAmerica = true; });
  const int team = BrasilTeam();
  // Makes the human coach the manager of Brasil's national team, so the call-up search concerns
  // him.
  competitions::AcceptNtInvitation(w(), w().clubs[human_].tecnico, team);
  SetDays(kEvCopaAmerica, {});
  // ntFlag starts at 0, so the first preparation of the day still offers the search.
  w().gs.ntFlag = 0;

  const DayPreparation first = PrepareHumanDay(w());
  EXPECT_EQ(first.callUpTeams, std::vector<int>{team});
  EXPECT_TRUE(first.ntScreen);
  EXPECT_FALSE(first.auction);

  // The second preparation on the same day offers no search, but the national-team screen still
  // shows.
  const DayPreparation again = PrepareHumanDay(w());
  EXPECT_TRUE(again.callUpTeams.empty());
  EXPECT_TRUE(again.ntScreen);
}

TEST_F(DayAdvanceTest, AnAuctionMayOpenOnLeagueDaysWhenAHumanSquadIsShort) {
  struct Case {
    int code;
    int players;
    bool sometimes;  // about two draws in three
  };
  // On a league day 24 players makes an auction possible and 25 rules it out; a cup day never
  // opens one, even with 18.
  const Case cases[] = {
      {kEvLeague, 24, true},
      {kEvLeague, 25, false},
      {kEvCup, 18, false},
  };
  Build();
  for (const Case& c : cases) {
    SetDays(c.code, {});
    w().clubs[human_].numjogadores = c.players;
    int auctions = 0;
    // 60 draws; the bounds 25 and 55 leave room around the expected rate.
    for (int i = 0; i < 60; ++i)
      auctions += PrepareHumanDay(w()).auction;
    if (c.sometimes) {
      EXPECT_GT(auctions, 25) << c.players;
      EXPECT_LT(auctions, 55) << c.players;
    } else {
      EXPECT_EQ(auctions, 0) << c.code << " " << c.players;
    }
  }
}

TEST_F(DayAdvanceTest, AWholeSeasonPlaysToItsEnd) {
  // The season must end for both league formats, with cup, states and Copa América all switched
  // on.
  for (int format : {10, 20}) {
    Build([format](NewGameOptions& o) {
      o.format = format;
      o.competitions.cup = true;
      o.competitions.states = true;
      o.competitions.copaAmerica = true;
    });
    // Leftover marks from the previous format would close the leagues too early.
    marks_ = {};
    AdvanceOutcome out;
    // At most kCalendarDays iterations, so a season that never ends fails the test instead of
    // looping forever.
    for (int days = 0; days < kCalendarDays && out.next != AfterAdvance::kSeasonEnd; ++days) {
      MatchDayRunner runner(w());
      runner.PlayDay();
      // leagueFinished stays set once any day reports it, while ntTournamentFinished carries only
      // the current day's report.
      marks_.leagueFinished = marks_.leagueFinished || runner.LeagueFinished();
      marks_.ntTournamentFinished = runner.NtTournamentFinished();
      // The same order the session uses: play the day, open its results, then advance.
      OpenRoundResults(w(), marks_);
      out = Advance();
    }
    EXPECT_EQ(out.next, AfterAdvance::kSeasonEnd) << format;
    EXPECT_TRUE(marks_.leaguesClosed) << format;
    EXPECT_EQ(w().gs.currentDay, kCalendarDays) << format;
  }
}

}  // namespace
}  // namespace tornelio
