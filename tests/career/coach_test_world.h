#pragma once
// Small hand-built worlds for the career tests: one league of Brasil whose
// clubs sit in table order (club i of a division at place i + 1), each
// coached by the coach of its own index.

#include <string>

#include "world/countries.h"
#include "world/event_codes.h"
#include "world/world.h"

namespace tornelio::test {

inline constexpr int kOtherCountry = 3;

// `divisions` divisions of `perDivision` clubs; format 2 (20 clubs) or 4 (10).
inline World MakeCareerWorld(int format, int divisions, int perDivision) {
  World w(7);
  w.gs.formato = format;
  w.gs.temporada = 2;
  w.gs.phase = kEvLeague;
  w.gs.currentDay = 10;
  w.calendar[9].date = 40'000;
  std::fill(std::begin(w.gs.humanClubs), std::end(w.gs.humanClubs), -1);
  std::fill(std::begin(w.gs.humanCoachIds), std::end(w.gs.humanCoachIds), -1);
  CountryLeague league{};
  league.countryCode = kBrasil;
  league.divisionCount = divisions;
  for (auto& row : league.standings)
    std::fill(std::begin(row), std::end(row), -1);
  for (int d = 1; d <= divisions; ++d) {
    for (int place = 1; place <= perDivision; ++place) {
      const int i = static_cast<int>(w.clubs.size());
      Club c{};
      c.nome.assignUtf8("Clube " + std::to_string(i));
      c.pais = kBrasil;
      c.divisao = d;
      c.nivel = 10;
      c.tecnico = i;
      c.confiancadiretoria = 50;
      c.confiancatorcida = 50;
      c.compPosition[kEvLeague] = place;
      c.compPosition[kEvState] = place;
      c.estado = 25;
      w.clubs.push_back(c);
      Coach k{};
      k.nome.assignUtf8("Técnico " + std::to_string(i));
      k.clube = i;
      k.clubeanterior = -1;
      k.pais = kBrasil;
      k.divisao = d;
      k.empregado = 1;
      w.coaches.push_back(k);
      league.standings[d - 1][place - 1] = i;
      league.divisionClubs[d - 1][place - 1] = i;
    }
  }
  league.clubCount = static_cast<int>(w.clubs.size());
  w.countryLeagues.push_back(league);
  w.gs.numclubesliga = static_cast<int>(w.clubs.size());
  w.clubAccounts.resize(w.clubs.size());
  return w;
}

// An unemployed computer coach of the country, last in the coach table.
inline int AddFreeCoach(World& w, int country, int division, const std::string& name) {
  Coach k{};
  k.nome.assignUtf8(name);
  k.clube = -1;
  k.clubeanterior = -1;
  k.pais = country;
  k.divisao = division;
  w.coaches.push_back(k);
  return static_cast<int>(w.coaches.size()) - 1;
}

// The club's coach becomes a human coach in slot 0.
inline void MakeHuman(World& w, int club) {
  w.clubs[club].humano = 1;
  w.coaches[w.clubs[club].tecnico].humano = 1;
  w.gs.humanClubs[0] = club;
  w.gs.humanCoachIds[0] = w.clubs[club].tecnico;
  w.gs.humanClubCount = 1;
}

}  // namespace tornelio::test
