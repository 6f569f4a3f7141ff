// The days without fixtures (club world championship, national-team
// tournaments), the super cup's two legs and the league's last day.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "competitions/national_cup.h"
#include "competitions/nt_stages.h"
#include "competitions/nt_tournament.h"
#include "matchday/runner.h"
#include "matchday_world.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

// Clubs or national teams with full squads; the competitions list holds
// the friendlies and the day's competition (index 1).
struct SpecialDayWorld : MatchdayWorld {
  // Reseeding makes each seed's day reproducible. Entry 1 of the competitions list carries the
  // day's phase.
  SpecialDayWorld(int phase, std::uint64_t seed) : MatchdayWorld(phase) {
    w.rng.reseed(seed);
    w.competitions.push_back({kEvFriendly, -1, -1});
    w.competitions.push_back({phase, -1, -1});
  }

  int Team(int country) {
    // Division 0 keeps the team out of the first-division table, and its country comes from the
    // caller.
    const int team = AddClub(false, 0);
    w.clubs[team].pais = country;
    AddSquad(team);
    return team;
  }

  std::vector<int> Teams(int count) {
    std::vector<int> teams;
    // Country codes 100, 101 and so on give each team its own country.
    for (int i = 0; i < count; ++i)
      teams.push_back(Team(100 + i));
    return teams;
  }
};

ClubWorldCupGame CwcGame(int a, int b) {
  ClubWorldCupGame g{};
  g.clubA = a;
  g.clubB = b;
  // A winner of -1 marks a game not yet decided.
  g.winner = -1;
  return g;
}

void SetNtStage(World& w, int stage) {
  // The state is loaded, changed and stored back, so its other fields keep their values.
  NtState nt = LoadNtState(w.gs);
  nt.ntStage = stage;
  StoreNtState(w.gs, nt);
}

void SetRow(World& w, int row, int teamA, int teamB) {
  // Rows are numbered from 1, and the whole tie is reset before its teams are set.
  NtKnockoutTie& tie = w.ntKnockoutTies[row - 1];
  tie = NtKnockoutTie{};
  tie.teamA = teamA;
  tie.teamB = teamB;
  tie.winner = -1;
}

// The reports filed by the last day, from `first` on.
std::vector<MatchReport> ReportsFrom(const World& w, std::size_t first) {
  // first is the report count taken before the day was played.
  return {w.relatorios.begin() + static_cast<std::ptrdiff_t>(first), w.relatorios.end()};
}

int ShootoutWinner(const MatchReport& r) {
  // The higher shootout score wins, with index 0 belonging to the report's home club.
  return r.penaltisdisputa[0] > r.penaltisdisputa[1] ? r.mandante : r.visitante;
}

// Clubs 0..5 as P1..P6; game 1 P3-P4, game 2 P5-P6, P1 and P2 waiting in
// the semi-finals.
struct ClubWorldCupWorld : SpecialDayWorld {
  std::vector<int> clubs;
  explicit ClubWorldCupWorld(std::uint64_t seed) : SpecialDayWorld(kEvClubWorld, seed) {
    for (int i = 0; i < 6; ++i) {
      clubs.push_back(AddClub());
      // Strengths rise from 50 to 60 in steps of 2.
      AddSquad(clubs.back(), 50 + 2 * i);
      w.clubs[clubs.back()].inClubWorldCup = 1;
    }
    w.clubWorldCup[0] = CwcGame(clubs[2], clubs[3]);
    w.clubWorldCup[1] = CwcGame(clubs[4], clubs[5]);
    // Games 2 and 3 wait for the first-round winners in clubB. The runner's day is stage 1; games
    // 4 and 5 start empty.
    w.clubWorldCup[2] = CwcGame(clubs[0], -1);
    w.clubWorldCup[3] = CwcGame(clubs[1], -1);
    w.clubWorldCup[4] = CwcGame(-1, -1);
    w.clubWorldCup[5] = CwcGame(-1, -1);
    w.gs.clubWorldCupStage = 1;
  }
};

