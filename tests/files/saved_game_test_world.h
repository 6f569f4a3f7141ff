#pragma once
// A small world that passes every check of a saved game, with every saved
// table holding records, for the saved-game and command-line tests.

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "world/saved_tables.h"
#include "world/world.h"

namespace tornelio::testing {

inline constexpr int kTestClubs = 20;
inline constexpr int kTestPlayers = 200;

// Overwrites a record with arbitrary bytes, as a played game leaves them.
template <class Record>
void Scramble(Record& record, std::mt19937& bytes) {
  auto* raw = reinterpret_cast<unsigned char*>(&record);
  for (std::size_t i = 0; i < sizeof(Record); ++i)
    raw[i] = static_cast<unsigned char>(bytes());
}

// Two records of arbitrary bytes in every growable table, every fixed
// table filled; the tables the load checks are set right afterwards.
inline void ScrambleSavedTables(World& w, std::mt19937& bytes) {
  ForEachSavedTable(w, [&](std::string_view, auto& table) {
    if constexpr (requires { table.resize(0); }) table.resize(2);
    for (auto& record : table)
      Scramble(record, bytes);
  });
}

inline CountryLeague TestLeague(int clubs) {
  CountryLeague league{};
  std::memset(&league.divisionClubs, 0xFF, sizeof league.divisionClubs);
  std::memset(&league.standings, 0xFF, sizeof league.standings);
  league.countryCode = 29;
  league.divisionCount = 2;
  league.clubCount = clubs;
  for (int i = 0; i < clubs; ++i) {
    league.divisionClubs[i / 10][i % 10] = i;
    league.standings[i / 10][i % 10] = i;
  }
  return league;
}

// `clubs` league clubs with a coach each and `players` players (element 0
// the placeholder); one human coach on club 0, "Ana" of "Flamengo".
inline World MakeTestWorld(int clubs = kTestClubs, int players = kTestPlayers) {
  World w(7);
  std::mt19937 bytes(12345);
  Scramble(w.gs, bytes);
  ScrambleSavedTables(w, bytes);
  GameState& gs = w.gs;
  gs.saveVersion = kSaveVersion;
  gs.humanClub = 0;
  gs.humanClubCount = 1;
  for (int i = 0; i < 6; ++i) {
    gs.humanClubs[i] = i == 0 ? 0 : -1;
    gs.humanCoachIds[i] = i == 0 ? 0 : -1;
  }
  gs.numclubesliga = clubs;
  gs.numclubesextra = 0;
  gs.phase = 1;
  gs.leagueRound = 3;
  gs.leagueTurn = 1;
  gs.temporada = 1;
  gs.formato = 4;
  gs.currentDay = 5;
  gs.countryCode = 29;
  gs.saveName.assign("");
  gs.ntCurrentHumanTeam = -1;

  w.clubs.resize(clubs);
  w.coaches.resize(clubs);
  for (int i = 0; i < clubs; ++i) {
    Scramble(w.clubs[i], bytes);
    Scramble(w.coaches[i], bytes);
    w.clubs[i].nome.assign("Clube " + std::to_string(i));
    w.clubs[i].tecnico = i;
    w.clubs[i].pais = 29;
    w.coaches[i].nome.assign("Treinador " + std::to_string(i));
  }
  w.clubs[0].nome.assign("Flamengo");
  w.coaches[0].nome.assign("Ana");
  w.players.resize(players);
  for (int i = 0; i < players; ++i) {
    Scramble(w.players[i], bytes);
    w.players[i].clube = i == 0 ? -1 : i % clubs;
  }
  w.clubAccounts.resize(clubs);
  w.countryLeagues = {TestLeague(clubs)};
  return w;
}

}  // namespace tornelio::testing
