#pragma once
// Names of the coded player fields: positions, characteristics and roles.

#include <array>
#include <string_view>

namespace tornelio {

enum Position { kGoleiro = 0, kLateral = 1, kZagueiro = 2, kMeioCampo = 3, kAtacante = 4 };
inline constexpr int kPositionCount = 5;
inline constexpr int kCharacteristicCount = 14;
inline constexpr int kFinishing = 9;    // characteristic "Finalização"
inline constexpr int kResistance = 12;  // characteristic "Resistência"

// Texts are UTF-8, as the screens show them.
extern const std::array<std::string_view, kPositionCount> kPositionNames;
extern const std::array<std::string_view, kCharacteristicCount> kCharacteristicNames;
extern const std::array<std::string_view, kCharacteristicCount> kCharacteristicCodes;
// Row = position, column = role 0..4 (role 4 is an empty text).
extern const std::array<std::array<std::string_view, 5>, kPositionCount> kRoleNames;

// A role the position has: a named one, not "n/a" nor the empty fifth.
bool IsRoleOf(int position, int role);

// One letter per position: G, L, Z, M, A.
char PositionLetter(int position);

// Goalkeepers have characteristics 0..3, outfield players 4..13.
bool CharacteristicFitsPosition(int characteristic, int position);

}  // namespace tornelio