int Loser(const ClubWorldCupGame& g) {
  return g.winner == g.clubA ? g.clubB : g.clubA;
}

int PlaceOf(const World& w, int club) {
  for (const ClubPlacing& p : w.clubHistory) {
    if (p.clube == club && p.codigo == kEvClubWorld) return p.colocacao;
  }
  return -1;
}

// Every stage plays its two games; the results, a draw's shootout included,
// end up in the records that the stage's close reads.
TEST(TournamentDays, ClubWorldCupPlaysItsThreeStages) {
  int shootouts = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    ClubWorldCupWorld cw(seed);
    World& w = cw.w;
    w.gs.op_verpenalty = seed % 2;  // animated or quick shootouts
    // Each stage is one day with a new runner, and the stage counter moves on by one.
    for (int stage = 1; stage <= 3; ++stage) {
      const std::size_t before = w.relatorios.size();
      MatchDayRunner runner(w);
      runner.PlayDay();
      ASSERT_TRUE(runner.DayClosed());
      const std::vector<MatchReport> reports = ReportsFrom(w, before);
      ASSERT_EQ(reports.size(), 2u) << "stage " << stage;
      EXPECT_EQ(w.gs.clubWorldCupStage, stage + 1);
      for (int i = 0; i < 2; ++i) {
        // Stage s plays games 2s-2 and 2s-1: stage 1 plays games 0 and 1, and stage 3 plays games
        // 4 and 5.
        const ClubWorldCupGame& g = w.clubWorldCup[2 * stage - 2 + i];
        const MatchReport& r = reports[i];
        EXPECT_EQ(r.mandante, g.clubA);
        EXPECT_EQ(r.visitante, g.clubB);
        EXPECT_EQ(g.goalsA, r.gols[0]);
        EXPECT_EQ(g.goalsB, r.gols[1]);
        const bool level = r.gols[0] == r.gols[1];
        EXPECT_EQ(r.disputa, level ? 1 : 0);
        if (!level) {
          EXPECT_EQ(g.winner, r.gols[0] > r.gols[1] ? g.clubA : g.clubB);
          continue;
        }
        ++shootouts;
        EXPECT_NE(r.penaltisdisputa[0], r.penaltisdisputa[1]);
        EXPECT_EQ(g.winner, ShootoutWinner(r)) << "the played shootout decides, not a new draw";
      }
    }
    const auto& games = w.clubWorldCup;
    // Each first-round winner fills the waiting side of its semi-final.
    EXPECT_EQ(games[2].clubB, games[0].winner);
    EXPECT_EQ(games[3].clubB, games[1].winner);
    // Game 4's winner and loser take places 1 and 2, and game 5's take places 3 and 4.
    const std::array<int, 4> places = {games[4].winner, Loser(games[4]), games[5].winner,
                                       Loser(games[5])};
    for (int p = 0; p < 4; ++p)
      EXPECT_EQ(PlaceOf(w, places[p]), p + 1) << "seed " << seed;
    for (int g = 0; g < 2; ++g)
      EXPECT_EQ(PlaceOf(w, Loser(games[g])), 10);
    EXPECT_TRUE(std::all_of(cw.clubs.begin(), cw.clubs.end(),
                            [&](int c) { return w.clubs[c].inClubWorldCup == 0; }));
  }
  EXPECT_GT(shootouts, 0) << "no level game in 8 seeds";
}

