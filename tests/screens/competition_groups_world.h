#pragma once
// A hand-made world for the competition buttons of the table and round
// screens: twelve Brazilian clubs, the first ten in a one-division league,
// Libertadores group 1 and 2 filled from them, the Paulista's first level
// holding six of them, and table fixtures of both put in by hand.
#include <algorithm>
#include <string>

#include "competitions/fixtures.h"
#include "world/competition_shape.h"
#include "world/countries.h"
#include "world/event_codes.h"
#include "world/world.h"

namespace tornelio::testing {

inline constexpr int kPaulista = 25;

class CompetitionGroupsWorld {
 public:
  CompetitionGroupsWorld() {
    w_.gs.formato = kTenClubFormat;
    w_.gs.humanClubs[0] = -1;
    CountryLeague league{};
    league.countryCode = kBrasil;
    league.divisionCount = 1;
    for (auto& row : league.divisionClubs)
      std::fill(std::begin(row), std::end(row), -1);
    for (int i = 0; i < 12; ++i) {
      Club club{};
      club.pais = kBrasil;
      club.estado = kPaulista;
      club.nome.assign("Clube " + std::to_string(i));
      if (i < 10) {
        club.divisao = 1;
        league.divisionClubs[0][i] = i;
      }
      w_.clubs.push_back(club);
    }
    w_.countryLeagues.push_back(league);
    for (ContinentalGroups* groups : {&w_.gs.libertadoresGroups, &w_.gs.championsGroups,
                                      &w_.gs.sulAmericanaGroups, &w_.gs.europaGroups})
      std::fill(&(*groups)[0][0], &(*groups)[0][0] + kContinentalGroups * kContinentalGroupSize,
                -1);
    for (State& s : w_.states)
      std::fill(&s.grupos[0][0], &s.grupos[0][0] + 30, -1);
  }

  World& w() { return w_; }

  // Both continental cups played, clubs 0..3 in Libertadores group 1 and
  // 4..7 in group 2.
  void DrawLibertadores() {
    w_.gs.continental1Enabled = 1;
    w_.gs.continental2Enabled = 1;
    for (int club = 0; club < 8; ++club) {
      w_.gs.libertadoresGroups[club / 4][club % 4] = club;
      w_.clubs[club].cont1Group = club / 4 + 1;
      w_.clubs[club].inCont1 = 1;
    }
  }

  // The state championships played, the Paulista with one level of clubs
  // 6..11.
  void PlayPaulista() {
    w_.gs.stateChampsEnabled = 1;
    State& s = w_.states[kPaulista];
    s.disputado = 1;
    s.numgrupos = 1;
    for (int i = 0; i < 6; ++i) {
      s.grupos[0][i] = 6 + i;
      w_.clubs[6 + i].divisaoestadual = 1;
    }
  }

  void Stats(int club, int competition, int points, int wins, int goalsFor, int goalsAgainst) {
    Club& c = w_.clubs[club];
    c.compPoints[competition] = points;
    c.compWins[competition] = wins;
    c.compPlayed[competition] = 6;
    c.compLosses[competition] = 6 - wins - (points - 3 * wins);
    c.compGoalsFor[competition] = goalsFor;
    c.compGoalsAgainst[competition] = goalsAgainst;
  }

  int Game(int home, int away, int competition, int key, int round, int turn) {
    return AppendFixture(w_, home, away, round, Date{}, -1, turn, key, competition);
  }

 private:
  World w_{1};
};

}  // namespace tornelio::testing
