#pragma once
// The 25 position codes of a lineup slot and the substitute order by class.

#include <array>

namespace tornelio {

inline constexpr int kPositionCodes = 25;
inline constexpr int kGoalkeeperCode = 1;

struct PositionCode {
  int positionClass;  // 0 G, 1 L, 2 Z, 3 M, 4 A (the player's `posicao`)
  char letter;
  int column;                // 0 left column, 1 right column, -1 centre
  int role;                  // -1 any
  std::array<int, 2> zones;  // own view; 0 = none
};

// Code c (1..25) is element c - 1.
extern const std::array<PositionCode, kPositionCodes> kPositionCodeTable;

inline const PositionCode& CodeInfo(int code) {
  return kPositionCodeTable[code - 1];
}

inline bool IsValidCode(int code) {
  return code >= 1 && code <= kPositionCodes;
}
inline bool IsCentreBackCode(int code) {
  return code >= 3 && code <= 8;
}
inline bool IsDefenceCode(int code) {
  return code >= 1 && code <= 9;
}
inline bool IsMidfieldCode(int code) {
  return code >= 10 && code <= 17;
}
inline bool IsAttackCode(int code) {
  return code >= 18 && code <= 25;
}

// The classes tried, in order, for a substitute of each class.
extern const std::array<std::array<int, 5>, 5> kSubstituteOrder;

}  // namespace tornelio