// A group round of the World Cup: sixteen games, the table statistics of
// code 7, every player record kept, and no money for anybody.
TEST(TournamentDays, WorldCupGroupDayCountsInTheTablesAndPaysNobody) {
  SpecialDayWorld dw(kEvWorldCup, 5);
  World& w = dw.w;
  // 32 teams make 8 groups of four.
  const std::vector<int> teams = dw.Teams(32);
  std::vector<std::array<int32, 4>> groups(8);
  for (int i = 0; i < 32; ++i)
    groups[i / 4][i % 4] = teams[i];
  SetUpNtTournament(w, groups);
  // The count is kept to show that the group day adds no fixtures.
  const std::size_t fixtures = w.fixtures.size();

  MatchDayRunner runner(w);
  runner.PlayDay();
  ASSERT_TRUE(runner.DayClosed());
  // 8 groups × 2 games = 16 reports.
  ASSERT_EQ(w.relatorios.size(), 16u);
  EXPECT_EQ(LoadNtState(w.gs).ntStage, 1) << "the day advance moves the stage on";
  EXPECT_FALSE(runner.NtTournamentFinished());
  EXPECT_EQ(w.fixtures.size(), fixtures);
  EXPECT_TRUE(w.confrontos.empty());
  std::int64_t receipts = 0;
  int goals = 0;
  for (const MatchReport& r : w.relatorios) {
    EXPECT_EQ(r.phase, kEvWorldCup);
    EXPECT_EQ(r.round, 1);
    receipts += r.renda;
    goals += r.gols[0] + r.gols[1];
  }
  EXPECT_GT(receipts, 0);
  EXPECT_GT(goals, 0);
  int goalsFor = 0;
  for (int team : teams) {
    const Club& c = w.clubs[team];
    EXPECT_EQ(c.compPlayed[kEvWorldCup], 1);
    goalsFor += c.compGoalsFor[kEvWorldCup];
    // Receipts are positive, yet no team gains money or ticket income.
    EXPECT_EQ(c.dinheiro, 0);
    EXPECT_EQ(w.clubAccounts[team].tickets, 0);
  }
  // The teams' goals for add up to the reports' total goals.
  EXPECT_EQ(goalsFor, goals);
  // Every starter of both sides in all 16 games gets one grade.
  EXPECT_EQ(w.notasTitulares.size(), 16u * 2 * kLineupSlots);
  for (const SeasonCount& row : w.seasonGames)
    EXPECT_EQ(row.competicao, 1) << "the World Cup's entry in the competitions list";
}

// Euro knockout stages: eight teams of two groups, the quarter-finals in
// rows 1..4.
struct EuroWorld : SpecialDayWorld {
  std::vector<int> teams;
  EuroWorld(std::uint64_t seed, bool human) : SpecialDayWorld(kEvEuro, seed) {
    teams = Teams(8);
    SetUpNtTournament(
        w, {{teams[0], teams[1], teams[2], teams[3]}, {teams[4], teams[5], teams[6], teams[7]}});
    // Every third seed makes team 0 human, so the interactive shootout path is taken too.
    if (human) w.clubs[teams[0]].humano = 1;  // interactive shootouts
  }
};

TEST(TournamentDays, NtKnockoutDrawGoesToPenaltiesAndTheLoserLeaves) {
  int shootouts = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    EuroWorld ew(seed, seed % 3 == 0);
    World& w = ew.w;
    w.gs.op_verpenalty = seed % 2;
    // Stage 4 is set directly, and the quarter-final rows are then filled by hand.
    SetNtStage(w, 4);
    for (int row = 1; row <= 4; ++row)
      SetRow(w, row, ew.teams[2 * row - 2], ew.teams[2 * row - 1]);
    MatchDayRunner runner(w);
    runner.PlayDay();
    ASSERT_EQ(w.relatorios.size(), 4u);
    EXPECT_FALSE(runner.NtTournamentFinished());
    std::array<int, 4> winners{};
    for (int row = 1; row <= 4; ++row) {
      const NtKnockoutTie& tie = w.ntKnockoutTies[row - 1];
      const MatchReport& r = w.relatorios[row - 1];
      EXPECT_EQ(r.round, 4);
      EXPECT_EQ(tie.goalsA, r.gols[0]);
      EXPECT_EQ(tie.goalsB, r.gols[1]);
      const bool level = r.gols[0] == r.gols[1];
      // Without a shootout, both penalty arguments are -1.
      const int penaltiesA = level ? r.penaltisdisputa[0] : -1;
      const int penaltiesB = level ? r.penaltisdisputa[1] : -1;
      EXPECT_EQ(tie.scoreText.utf8(),
                competitions::NtScoreText(r.gols[0], r.gols[1], penaltiesA, penaltiesB));
      const int winner =
          level ? ShootoutWinner(r) : (r.gols[0] > r.gols[1] ? tie.teamA : tie.teamB);
      EXPECT_EQ(tie.winner, winner);
      const int loser = winner == tie.teamA ? tie.teamB : tie.teamA;
      EXPECT_EQ(w.clubs[winner].inNtTournament, 1);
      EXPECT_EQ(w.clubs[loser].inNtTournament, 0) << "a quarter-final loser leaves";
      winners[row - 1] = winner;
      if (level) {
        ++shootouts;
        EXPECT_NE(tie.scoreText.utf8().find(";P:"), std::string::npos);
      }
    }
    // Semi-final row 5 takes the winners of rows 1 and 2, and row 6 starts with the winner of row
    // 3.
    EXPECT_EQ(w.ntKnockoutTies[4].teamA, winners[0]) << "semi-final 1: winners of rows 1 and 2";
    EXPECT_EQ(w.ntKnockoutTies[4].teamB, winners[1]);
    EXPECT_EQ(w.ntKnockoutTies[5].teamA, winners[2]);
  }
  EXPECT_GT(shootouts, 0) << "no level game in 12 seeds";
}

