#pragma once
// Small hand-built worlds for the transfer market tests: clubs with
// accounts, squads by position, a calendar of season 2011 and, when asked,
// one country's league.

#include <array>
#include <cstdint>
#include <string>

#include "world/world.h"

namespace tornelio::market_test {

inline constexpr int kToday = 100;  // calendar day of the tests' "today"

struct ClubSetup {
  int pais = 29;  // Brasil
  int divisao = 1;
  int nivel = 15;
  int reputacao = 2;
  bool human = false;
  std::int64_t cash = 10'000'000;
};

// A world in season 1 at calendar day kToday, in the given format.
World MakeMarketWorld(int formato = 2, std::uint64_t seed = 1);

Date TodayOf(const World& w);

// Appends a league club with accounts; human clubs join the turn order.
int AddClub(World& w, const ClubSetup& setup = {});

// Appends a player of the club (value and wage from the formulas, contract
// to the end of the year) and recounts the club.
int AddPlayer(World& w, int club, int position, int strength, int age = 25,
              const std::string& name = "Jogador");

// Players per position G, L, Z, M, A, all of the same strength.
void AddSquad(World& w, int club, const std::array<int, 5>& perPosition, int strength);

// A country league over the clubs [first, first + count) in division order,
// `perDivision` clubs a division.
int AddLeague(World& w, int country, int first, int count, int perDivision);

}  // namespace tornelio::market_test
