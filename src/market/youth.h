#pragma once
// Retirement with a youth player promoted in the retiring player's place,
// and shirt numbers.

#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"

namespace tornelio {

inline constexpr int kHumanRetirementAge = 32;
inline constexpr int kMaxShirtNumber = 28;
inline constexpr int kKeepPosition = -1;

// Retires the player (club -1) and appends his replacement to Players.
// An empty name keeps the retiring player's; kKeepPosition keeps his
// position and characteristics. Returns the new player's index.
int PromoteYouth(World& w, int player, std::string_view name, int position);

// The human coach may retire a player of 32 or more who is not on loan.
bool CanRetire(const Player& player);

// Gives `number` (0 = none) to the player; whoever else in his club wore it
// loses it.
void SetShirtNumber(World& w, int player, int number);

// The "Número:" list: "Sem número", then "N - " or "N - name" per number.
std::vector<std::string> ShirtNumberChoices(const World& w, int club);

}  // namespace tornelio
