/*
 * Builds small World objects for match-day tests. The constructor sets a one-day calendar, the
 * game state, the ticket prices and a single country league with empty first-division slots. The
 * helpers then append clubs, players, squads and fixtures and return their indices, which tests
 * keep to address them. Clubs must exist before their squads and fixtures. Today reads calendar
 * day 0, which dates fixtures and contract ends.
 */
#pragma once
// Small hand-built worlds for the match day: clubs with full squads in one
// country's first division, fixtures of the current day and the day's date.

#include <string>

#include "world/club_tables.h"
#include "world/date.h"
#include "world/world.h"

namespace tornelio::testing {

struct MatchdayWorld {
  // The world is built with a fixed argument; tests that vary the draws call w.rng.reseed
  // themselves.
  World w{424242};

  // Day 1 of the calendar is `date`, its code `phase`; divisions of 10.
  explicit MatchdayWorld(int phase = 1, Date date = MakeDate(2011, 1, 3)) {
    // Player 0 is a placeholder with no club (-1), so real players start at index 1.
    w.players.resize(1);
    w.players[0].clube = -1;
    w.gs.currentDay = 1;
    w.gs.phase = phase;
    w.gs.formato = 4;
    w.gs.leagueRound = 2;
    w.gs.leagueTurn = 1;
    w.gs.cupRound = 1;
    w.gs.cupLeg = 1;
    w.calendar[0].dayNumber = 1;
    w.calendar[0].date = date;
    w.calendar[0].eventCode = phase;
    for (int row = 0; row < kTicketPriceRows; ++row)
      w.ticketPrices[row] = kTicketPrices[row];
    CountryLeague league{};
    league.countryCode = 29;
    league.divisionCount = 1;
    // -1 marks an empty slot; AddClub fills the first one it finds in row 0.
    for (auto& row : league.divisionClubs)
      for (auto& club : row)
        club = -1;
    w.countryLeagues.push_back(league);
  }

  Date Today() const { return w.calendar[0].date; }

  int AddClub(bool human = false, int division = 1, int nivel = 10) {
    Club c{};
    // Names follow the current club count, so the first club is "Clube 0".
    c.nome.assignUtf8("Clube " + std::to_string(w.clubs.size()));
    c.estadio.assignUtf8("Estádio " + std::to_string(w.clubs.size()));
    c.humano = human ? 1 : 0;
    c.pais = 29;
    c.tecnico = -1;
    c.divisao = division;
    c.nivel = nivel;
    c.confiancatorcida = 50;
    c.batedor = -1;
    c.escalacao = -1;
    // Prices and capacities come from the tables' row for the club's division.
    for (int i = 0; i < 4; ++i) {
      c.preco[i] = kTicketPrices[division].setor[i];
      c.capacidade[i] = kStartCapacities[division][i];
    }
    w.clubs.push_back(c);
    w.clubAccounts.push_back(ClubAccount{});
    const int index = static_cast<int>(w.clubs.size()) - 1;
    // numclubesliga is the total number of clubs so far, index + 1.
    w.gs.numclubesliga = index + 1;
    CountryLeague& league = w.countryLeagues[0];
    // Only division-1 clubs enter the league table, and a club is left out if no slot is free.
    if (division == 1) {
      for (auto& slot : league.divisionClubs[0]) {
        if (slot >= 0) continue;
        slot = index;
        break;
      }
    }
    if (human) league.hasHumanClub = 1;
    return index;
  }

  int AddPlayer(int club, int position, int strength = 60, int age = 25, int side = 0) {
    Player p{};
    p.nome.assignUtf8("Jogador " + std::to_string(w.players.size()));
    p.clube = club;
    p.posicao = position;
    p.forca = strength;
    p.idade = age;
    p.lado = side;
    p.energia = 100;
    p.moral = 3;
    p.caracteristica1 = position == 0 ? 0 : 4;
    p.caracteristica2 = p.caracteristica1;
    // The contract ends 365 days after today.
    p.fimcontrato = Today() + 365;
    w.players.push_back(p);
    return static_cast<int>(w.players.size()) - 1;
  }

  // 3 G, 4 L (two each side), 5 Z, 7 M, 5 A.
  void AddSquad(int club, int strength = 60) {
    // That makes 24 players. i % 2 alternates lado, so the four L players are two on each side.
    const int counts[5] = {3, 4, 5, 7, 5};
    for (int position = 0; position < 5; ++position) {
      for (int i = 0; i < counts[position]; ++i)
        AddPlayer(club, position, strength, 25, i % 2);
    }
  }

  int AddFixture(int home, int away, int competition = 1, int key = 0, int round = 1) {
    Fixture f{};
    f.homeClub = home;
    f.awayClub = away;
    f.competition = competition;
    f.key = key;
    f.round = round;
    f.turn = 1;
    // The fixture is dated today so that the day's runner picks it up; tieNumber -1 leaves it
    // outside any tie.
    f.tieNumber = -1;
    f.date = Today();
    w.fixtures.push_back(f);
    return static_cast<int>(w.fixtures.size()) - 1;
  }
};

}  // namespace tornelio::testing
