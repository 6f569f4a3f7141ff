#pragma once
// Small hand-built worlds for the match engine: clubs, players, lineups and
// one match in slot 1.

#include <array>
#include <vector>

#include "engine/match_engine.h"
#include "world/date.h"

namespace tornelio::testing {

// "4-4-2" in slots 1..11; slot 11 is the goalkeeper's.
inline constexpr std::array<int, kLineupSlots> kFourFourTwo = {22, 24, 11, 13, 14, 16,
                                                               2,  9,  6,  8,  1};
// "5-4-1"
inline constexpr std::array<int, kLineupSlots> kFiveFourOne = {20, 11, 13, 14, 16, 2,
                                                               9,  6,  4,  8,  1};
// Bench classes G, L, Z, M, M, A, A.
inline constexpr std::array<int, kBenchPlaces> kBenchClasses = {0, 1, 2, 3, 3, 4, 4};

struct EngineWorld {
  World w{20260613};
  MatchDay day{w};

  EngineWorld() {
    w.players.resize(1);
    w.players[0].clube = -1;
    w.gs.currentDay = 1;
    w.calendar[0].date = MakeDate(2026, 6, 13);
    w.gs.numclubesliga = 100;
    w.jogos.resize(kMaxMatchesPerGroup + 1);
  }

  int AddClub(bool human = false, int reputation = 0) {
    Club c{};
    c.humano = human ? 1 : 0;
    c.reputacao = reputation;
    c.batedor = -1;
    c.nome.assignUtf8(human ? "Humano FC" : "Computador EC");
    w.clubs.push_back(c);
    return static_cast<int>(w.clubs.size()) - 1;
  }

  int AddPlayer(int club, int position, int strength = 60, int energy = 100, int age = 25) {
    Player p{};
    p.clube = club;
    p.posicao = position;
    p.forca = strength;
    p.energia = energy;
    p.idade = age;
    p.funcaojog = -2;  // matches no code's role unless a test sets one
    p.nome.assignUtf8("Jogador " + std::to_string(w.players.size()));
    w.players.push_back(p);
    return static_cast<int>(w.players.size()) - 1;
  }

  // A lineup of on-pitch players, each of the class of his slot's code, and a
  // bench of the usual classes. `codes` lists slots 1..11.
  int AddLineup(int club, const std::array<int, kLineupSlots>& codes, int strength = 60,
                bool bench = true) {
    MatchLineup l{};
    for (int slot = 0; slot < kLineupSlots; ++slot) {
      l.posicao[slot] = codes[slot];
      l.titular[slot] = AddPlayer(club, CodeInfo(codes[slot]).positionClass, strength);
      w.players[l.titular[slot]].emcampo = 1;
    }
    for (int place = 0; place < kBenchPlaces; ++place) {
      l.reserva[place] = bench ? AddPlayer(club, kBenchClasses[place], strength) : 0;
    }
    w.matchLineups.push_back(l);
    const int index = static_cast<int>(w.matchLineups.size()) - 1;
    w.clubs[club].escalacao = index;
    RateLineup(w, w.matchLineups[index]);
    return index;
  }

  MatchLineup& Lineup(int index) { return w.matchLineups[index]; }
  Player& P(int index) { return w.players[index]; }

  // Sets up slot 1 between the two lineups' clubs.
  Match& AddMatch(int homeLineup, int awayLineup, int slot = 1) {
    Match m{};
    m.escalacao1 = homeLineup;
    m.escalacao2 = awayLineup;
    m.mandante = w.players[w.matchLineups[homeLineup].titular[10]].clube;
    m.visitante = w.players[w.matchLineups[awayLineup].titular[10]].clube;
    m.substituicoes[0] = m.substituicoes[1] = 3;
    m.fim = kRegularTicks;
    w.jogos[slot] = m;
    return w.jogos[slot];
  }

  // Two computer clubs playing "4-4-2" in slot 1.
  Match& TypicalMatch(bool homeHuman = false, bool awayHuman = false) {
    const int home = AddClub(homeHuman);
    const int away = AddClub(awayHuman);
    return AddMatch(AddLineup(home, kFourFourTwo), AddLineup(away, kFourFourTwo));
  }
};

}  // namespace tornelio::testing
