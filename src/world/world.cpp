/*
 * Small helpers over the World tables: a linear search for a country's league, moving a player
 * with the roster cache kept in step, the current calendar date, and the reset of the per-game
 * tables.
 */
#include "world/world.h"

#include <stdexcept>
#include <string>

namespace tornelio {

int FindCountryLeague(const World& w, int countryCode) {
  for (std::size_t i = 0; i < w.countryLeagues.size(); ++i) {
    if (w.countryLeagues[i].countryCode == countryCode) return static_cast<int>(i);
  }
  return -1;
}

void SetPlayerClub(World& w, int player, int club) {
  Player& p = w.players[player];
  // Move takes the old club from p.clube, so it has to run before the assignment.
  w.rosters.Move(player, p.clube, club);
  p.clube = club;
}

Date Today(const World& w) {
  const int day = w.gs.currentDay;
  if (day < 1 || day > kCalendarDays) {
    throw std::out_of_range("currentDay " + std::to_string(day) + " is not a calendar day");
  }
  return w.calendar[day - 1].date;
}

void ClearWorld(World& w) {
  w.confrontos.clear();
  w.relatorios.clear();
  w.matchLineups.clear();
  w.invitationSlots.fill(-1);
  if (w.players.empty()) w.players.emplace_back();
  w.players[0].clube = -1;
}

}  // namespace tornelio