TEST(TournamentDays, TournamentFinishesWithItsFinalDay) {
  struct Case {
    int stage;
    bool finished;
  };
  const Case cases[] = {{5, false}, {6, true}};  // semi-finals, then the final's day
  for (const Case& c : cases) {
    EuroWorld ew(7, false);
    World& w = ew.w;
    SetNtStage(w, c.stage);
    // NtKnockoutRows lists the rows played at that stage, here two of them, which give two
    // reports.
    const std::vector<int> rows = competitions::NtKnockoutRows(kEvEuro, c.stage);
    for (std::size_t i = 0; i < rows.size(); ++i)
      SetRow(w, rows[i], ew.teams[2 * i], ew.teams[2 * i + 1]);
    MatchDayRunner runner(w);
    runner.PlayDay();
    EXPECT_EQ(w.relatorios.size(), 2u) << "the third-place match shares the final's day";
    EXPECT_EQ(runner.NtTournamentFinished(), c.finished) << c.stage;
    EXPECT_EQ(LoadNtState(w.gs).ntFinished, c.finished ? 1 : 0);
    // Only the final's day files champions under competicao 1, the Euro's entry; four entries are
    // expected.
    const auto champions = std::count_if(w.champions.begin(), w.champions.end(),
                                         [](const Champion& ch) { return ch.competicao == 1; });
    EXPECT_EQ(champions, c.finished ? 4 : 0);
  }
}

