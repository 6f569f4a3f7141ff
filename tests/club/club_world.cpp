/*
 * Builds the small worlds the club economy tests use, plus helpers to move today, set cash and add
 * players. MakeClubWorld sets up the clubs, their accounts and a numbered calendar, then calls
 * SetToday. AddPlayer then dates contracts from Today(w).
 */
#include "club_world.h"

namespace tornelio::test {

Date ASunday() {
  return MakeDate(2011, 1, 9);
}
Date AWednesday() {
  return MakeDate(2011, 1, 12);
}

World MakeClubWorld(int clubs, Date today, int day) {
  World w(7);
  w.gs.temporada = 1;
  w.gs.formato = 2;
  w.gs.numclubesliga = clubs;
  // Index 0 is a placeholder player with no club, so players from AddPlayer start at index 1.
  w.players.assign(1, Player{});
  w.players[0].clube = -1;
  w.clubs.assign(static_cast<std::size_t>(clubs), Club{});
  for (Club& club : w.clubs)
    club.divisao = 1;
  w.clubAccounts.assign(static_cast<std::size_t>(clubs), ClubAccount{});
  // Calendar days are numbered from 1, and each starts with event code -1.
  for (int d = 0; d < kCalendarDays; ++d) {
    w.calendar[d].dayNumber = d + 1;
    w.calendar[d].eventCode = -1;
  }
  SetToday(w, today, day);
  return w;
}

void SetToday(World& w, Date today, int day) {
  w.gs.currentDay = day;
  // day is 1-based: the default day 50 writes calendar entry 49.
  w.calendar[day - 1].date = today;
}

void SetCash(World& w, int club, std::int64_t units) {
  // Cash is stored as money; the tests speak in units.
  w.clubs[club].dinheiro = UnitsToMoney(units);
}

std::int64_t CashOf(const World& w, int club) {
  return MoneyToUnits(w.clubs[club].dinheiro);
}

int AddPlayer(World& w, int club, std::int64_t wage, double contractDays) {
  Player p{};
  p.clube = club;
  p.idade = 25;
  p.posicao = 3;
  p.forca = 50;
  p.moral = 2;
  p.energia = 100;
  p.salario = UnitsToMoney(wage);
  // contractDays is a double added to today's date; a negative value gives an already expired
  // contract.
  p.fimcontrato = Today(w) + contractDays;
  w.players.push_back(p);
  return static_cast<int>(w.players.size()) - 1;
}

}  // namespace tornelio::test
