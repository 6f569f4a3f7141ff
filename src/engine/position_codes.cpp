/*
 * Fills in the position-code table and the substitute order. Each row of the code table gives the
 * class, display letter, column, role and up to two zones covered from the lineup's own view, with
 * 0 marking an unused zone. Codes 10 and 17 are class L but lettered 'M'.
 */
#include "engine/position_codes.h"

namespace tornelio {

namespace {
// These class numbers are both the `positionClass` values and the row indexes of kSubstituteOrder.
constexpr int G = 0, L = 1, Z = 2, M = 3, A = 4;
}  // namespace

const std::array<PositionCode, kPositionCodes> kPositionCodeTable = {{
    {G, 'G', -1, -1, {0, 0}},   // 1
    {L, 'L', 1, -1, {3, 6}},    // 2
    {Z, 'Z', 1, -1, {2, 3}},    // 3
    {Z, 'Z', -1, -1, {2, 0}},   // 4
    {Z, 'Z', 0, -1, {2, 1}},    // 5
    {Z, 'Z', 1, -1, {2, 3}},    // 6
    {Z, 'Z', -1, -1, {2, 0}},   // 7
    {Z, 'Z', 0, -1, {2, 1}},    // 8
    {L, 'L', 0, -1, {1, 4}},    // 9
    {L, 'M', 1, 1, {6, 9}},     // 10
    {M, 'M', 1, 0, {5, 6}},     // 11
    {M, 'M', -1, 0, {5, 0}},    // 12
    {M, 'M', 0, 0, {5, 4}},     // 13
    {M, 'M', 1, 1, {8, 9}},     // 14
    {M, 'M', -1, 1, {8, 0}},    // 15
    {M, 'M', 0, 1, {8, 7}},     // 16
    {L, 'M', 1, 0, {4, 7}},     // 17
    {A, 'A', 1, 2, {12, 0}},    // 18
    {A, 'A', 1, -1, {11, 12}},  // 19
    {A, 'A', -1, -1, {11, 0}},  // 20
    {A, 'A', 0, -1, {11, 10}},  // 21
    {A, 'A', 1, -1, {11, 12}},  // 22
    {A, 'A', -1, -1, {11, 0}},  // 23
    {A, 'A', 0, -1, {11, 10}},  // 24
    {A, 'A', 0, 2, {10, 0}},    // 25
}};

// The row is the class of the player leaving. Only the goalkeeper row tries a goalkeeper first;
// every other row ends with one.
const std::array<std::array<int, 5>, 5> kSubstituteOrder = {{
    {G, Z, L, M, A},
    {L, M, Z, A, G},
    {Z, L, M, A, G},
    {M, L, Z, A, G},
    {A, M, L, Z, G},
}};

}  // namespace tornelio
