#pragma once
// A small hand-built world for the main screen's models: a few clubs, one
// human club and players added one by one.

#include "world/money.h"
#include "world/world.h"

namespace tornelio::testing {

inline constexpr int kHuman = 0;
inline constexpr int kToday = 100;

inline World MainScreenWorld(int clubs = 3) {
  World w(5);
  w.gs.temporada = 1;
  w.gs.phase = 1;
  w.gs.numclubesliga = clubs;
  w.players.assign(1, Player{});
  w.players[0].clube = -1;
  w.clubs.assign(static_cast<std::size_t>(clubs), Club{});
  for (int c = 0; c < clubs; ++c) {
    w.clubs[c].nome.assignUtf8("Clube " + std::to_string(c));
    w.clubs[c].divisao = 1;
    w.clubs[c].tecnico = -1;
  }
  for (int d = 0; d < kCalendarDays; ++d) {
    w.calendar[d].dayNumber = d + 1;
    w.calendar[d].eventCode = -1;
    w.calendar[d].date = MakeDate(2011, 1, 1) + d;
  }
  w.gs.currentDay = kToday;
  return w;
}

// A content 25-year-old midfielder (role 0) of the club, under contract for
// 200 days.
inline int AddPlayer(World& w, int club = kHuman) {
  Player p{};
  p.clube = club;
  p.idade = 25;
  p.posicao = 3;
  p.forca = 50;
  p.energia = 100;
  p.moral = 3;
  p.caracteristica1 = 4;
  p.caracteristica2 = 11;
  p.salario = UnitsToMoney(1000);
  p.passe = UnitsToMoney(50000);
  p.fimcontrato = Today(w) + 200;
  p.nacionalidade = 29;
  w.players.push_back(p);
  return static_cast<int>(w.players.size()) - 1;
}

}  // namespace tornelio::testing
