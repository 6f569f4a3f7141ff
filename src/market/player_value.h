#pragma once
// A player's transfer value and weekly wage from his strength, age and club.
// Both are whole money units; the records hold them times 10 000.

#include <cstdint>

#include "world/world.h"

namespace tornelio {

// The transfer value of a player with a club (`passe` = value x 10 000).
std::int64_t PlayerValue(const World& w, const Player& player);

// The weekly wage of a player with a club (`salario` = wage x 10 000).
std::int64_t PlayerWage(const World& w, const Player& player);

}  // namespace tornelio
