#pragma once
// Rules read off a player record: his default role, his availability for a
// competition and the text of his characteristics.

#include <string>

#include "world/date.h"
#include "world/records/player.h"

namespace tornelio {

// The role a player gets when the world is built, from his position and
// his two characteristics.
int DefaultRole(const Player& player);

// False when the player has three yellow cards or a suspension to serve in
// the competition, or is injured beyond `today`.
bool IsAvailable(const Player& player, int competitionCode, Date today);

// "Reflexo", or "Armação/Passe" for two different characteristics (UTF-8).
std::string CharacteristicText(const Player& player);

}  // namespace tornelio