// Both legs of a zone's super cup on their two days; a tie left level goes
// to penalties and the winner into the history.
TEST(TournamentDays, SuperCupPlaysBothLegsAndClosesTheTie) {
  int shootouts = 0;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    MatchdayWorld mw(kEvSuperCup);
    World& w = mw.w;
    w.rng.reseed(seed);
    w.competitions = {{kEvFriendly, -1, -1}, {kEvSuperCup, -1, 0}, {kEvSuperCup, -1, 1}};
    const int a = mw.AddClub();
    const int b = mw.AddClub();
    mw.AddSquad(a, 60);
    mw.AddSquad(b, 60);
    // Key 29 matches the league's country code, which GroupTitle turns into the zone's super cup.
    const int leg1 = mw.AddFixture(a, b, kEvSuperCup, 29);
    const int leg2 = mw.AddFixture(b, a, kEvSuperCup, 29);
    // Leg 2 is marked turn 2 and dated a week later, so the first PlayDay does not play it.
    w.fixtures[leg2].turn = 2;
    w.fixtures[leg2].date = mw.Today() + 7;
    // Calendar day 2 copies day 0, keeping its event code, and moves only the number and the date.
    w.calendar[1] = w.calendar[0];
    w.calendar[1].dayNumber = 2;
    w.calendar[1].date = mw.Today() + 7;

    EXPECT_EQ(GroupTitle(w, 0), "Recopa Sul-Americana/Europeia - 1º jogo");
    MatchDayRunner(w).PlayDay();
    EXPECT_TRUE(w.clubHistory.empty()) << "nothing closes after the first leg";
    // The test advances the current day itself before the second leg.
    w.gs.currentDay = 2;
    EXPECT_EQ(GroupTitle(w, 0), "Recopa Sul-Americana/Europeia - 2º jogo");
    MatchDayRunner(w).PlayDay();

    const Fixture& f1 = w.fixtures[leg1];
    const Fixture& f2 = w.fixtures[leg2];
    ASSERT_TRUE(f1.played && f2.played);
    // A result of 0 means level on goals; the shootout score is then read from the first leg's
    // penalty fields.
    int side = competitions::DecideTie(f1.homeGoals, f1.awayGoals, f2.homeGoals, f2.awayGoals);
    if (side == 0) {
      ++shootouts;
      EXPECT_NE(f1.homePenalties, f1.awayPenalties);
      side = f1.homePenalties > f1.awayPenalties ? 1 : 2;
    }
    const int winner = side == 1 ? a : b;
    // The winner is filed first, with placing 1.
    ASSERT_EQ(w.clubHistory.size(), 2u);
    EXPECT_EQ(w.clubHistory[0].clube, winner);
    EXPECT_EQ(w.clubHistory[0].colocacao, 1);
    for (const SeasonCount& row : w.seasonGoals)
      EXPECT_EQ(row.competicao, 2) << "South America's entry, where its top scorer is read";
  }
  EXPECT_GT(shootouts, 0) << "no level tie in 16 seeds";
}

TEST(TournamentDays, LeagueFinishedOnlyAfterTheLastRoundOfTheSecondTurn) {
  struct Case {
    int formato;
    int turn;
    int round;
    bool finished;
  };
  // With formato 4 the league ends after round 9 of turn 2, so round 8 does not end it; with
  // formato 2 it ends after round 19.
  const Case cases[] = {
      {4, 2, 9, true},
      {4, 2, 8, false},
      {2, 2, 19, true},
  };
  for (const Case& c : cases) {
    MatchdayWorld mw(kEvLeague);
    World& w = mw.w;
    w.gs.formato = c.formato;
    w.gs.leagueTurn = c.turn;
    w.gs.leagueRound = c.round;
    const int home = mw.AddClub();
    const int away = mw.AddClub();
    mw.AddSquad(home);
    mw.AddSquad(away);
    mw.AddFixture(home, away);
    MatchDayRunner runner(w);
    // One fixture is enough, since LeagueFinished is checked against the round and turn counters
    // set above.
    runner.PlayDay();
    EXPECT_EQ(runner.LeagueFinished(), c.finished)
        << c.formato << " turn " << c.turn << " round " << c.round;
  }
}

TEST(GroupTitle, TournamentDaysNameTheirStage) {
  struct Case {
    int phase;
    int stage;
    const char* title;
  };
  // Club world stages are named by phase, and national-team stages by round or knockout name.
  const Case cases[] = {
      {kEvClubWorld, 1, "Mundial Interclubes - 1ª Fase"},
      {kEvClubWorld, 2, "Mundial Interclubes - Semi-final"},
      {kEvClubWorld, 3, "Mundial Interclubes - Final"},
      {kEvWorldCup, 2, "Copa do Mundo - 2ª rodada"},
      {kEvWorldCup, 4, "Copa do Mundo - Oitavas de Final"},
      {kEvCopaAmerica, 5, "Copa América - Semi-Final"},
      {kEvEuro, 6, "Eurocopa - Final"},
  };
  for (const Case& c : cases) {
    MatchdayWorld mw(c.phase);
    // Both stage counters are set, so each phase reads its own.
    mw.w.gs.clubWorldCupStage = c.stage;
    SetNtStage(mw.w, c.stage);
    EXPECT_EQ(GroupTitle(mw.w, 0), c.title);
  }
}

}  // namespace
}  // namespace tornelio
