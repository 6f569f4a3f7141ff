/*
 * Tests MatchDayRunner over whole match days built on DayWorld. The cases cover an unwatched
 * league day played at once, a watched friendly day, determinism for a seed, the clock events of a
 * watched group, the computer's lineup for a club without one, and cup semi-finals settled on
 * aggregate or by shootout. A day is driven either by PlayDay or by OpenMatchDay, then ClockTick
 * until groupEnded, then EndOfGroup, repeated until DayClosed. Results are checked against the
 * fixtures, reports, club tables, money and player records they update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "competitions/national_cup.h"
#include "matchday/lineup_screen.h"
#include "matchday/runner.h"
#include "matchday_world.h"
#include "world/event_codes.h"
#include "world/money.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

// A league day of four clubs in two fixtures. A second country, without
// fixtures, is the one watched unless a club of the first is human.
struct DayWorld : MatchdayWorld {
  // Holds the indices AddClub returned; the squads get strengths 50, 55, 60 and 65.
  std::array<int, 4> clubs{};
  explicit DayWorld(int phase = 1, std::uint64_t seed = 99, bool human = false)
      : MatchdayWorld(phase) {
    w.rng.reseed(seed);
    for (int i = 0; i < 4; ++i) {
      clubs[i] = AddClub(human && i == 0);
      AddSquad(clubs[i], 50 + 5 * i);
    }
    CountryLeague other{};
    other.countryCode = 3;
    other.watched = 1;
    w.countryLeagues.push_back(other);
    w.competitions.push_back({1, 29, 1});
    w.competitions.push_back({2, 29, -1});
  }
};

// Summed over all clubs, this counter grows by 3 for each decisive match and by 2 for each draw.
int Points(const World& w, int club) {
  return w.clubs[club].desempenho[1][0];
}

TEST(MatchDay, BackgroundLeagueDayAppliesEveryResult) {
  DayWorld dw;
  const int f1 = dw.AddFixture(dw.clubs[0], dw.clubs[1]);
  const int f2 = dw.AddFixture(dw.clubs[2], dw.clubs[3]);
  MatchDayRunner runner(dw.w);
  runner.OpenMatchDay();
  // OpenMatchDay plays an unwatched day to its end in one call.
  ASSERT_TRUE(runner.DayClosed()) << "a day nobody watches is played at once";
  const World& w = dw.w;

  ASSERT_EQ(w.relatorios.size(), 2u);
  int totalPoints = 0;
  int expectedPoints = 0;
  for (int i = 0; i < 2; ++i) {
    const Fixture& f = w.fixtures[i == 0 ? f1 : f2];
    const MatchReport& r = w.relatorios[i];
    EXPECT_TRUE(f.played);
    EXPECT_EQ(r.mandante, f.homeClub);
    EXPECT_EQ(f.homeGoals, r.gols[0]);
    EXPECT_EQ(f.awayGoals, r.gols[1]);
    EXPECT_EQ(f.gateReceipts, r.renda);
    EXPECT_EQ(f.attendance, r.publico);
    EXPECT_EQ(r.phase, 1);
    // Round 2 is the leagueRound that MatchdayWorld sets, and the day moves it on to 3.
    EXPECT_EQ(r.round, 2);
    EXPECT_EQ(r.date, dw.Today());
    EXPECT_GE(r.stats[0].chutes, 1);
    // MatchdayWorld's default date is a Monday, so no wages are taken: the home club holds exactly
    // its receipts and the away club holds nothing.
    EXPECT_EQ(MoneyToUnits(w.clubs[f.homeClub].dinheiro), f.gateReceipts) << "Monday: no wages";
    EXPECT_EQ(w.clubs[f.awayClub].dinheiro, 0);
    // For example, results of 1-1 and 2-0 give 2 + 3 = 5 points in total.
    expectedPoints += f.homeGoals == f.awayGoals ? 2 : 3;
    EXPECT_EQ(w.clubs[f.homeClub].compGoalsFor[1], f.homeGoals);
    // The away club's goals against equal the home club's goals for.
    EXPECT_EQ(w.clubs[f.awayClub].compGoalsAgainst[1], f.homeGoals);
  }
  for (int c : dw.clubs) {
    totalPoints += Points(w, c);
    EXPECT_EQ(w.clubs[c].compPlayed[1], 1);
  }
  EXPECT_EQ(totalPoints, expectedPoints);
  EXPECT_EQ(w.confrontos.size(), 2u);
  EXPECT_EQ(w.gs.leagueRound, 3);

  // Every player of the final elevens is filed once per match, graded 0..10
  // and credited a game; the report events are the day's events.
  EXPECT_GE(w.notasTitulares.size(), 44u);
  EXPECT_EQ(w.eventosRelatorio.size(), w.matchEvents.size());
  for (const StarterGrade& g : w.notasTitulares) {
    EXPECT_GE(g.grade, 0.0F);
    EXPECT_LE(g.grade, 10.0F);
    EXPECT_GE(w.players[g.player].jogos, 1);
  }
  // Each graded starter or substitute adds one seasonGames row.
  EXPECT_EQ(w.seasonGames.size(), w.notasTitulares.size() + w.notasSubstituidos.size());
  for (const SeasonCount& row : w.seasonGames)
    EXPECT_EQ(row.competicao, 0);
  // Index 0 is skipped because it is the placeholder player.
  for (std::size_t i = 1; i < w.players.size(); ++i)
    EXPECT_EQ(w.players[i].jogou, 0);
  // No lineup keeps any reserve filled once the day is over.
  for (const MatchLineup& l : w.matchLineups) {
    EXPECT_TRUE(
        std::all_of(std::begin(l.reserva), std::end(l.reserva), [](int p) { return p == 0; }));
  }
  // Stoppage time: a match no longer ticks after its end.
  for (int slot = 1; slot <= 2; ++slot)
    EXPECT_EQ(w.jogos[slot].tick, w.jogos[slot].fim);
}

// Phase 0 is the friendly day, whose group GroupTitle calls "Amistosos". The fixture between clubs
// 3 and 0 is also booked as a friendly for today.
TEST(MatchDay, FriendlyDayPlaysTheBookedFriendlies) {
  DayWorld dw(0);
  const int fixture = dw.AddFixture(dw.clubs[3], dw.clubs[0], 0, 0);
  Friendly booked{};
  booked.mandante = dw.clubs[3];
  booked.visitante = dw.clubs[0];
  booked.data = dw.Today();
  dw.w.friendlies.push_back(booked);
  MatchDayRunner runner(dw.w);
  runner.OpenMatchDay();
  ASSERT_FALSE(runner.DayClosed()) << "friendlies are watched";
  EXPECT_EQ(dw.w.jogos[1].substituicoes[0], 5);
  // Each ClockTick advances the open group. When it reports groupEnded, EndOfGroup must be called
  // before the day can close.
  while (!runner.DayClosed())
    if (runner.ClockTick().groupEnded) runner.EndOfGroup();
  EXPECT_TRUE(dw.w.fixtures[fixture].played);
  EXPECT_TRUE(dw.w.friendlies[0].encerrado);
  // Clubs 1 and 2 have no game today, so they get no lineup.
  EXPECT_EQ(dw.w.matchLineups.size(), 2u) << "only the two clubs of the friendly get lineups";
}

TEST(MatchDay, SameSeedSameDay) {
  auto play = [](std::uint64_t seed) {
    DayWorld dw(1, seed);
    dw.AddFixture(dw.clubs[0], dw.clubs[1]);
    dw.AddFixture(dw.clubs[2], dw.clubs[3]);
    // DayWorld reseeds the world's generator, so the same seed must reproduce every goal,
    // attendance and report event.
    MatchDayRunner(dw.w).PlayDay();
    std::vector<int> out;
    for (const MatchReport& r : dw.w.relatorios)
      out.insert(out.end(), {r.gols[0], r.gols[1], r.publico});
    for (const ReportEvent& e : dw.w.eventosRelatorio)
      out.insert(out.end(), {e.kind, e.player, e.tick});
    return out;
  };
  EXPECT_EQ(play(5), play(5));
}

TEST(MatchDay, WatchedGroupRunsOnTheClock) {
  // The last argument makes club 0 human, so its group is watched rather than played at once.
  DayWorld dw(1, 7, true);
  dw.w.gs.opsom = 1;
  dw.w.gs.opintervalo = 1;
  dw.AddFixture(dw.clubs[2], dw.clubs[3]);
  // This fixture becomes slot 2 with club 0 away, so its lineup is expected in escalacao2.
  dw.AddFixture(dw.clubs[1], dw.clubs[0]);
  // Committing club 0's lineup beforehand means the match uses it instead of a computer choice.
  ASSERT_TRUE(CommitLineup(dw.w, AutoFormation(dw.w, dw.clubs[0], 4, 1), true).committed);
  MatchDayRunner runner(dw.w);
  runner.OpenMatchDay();
  ASSERT_FALSE(runner.DayClosed());
  ASSERT_TRUE(runner.GroupWatched());
  EXPECT_EQ(runner.HumanMatches(), std::vector<int>{2});
  EXPECT_EQ(dw.w.jogos[2].escalacao2, dw.w.clubs[dw.clubs[0]].escalacao)
      << "the committed lineup plays";

  using Labels = std::vector<std::string_view>;
  // kMaxTicks is 190, the full-time tick handled in the last case.
  for (int tick = 1; tick <= kMaxTicks; ++tick) {
    const ClockUpdate u = runner.ClockTick();
    EXPECT_EQ(u.clock, tick);
    EXPECT_EQ(u.groupEnded, tick == kMaxTicks);
    auto has = [&](std::string_view sound) {
      return std::find(u.sounds.begin(), u.sounds.end(), sound) != u.sounds.end();
    };
    switch (tick) {
      case 1:
        EXPECT_EQ(u.labels, Labels{"1º tempo"});
        EXPECT_EQ(u.minute, 1);
        break;
      // Tick 92 is half-time. With opintervalo and opsom set to 1, it is expected to carry the
      // half-time sound and a window for the human club in slot 2.
      case 92:
        EXPECT_EQ(u.labels, (Labels{"Intervalo", "2º tempo"}));
        EXPECT_EQ(u.minute, -1) << "the minute is not updated at half-time";
        EXPECT_TRUE(u.clearLines && u.resetProgress);
        EXPECT_TRUE(has("intervalo"));
        ASSERT_FALSE(u.windows.empty());
        EXPECT_EQ(u.windows.back().slot, 2);
        EXPECT_EQ(u.windows.back().club, dw.clubs[0]);
        break;
      // The second half counts its minutes again from 1.
      case 94:
        EXPECT_EQ(u.minute, 1);
        break;
      case 182:
        EXPECT_EQ(u.labels, Labels{"Acréscimos"});
        break;
      case 190:
        EXPECT_EQ(u.labels, Labels{"Fim de Jogo"});
        EXPECT_TRUE(has("fimjogo"));
        // EndOfGroup must follow the last tick; DayClosed stays false until it is called.
        EXPECT_FALSE(runner.DayClosed()) << "the screen shows full time before the group ends";
        runner.EndOfGroup();
        break;
      default:
        EXPECT_TRUE(u.labels.empty()) << "tick " << tick;
        // The minute is reported only on even ticks before 182, as MinuteOf(tick). Odd ticks and
        // the stoppage ticks 183..189 report -1.
        EXPECT_EQ(u.minute, tick % 2 == 0 && tick < 182 ? MinuteOf(tick) : -1) << "tick " << tick;
    }
  }
  EXPECT_TRUE(runner.DayClosed());
  // Clock reads 0 once the day is closed.
  EXPECT_EQ(runner.Clock(), 0);
  EXPECT_EQ(dw.w.relatorios.size(), 2u);
  EXPECT_TRUE(dw.w.fixtures[1].played);
}

TEST(MatchDay, ClubWithoutItsOwnLineupGetsTheComputersChoice) {
  DayWorld dw(1, 3, true);
  dw.AddFixture(dw.clubs[0], dw.clubs[1]);
  dw.AddFixture(dw.clubs[2], dw.clubs[3]);
  // With escalacao 0 pointing at a lineup that today belongs to another club, the runner has to
  // build club 0's lineup itself.
  dw.w.clubs[dw.clubs[0]].escalacao = 0;  // stale: today's first record is another club's
  MatchDayRunner runner(dw.w);
  runner.PlayDay();
  const Match& m = dw.w.jogos[1];
  // escalacao1 and escalacao2 index matchLineups; LineupClub gives the owner of each.
  EXPECT_EQ(LineupClub(dw.w, dw.w.matchLineups[m.escalacao1]), dw.clubs[0]);
  EXPECT_EQ(LineupClub(dw.w, dw.w.matchLineups[m.escalacao2]), dw.clubs[1]);
}

// Cup semi-finals, clubs 0-1 and 2-3, leg 1 won 1-0 by the home club, the
// final's legs still empty.
struct SemiFinalDay : DayWorld {
  // leg1 and leg2 hold the fixture index of each semi-final's legs; final is the first of the
  // final's two legs.
  std::array<int, 2> leg1{};
  std::array<int, 2> leg2{};
  int final = -1;
  // Phase 2 is the national cup. Round 4, leg 2 makes today the semi-finals' second leg.
  explicit SemiFinalDay(std::uint64_t seed) : DayWorld(2, seed) {
    w.gs.cupRound = 4;
    w.gs.cupLeg = 2;
    for (int t = 0; t < 2; ++t) {
      const int a = clubs[2 * t];
      const int b = clubs[2 * t + 1];
      w.clubs[a].inCup = w.clubs[b].inCup = 1;
      leg1[t] = AddFixture(a, b, 2, 0, 4);
      Fixture& first = w.fixtures[leg1[t]];
      // The first leg is dated a week back and already played 1-0, since awayGoals stays 0.
      first.date = Today() - 7;
      first.played = 1;
      first.homeGoals = 1;
      // The second leg reverses home and away and is dated today, so it is the day's only played
      // fixture in each tie.
      leg2[t] = AddFixture(b, a, 2, 0, 4);
    }
    // Both final legs have no clubs (-1) and are dated a week ahead; the day's close must fill
    // them with the semi-final winners.
    final = AddFixture(-1, -1, 2, 0, 5);
    AddFixture(-1, -1, 2, 0, 5);
    for (int f : {final, final + 1})
      w.fixtures[f].date = Today() + 7;
  }
};

TEST(MatchDay, CupTiesGoThroughAndLevelOnesAreSettledByPenalties) {
  int shootouts = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SemiFinalDay dw(seed);
    MatchDayRunner(dw.w).PlayDay();
    const World& w = dw.w;
    EXPECT_EQ(w.gs.cupRound, 5);
    EXPECT_EQ(w.gs.cupLeg, 1);
    std::array<int, 2> winners{};
    for (int t = 0; t < 2; ++t) {
      const Fixture& first = w.fixtures[dw.leg1[t]];
      const Fixture& second = w.fixtures[dw.leg2[t]];
      // The first leg's 1-0 is passed with the second leg's score. 0 means the tie is level; 1 and
      // 2 name the first leg's home and away club. For example, a 1-0 second-leg win by club B
      // leaves the tie level and goes to penalties.
      const int decided = competitions::DecideTie(1, 0, second.homeGoals, second.awayGoals);
      const int side = decided != 0 ? decided : (first.homePenalties > first.awayPenalties ? 1 : 2);
      winners[t] = side == 1 ? first.homeClub : first.awayClub;
      const int loser = side == 1 ? first.awayClub : first.homeClub;
      EXPECT_EQ(w.clubs[winners[t]].inCup, 1);
      EXPECT_EQ(w.clubs[loser].inCup, 0);
      // Match slots 1 and 2 follow the order of the ties.
      const Match& m = w.jogos[t + 1];
      EXPECT_EQ(m.disputa, decided == 0 ? 1 : 0);
      if (decided != 0) continue;
      ++shootouts;
      EXPECT_NE(m.penaltisdisputa[0], m.penaltisdisputa[1]);
      EXPECT_LE(std::max(m.penaltisdisputa[0], m.penaltisdisputa[1]), 8);
      EXPECT_EQ(first.homePenalties, m.penaltisdisputa[1]) << "club A is the second leg's visitor";
      // The second leg's home club is B, and its shootout score is index 0 of the match.
      EXPECT_EQ(second.homePenalties, m.penaltisdisputa[0]);
    }
    // The winner of tie 0 hosts the final's first leg, and the winner of tie 1 is the visitor.
    EXPECT_EQ(w.fixtures[dw.final].homeClub, winners[0]) << "the final is filled";
    EXPECT_EQ(w.fixtures[dw.final].awayClub, winners[1]);
  }
  EXPECT_GT(shootouts, 0) << "no level tie in 40 seeds";
}

TEST(GroupTitle, CompetitionStageAndRound) {
  struct Case {
    int phase;
    int turn;
    int round;
    int leg;
    int key;
    const char* title;
  };
  const Case cases[] = {
      {1, 1, 3, 1, 0, "Campeonato Brasil - 1º turno - 3ª rodada"},
      {1, 2, 19, 1, 0, "Campeonato Brasil - 2º turno - 19ª rodada"},
      {2, 1, 2, 1, 0, "Copa Brasil - Oitavas de Final - 1º jogo"},
      {2, 1, 3, 2, 0, "Copa Brasil - Quartas de Final - 2º jogo"},
      {2, 1, 5, 2, 0, "Copa Brasil - Final - 2º jogo"},
      {4, 2, 1, 1, 1, "Taça Libertadores - 2º turno - 1ª rodada"},
      {4, 1, 6, 1, 2, "Copa dos Campeões - Semi-final - 1º jogo"},
      {6, 1, 7, 2, 2, "Liga Europa da UEFA - Final - 2º jogo"},
      {0, 1, 1, 1, 0, "Amistosos"},
      {3, 2, 4, 1, 25, "Campeonato Paulista - 2º turno - 4ª rodada"},
      {3, 2, 7, 1, 18, "Campeonato Carioca - Final - 2º jogo"},
  };
  for (const Case& c : cases) {
    DayWorld dw(c.phase);
    GameState& gs = dw.w.gs;
    // Every competition's turn, round and leg are set to the same values, so each case depends
    // only on which counters its phase reads. Cup rounds name stages: 2 gives Oitavas de Final, 3
    // gives Quartas de Final and 5 gives Final.
    gs.leagueTurn = gs.cont1Turn = gs.cont2Turn = gs.stateTurn = c.turn;
    gs.leagueRound = gs.cupRound = gs.cont1Round = gs.cont2Round = gs.stateRound = c.round;
    gs.cupLeg = gs.cont1Leg = gs.cont2Leg = c.leg;
    EXPECT_EQ(GroupTitle(dw.w, c.key), c.title);
  }
}

}  // namespace
}  // namespace tornelio
