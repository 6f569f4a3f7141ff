#pragma once
// Calling players of the clubs up to a national team for a tournament and
// giving them back when it is over.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::competitions {

// Goalkeepers, full-backs, centre-backs, midfielders, forwards.
inline constexpr std::array<int, 5> kCallUpQuotas = {3, 4, 4, 8, 6};
inline constexpr int kHumanCallUpOutfield = 20;
inline constexpr int kHumanCallUpGoalkeepers = 3;

// The players of the national team's country who play for league or extra
// clubs, in player order.
std::vector<int> CallUpCandidates(const World& w, int nationalTeam);

// Whether the country has at least 18 outfield players and 2 goalkeepers
// with league or extra clubs who are not injured on `day`.
bool CanFieldSquad(const World& w, int nationalTeam, Date day);

// Parks the national team's own players and moves `chosen` into it, each
// with a CallUps row.
void MoveCallUps(World& w, int nationalTeam, const std::vector<int>& chosen);

// The computer's call-up: candidates by strength, then goals, both highest
// first, taken while their position's quota is open.
void CallUpSquad(World& w, int nationalTeam);

// The first tournament day: every computer-coached national team of the
// tournament that can field a squad calls up, every player's energy goes back
// to 100, and `ntCallUpsDone` is set.
void CallUpComputerSquads(World& w, Date today);

// The human coach's search; -1 (or an empty name) means any.
struct CallUpFilter {
  std::string name;  // UTF-8, matched as a part of the player's name
  int position = -1;
  int characteristic1 = -1;
  int characteristic2 = -1;
  int minAge = -1, maxAge = -1;
  std::int64_t minValue = -1, maxValue = -1;  // money units
  int minStrength = -1, maxStrength = -1;
};

struct CallUpRow {
  int player;
  std::string name;  // UTF-8
  int position;
  int club;
  int age;
  int strength;
  std::int64_t value;
};

std::vector<CallUpRow> SearchCallUpCandidates(const World& w, int nationalTeam,
                                              const CallUpFilter& filter);

// "Nenhum jogador encontrado" or "<n> jogadores encontrados".
std::string CallUpSearchStatus(std::size_t found);

// Whether the chosen players fit the human limit (20 outfield, 3 goalkeepers).
bool FitsHumanCallUp(const World& w, const std::vector<int>& chosen);

// Confirms the human call-up; false (nothing moved) when over the limit.
bool ConfirmHumanCallUp(World& w, int nationalTeam, const std::vector<int>& chosen);

// Every CallUps row puts its player back into its club, the list is emptied
// and the human-coached national teams lose their coach and human flag.
void ReturnCallUps(World& w);

}  // namespace tornelio::competitions
