// Background matches between two typical computer lineups: the whole match
// (190 ticks, ratings kept current, events recorded), as a match day plays
// it without screens.

#include <benchmark/benchmark.h>

#include <array>

#include "engine/match_engine.h"
#include "world/date.h"

namespace tornelio {
namespace {

// Slots 1..11 of "4-4-2" and "4-3-3"; slot 11 is the goalkeeper's.
constexpr std::array<int, kLineupSlots> kFourFourTwo = {22, 24, 11, 13, 14, 16, 2, 9, 6, 8, 1};
constexpr std::array<int, kLineupSlots> kFourThreeThree = {22, 23, 24, 12, 14, 16, 2, 9, 6, 8, 1};
// Position classes of the seven bench places; each one becomes a reserve's posicao.
constexpr std::array<int, kBenchPlaces> kBenchClasses = {0, 1, 2, 3, 3, 4, 4};

// Holds a world with two clubs and one match in slot 1 of jogos. It also keeps copies of the
// starting players, lineups, clubs and match, so every iteration restarts from the same kick-off.
struct BenchWorld {
  World w{7};
  MatchDay day{w};
  std::vector<Player> startPlayers;
  std::vector<MatchLineup> startLineups;
  std::vector<Club> startClubs;
  Match startMatch{};

  BenchWorld() {
    // Index 0 holds a player with clube -1, so the lineup players are added from index 1 on.
    w.players.resize(1);
    w.players[0].clube = -1;
    w.gs.currentDay = 1;
    w.calendar[0].date = MakeDate(2026, 6, 13);
    w.gs.numclubesliga = 2;
    w.gs.phase = 1;
    // Sized kMaxMatchesPerGroup + 1 so that slot 1, which holds the match, exists.
    w.jogos.resize(kMaxMatchesPerGroup + 1);
    const int home = AddClub(3);
    const int away = AddClub(2);
    startMatch.escalacao1 = AddLineup(home, kFourFourTwo, 62);
    startMatch.escalacao2 = AddLineup(away, kFourThreeThree, 58);
    startMatch.mandante = home;
    startMatch.visitante = away;
    startMatch.substituicoes[0] = startMatch.substituicoes[1] = 3;
    // The match starts at kRegularTicks; PlayMatch plays past tick 182 only when fim has grown
    // beyond that.
    startMatch.fim = kRegularTicks;
    // The snapshot is taken after every add and RateLineup call, so Reset restores lineups that
    // are already rated.
    startPlayers = w.players;
    startLineups = w.matchLineups;
    startClubs = w.clubs;
  }

  int AddClub(int reputation) {
    Club c{};
    c.reputacao = reputation;
    c.batedor = -1;
    w.clubs.push_back(c);
    return static_cast<int>(w.clubs.size()) - 1;
  }

  int AddPlayer(int club, int position, int strength, int age, bool onPitch) {
    Player p{};
    p.clube = club;
    p.posicao = position;
    p.forca = strength;
    p.energia = 100;
    p.idade = age;
    p.emcampo = onPitch ? 1 : 0;
    w.players.push_back(p);
    return static_cast<int>(w.players.size()) - 1;
  }

  int AddLineup(int club, const std::array<int, kLineupSlots>& codes, int strength) {
    MatchLineup l{};
    for (int slot = 0; slot < kLineupSlots; ++slot) {
      l.posicao[slot] = codes[slot];
      const int position = CodeInfo(codes[slot]).positionClass;
      // Strength rises with slot % 5. With strength 62, slots 0..4 get 62..66 and slot 5 is back
      // to 62. Ages run 20, 22, … up to 40 for slot 10.
      l.titular[slot] = AddPlayer(club, position, strength + slot % 5, 20 + 2 * slot, true);
    }
    for (int place = 0; place < kBenchPlaces; ++place) {
      // Reserves are 5 below the lineup's strength, with ages 22 to 28.
      l.reserva[place] = AddPlayer(club, kBenchClasses[place], strength - 5, 22 + place, false);
    }
    w.matchLineups.push_back(l);
    RateLineup(w, w.matchLineups.back());
    return static_cast<int>(w.matchLineups.size()) - 1;
  }

  // Back to kick-off; copies into the existing storage, so nothing allocates.
  void Reset() {
    // std::copy writes over the existing elements, so the vectors must still be at least as long
    // as the snapshots.
    std::copy(startPlayers.begin(), startPlayers.end(), w.players.begin());
    std::copy(startLineups.begin(), startLineups.end(), w.matchLineups.begin());
    std::copy(startClubs.begin(), startClubs.end(), w.clubs.begin());
    w.jogos[1] = startMatch;
    // The match day is started only after the whole state is restored, so it sees the kick-off
    // state.
    StartMatchDay(day);
  }

  // One match in background mode, as the runner plays it.
  void PlayMatch() {
    constexpr int kSlot = 1;
    ScheduleGoals(day, kSlot);
    for (int t = 1; t <= kMaxTicks; ++t) {
      // PlayTick runs through tick 182, and after that only while t ≤ fim. Scheduled goals are
      // checked on every tick up to kMaxTicks.
      if (t <= 182 || t <= w.jogos[kSlot].fim) PlayTick(day, kSlot);
      PlayScheduledGoals(day, kSlot, t);
    }
  }
};

void BM_BackgroundMatch(benchmark::State& state) {
  BenchWorld bench;
  std::int64_t goals = 0;
  for (auto _ : state) {
    bench.Reset();
    bench.PlayMatch();
    goals += bench.w.jogos[1].gols[0] + bench.w.jogos[1].gols[1];
    benchmark::DoNotOptimize(bench.w.jogos[1]);
  }
  state.SetItemsProcessed(state.iterations());
  // Counts kMaxTicks ticks per match. An inverted rate turns ticks per second into time per tick.
  state.counters["ns_per_tick"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kMaxTicks,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The average of both sides' goals per match over all iterations.
  state.counters["goals_per_match"] =
      static_cast<double>(goals) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BackgroundMatch);

}  // namespace
}  // namespace tornelio
