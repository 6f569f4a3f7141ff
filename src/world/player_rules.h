#pragma once
// Rules read off a player record: his default role, his availability for a
// competition and the text of his characteristics.

#include <string>

#include "world/date.h"
#include "world/records/player.h"

namespace tornelio {

// A player's morale, `moral`, runs from 1 to 3; the highest is content, the
// morale of a player who joins a club or is created.
inline constexpr int kLowestMorale = 1;
inline constexpr int kContentMorale = 3;

inline constexpr int kMaxStrength = 100;  // `forca` runs from 1 to 100
inline constexpr int kFullEnergy = 100;   // `energia` runs up to 100

// Player::emprestimo: not on loan, offered for a loan, on loan from another club.
inline constexpr int kNotOnLoan = 0;
inline constexpr int kOfferedForLoan = 1;
inline constexpr int kBorrowed = 2;

// Yellow cards in one competition that suspend a player for its next game.
inline constexpr int kCardLimit = 3;

// The role a player gets when the world is built, from his position and
// his two characteristics.
int DefaultRole(const Player& player);

// False when the player has three yellow cards or a suspension to serve in
// the competition, or is injured beyond `today`.
bool IsAvailable(const Player& player, int competitionCode, Date today);

// "Reflexo", or "Armação/Passe" for two different characteristics (UTF-8).
std::string CharacteristicText(const Player& player);

}  // namespace tornelio
