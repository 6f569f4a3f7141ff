/*
 * Builds small hand-made worlds for the competition tests. MakeSeasonWorld sets every season
 * counter to its first step. AddCountry appends a country's clubs and its league entry.
 * AddNationalTeam appends a club plus a NationalTeam entry that points back at it.
 * FillDivisionsInOrder then spreads a country's clubs over its divisions in index order, so it
 * must run after AddCountry. It relies on each country's clubs being contiguous in w.clubs,
 * starting at FirstClubOf.
 */
#include "season_world.h"

#include <algorithm>

#include "competitions/country_clubs.h"

namespace tornelio::test {

World MakeSeasonWorld(int formato, int temporada) {
  World w(1234);
  w.gs.formato = formato;
  w.gs.temporada = temporada;
  w.gs.currentDay = 1;
  w.gs.cupRound = 1;
  w.gs.cupLeg = 1;
  w.gs.stateRound = 1;
  w.gs.stateTurn = 1;
  return w;
}

int AddCountry(World& w, int countryCode, int clubs, const std::vector<int>& levels, int state) {
  CountryLeague league{};
  league.countryCode = countryCode;
  league.clubCount = clubs;
  // Empty slots hold -1; the zero left by value-initialisation would read as club 0.
  for (auto& row : league.divisionClubs)
    std::fill(std::begin(row), std::end(row), -1);
  for (auto& row : league.standings)
    std::fill(std::begin(row), std::end(row), -1);
  for (int i = 0; i < clubs; ++i) {
    Club c{};
    c.pais = countryCode;
    c.estado = state;
    // Each club gets its own index as coach, so tests that size coaches to clubs.size() have one
    // coach per club.
    c.tecnico = static_cast<int32>(w.clubs.size());
    // Levels repeat cyclically: {30} gives every club level 30, and 40 clubs with levels 39..0 get
    // one level each.
    c.nivel = levels.empty() ? 10 : levels[i % levels.size()];
    w.clubs.push_back(c);
  }
  // The count covers every country added, not just this one.
  w.gs.numclubesliga += clubs;
  w.countryLeagues.push_back(league);
  return static_cast<int>(w.countryLeagues.size()) - 1;
}

int AddNationalTeam(World& w, int countryCode, int nivel) {
  Club c{};
  c.pais = countryCode;
  c.nivel = nivel;
  // A national team's club has no coach; estado holds the index of its NationalTeam entry instead.
  c.tecnico = -1;
  c.estado = static_cast<int32>(w.nationalTeams.size());
  w.clubs.push_back(c);
  NationalTeam team{};
  team.pais = countryCode;
  team.nivel = nivel;
  team.clube = static_cast<int32>(w.clubs.size()) - 1;
  w.nationalTeams.push_back(team);
  return team.clube;
}

void FillDivisionsInOrder(World& w, int countryLeague, int divisions) {
  CountryLeague& league = w.countryLeagues[countryLeague];
  const int first = FirstClubOf(w, countryLeague);
  const int perDivision = ClubsPerDivision(w.gs);
  league.divisionCount = divisions;
  for (int i = 0; i < league.clubCount; ++i) {
    // With 20 per division and 2 divisions, clubs 0..19 go to division 1 and 20..39 to division 2;
    // club 40 would compute division 3, so it gets divisao 0 and no slot.
    const int division = i / perDivision + 1;
    w.clubs[first + i].divisao = division <= divisions ? division : 0;
    if (division <= divisions) league.divisionClubs[division - 1][i % perDivision] = first + i;
  }
}

}  // namespace tornelio::test
