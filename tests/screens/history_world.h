#pragma once
// A small world for the history screens: clubs 0 "Grêmio" and 1 "Inter" of
// Brasil in Rio Grande Sul (22), club 2 "Porto" of Portugal, club 3 a
// national team; the coach's club is Inter. Competitions: 0 friendlies,
// 1 and 2 the Brazilian first and second divisions, 3 the Brazilian cup,
// 4 and 5 the state championships of Rio Grande Sul and São Paulo, 6 and 7
// the first continental cup in Europe and South America, 8 the Portuguese
// first division. Players 1..3 "Ronaldo", "Tinga", "Fernandão".
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "world/countries.h"
#include "world/event_codes.h"
#include "world/world.h"

namespace tornelio::testing {

inline constexpr int kPortugal = 144;
inline constexpr int kRioGrandeSul = 22;

class HistoryWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    w.gs.numclubesliga = 3;
    w.gs.temporada = 2;
    std::fill(std::begin(w.gs.humanClubs), std::end(w.gs.humanClubs), -1);
    w.gs.humanClubs[0] = 1;
    const std::vector<const char*> names = {"Grêmio", "Inter", "Porto", "Seleção"};
    w.clubs.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      w.clubs[i].nome.assignUtf8(names[i]);
      w.clubs[i].pais = kBrasil;
      w.clubs[i].estado = kRioGrandeSul;
    }
    w.clubs[2].pais = kPortugal;
    w.countryLeagues.resize(2);
    w.countryLeagues[0].countryCode = kBrasil;
    w.countryLeagues[1].countryCode = kPortugal;
    w.competitions = {
        {kEvFriendly, -1, -1},   {kEvLeague, kBrasil, 1},       {kEvLeague, kBrasil, 2},
        {kEvCup, kBrasil, -1},   {kEvState, kRioGrandeSul, 1},  {kEvState, 25, 1},
        {kEvCont1, -1, kEurope}, {kEvCont1, -1, kSouthAmerica}, {kEvLeague, kPortugal, 1}};
    w.players.resize(4);
    const std::vector<const char*> players = {"", "Ronaldo", "Tinga", "Fernandão"};
    for (std::size_t i = 1; i < players.size(); ++i) {
      w.players[i].nome.assignUtf8(players[i]);
      w.players[i].clube = 1;
    }
  }

  // A player of `club` with whole-game goals and games.
  int AddPlayer(const std::string& name, int club, int goals, int games) {
    Player p{};
    p.nome.assignUtf8(name);
    p.clube = club;
    p.gols = goals;
    p.jogos = games;
    w.players.push_back(p);
    return static_cast<int>(w.players.size()) - 1;
  }

  World w{1};
};

}  // namespace tornelio::testing
