#include <gtest/gtest.h>

#include "matchday/results.h"
#include "matchday_world.h"
#include "world/money.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

// Two clubs and slot 1 between them.
struct MoneyWorld : MatchdayWorld {
  int home;
  int away;
  explicit MoneyWorld(int phase, Date date = MakeDate(2011, 1, 3)) : MatchdayWorld(phase, date) {
    home = AddClub();
    away = AddClub();
    w.jogos.assign(kMaxMatchesPerGroup + 1, Match{});
    w.jogos[1].mandante = home;
    w.jogos[1].visitante = away;
    w.jogos[1].jogo = -1;
  }
  std::int64_t Cash(int club) const { return MoneyToUnits(w.clubs[club].dinheiro); }
};

// The match day hands each result's money to the club accounts.
TEST(ApplyMatchResults, GateReceiptsByCompetition) {
  struct Case {
    int phase;
    int renda;
    int homeGets;
    int awayGets;
  };
  const Case cases[] = {
      {2, 1001, 500, 500},                      // national cup: half each, the fraction dropped
      {2, 1, 0, 0},        {1, 1001, 1001, 0},  // league: all to the home club
      {0, 1001, 1001, 0},                       // friendly
      {4, 800, 800, 0},                         // continental cup
      {10, 800, 800, 0},                        // super cup
      {7, 1001, 0, 0},                          // national-team tournament: nothing
  };
  for (const Case& c : cases) {
    MoneyWorld mw(c.phase);
    // Wage bills are 0: only the receipts move money.
    mw.w.jogos[1].renda = c.renda;
    ApplyMatchResults(mw.w, 1);
    EXPECT_EQ(mw.Cash(mw.home), c.homeGets) << "phase " << c.phase;
    EXPECT_EQ(mw.Cash(mw.away), c.awayGets) << "phase " << c.phase;
    EXPECT_EQ(mw.w.clubAccounts[mw.home].tickets, c.homeGets);
    EXPECT_EQ(mw.w.clubAccounts[mw.away].tickets, c.awayGets);
  }
}

TEST(ApplyMatchResults, WagesAndInterestOnLeagueAndStateSundaysOnly) {
  struct Case {
    int phase;
    Date date;
    int currentDay;
    std::int64_t expectedCash;
  };
  const Date sunday = MakeDate(2011, 1, 2);
  const Date monday = MakeDate(2011, 1, 3);
  ASSERT_EQ(Weekday(sunday), 0);
  const Case cases[] = {
      {1, sunday, 1, -1000 - 300},                      // wages and 3 % of the loan
      {3, sunday, 1, -1300},                            // state championship
      {1, monday, 1, 0},           {2, sunday, 1, 0},   // a cup Sunday pays nothing
      {0, monday, 1, -1000},                            // pre-season friendly: wages only
      {0, monday, 9, -1000},       {0, monday, 10, 0},  // after the ninth calendar day
  };
  for (const Case& c : cases) {
    MoneyWorld mw(c.phase, c.date);
    for (int d = 0; d < 10; ++d)
      mw.w.calendar[d].date = c.date;
    mw.w.gs.currentDay = c.currentDay;
    mw.w.clubAccounts[mw.away].wagebill = 1000;
    mw.w.clubAccounts[mw.away].bankloan = 10000;
    ApplyMatchResults(mw.w, 1);
    EXPECT_EQ(mw.Cash(mw.away), c.expectedCash) << "phase " << c.phase << " day " << c.currentDay;
  }
}

TEST(AdjustShownStatistics, ShotsAndPossessionAsShown) {
  struct Case {
    int goals[2];
    int possession[2];
    int shots[2];
    int style[2];
    int shownPossession[2];
    int shownShots[2];
  };
  const Case cases[] = {
      {{1, 0}, {60, 60}, {3, 0}, {0, 0}, {60, 54}, {3, 1}},  // the loser's ticks cut to 90 %
      {{0, 2}, {61, 60}, {0, 0}, {0, 0}, {55, 60}, {1, 1}},  // Round(54.9); no shot shows one
      {{1, 1}, {60, 50}, {2, 2}, {0, 0}, {60, 50}, {2, 2}},  // a draw changes nothing
      {{2, 0}, {60, 60}, {5, 5}, {2, 0}, {42, 54}, {5, 5}},  // "Contra-ataque (retranca)" 70 %
      {{0, 1}, {60, 60}, {5, 5}, {0, 2}, {54, 42}, {5, 5}},
      {{0, 1}, {100, 60}, {5, 5}, {2, 0}, {63, 60}, {5, 5}},  // both cuts: 100 -> 90 -> 63
  };
  for (const Case& c : cases) {
    MoneyWorld mw(1);
    Match& m = mw.w.jogos[1];
    for (int s = 0; s < 2; ++s) {
      m.gols[s] = c.goals[s];
      m.posse[s] = c.possession[s];
      m.chutes[s] = c.shots[s];
    }
    mw.w.clubs[mw.home].estilo = c.style[0];
    mw.w.clubs[mw.away].estilo = c.style[1];
    AdjustShownStatistics(mw.w, m);
    EXPECT_EQ(m.posse[0], c.shownPossession[0]);
    EXPECT_EQ(m.posse[1], c.shownPossession[1]);
    EXPECT_EQ(m.chutes[0], c.shownShots[0]);
    EXPECT_EQ(m.chutes[1], c.shownShots[1]);
  }
}

// The report files the possession as shown: the loser's cut, then the
// counter-attacking club's, each rounded on its own.
TEST(ApplyMatchResults, ReportShowsTheCutPossession) {
  struct Case {
    int goals[2];
    int style[2];
    int shown[2];
  };
  const Case cases[] = {
      {{1, 0}, {0, 0}, {60, 54}},  // loser 60 -> 54, winner unchanged
      {{0, 0}, {0, 0}, {60, 60}},  // a draw changes nothing
      {{0, 0}, {0, 2}, {60, 42}},  // "Contra-ataque (retranca)" without losing
      {{0, 3}, {2, 0}, {38, 60}},  // loser on the counter: 60 -> 54 -> 38
  };
  for (const Case& c : cases) {
    MoneyWorld mw(1);
    Match& m = mw.w.jogos[1];
    for (int s = 0; s < 2; ++s) {
      m.gols[s] = c.goals[s];
      m.posse[s] = 60;
      m.chutes[s] = 2;
    }
    mw.w.clubs[mw.home].estilo = c.style[0];
    mw.w.clubs[mw.away].estilo = c.style[1];
    ApplyMatchResults(mw.w, 1);
    FileReports(mw.w, 1, 0);
    ASSERT_EQ(mw.w.relatorios.size(), 1u);
    EXPECT_EQ(mw.w.relatorios[0].stats[0].posse, c.shown[0]);
    EXPECT_EQ(mw.w.relatorios[0].stats[1].posse, c.shown[1]);
  }
}

// The same world and draws, once with a computer home club and once with a
// human one whose prices are 2 below the reference.
struct CrowdPair {
  std::array<int32, 4> computer;
  std::array<int32, 4> human;
  std::array<int32, 4> capacity;
};

CrowdPair CrowdsWithCheapTickets(int phase, int confidence, std::uint64_t seed) {
  MoneyWorld mw(phase);
  mw.w.rng.reseed(seed);
  Club& home = mw.w.clubs[mw.home];
  home.confiancatorcida = confidence;
  for (int i = 0; i < 4; ++i)
    home.preco[i] = mw.w.ticketPrices[1].setor[i] - 2;
  World humanWorld = mw.w;
  humanWorld.clubs[mw.home].humano = 1;
  CrowdPair pair{ComputeCrowd(mw.w, 1), ComputeCrowd(humanWorld, 1), {}};
  for (int i = 0; i < 4; ++i)
    pair.capacity[i] = home.capacidade[i];
  return pair;
}

TEST(ComputeCrowd, HumanClubSellsTwelvePercentMorePerUnitBelowTheReference) {
  for (int phase : {0, 1, 2, 3, 4, 6}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const CrowdPair p = CrowdsWithCheapTickets(phase, 40, seed);
      for (int i = 0; i < 4; ++i) {
        const auto expected =
            std::min<std::int64_t>(p.computer[i] + Round(p.computer[i] * 0.24), p.capacity[i]);
        EXPECT_EQ(p.human[i], expected) << "phase " << phase << " sector " << i << " seed " << seed;
      }
    }
  }
}

TEST(ComputeCrowd, NeverBeyondCapacity) {
  for (int phase : {0, 1, 2, 3, 4, 5, 6, 7, 10}) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      const CrowdPair p = CrowdsWithCheapTickets(phase, 100, seed);
      for (int i = 0; i < 4; ++i) {
        EXPECT_LE(p.human[i], p.capacity[i]) << "phase " << phase << " sector " << i;
        EXPECT_LE(p.computer[i], p.capacity[i]) << "phase " << phase << " sector " << i;
        EXPECT_GE(p.computer[i], 0);
      }
    }
  }
}

TEST(ComputeCrowd, LowerDivisionGroundsAreCut) {
  MoneyWorld mw(1);
  Club& home = mw.w.clubs[mw.home];
  home.divisao = 4;
  home.capacidade[0] = 50000;  // G is cut to 2000..2999 in division 4
  home.confiancatorcida = 100;
  for (int i = 0; i < 50; ++i)
    EXPECT_LT(ComputeCrowd(mw.w, 1)[0], 3000);
}

TEST(SetCrowd, ReceiptsArePriceTimesAttendance) {
  MoneyWorld mw(1);
  SetCrowd(mw.w, 1);
  const Match& m = mw.w.jogos[1];
  const Club& home = mw.w.clubs[mw.home];
  int sum = 0;
  int renda = 0;
  for (int i = 0; i < 4; ++i) {
    sum += m.setores[i];
    renda += m.setores[i] * home.preco[i];
  }
  EXPECT_EQ(m.publico, sum);
  EXPECT_EQ(m.renda, renda);
  EXPECT_GT(m.publico, 0);
}

}  // namespace
}  // namespace tornelio
