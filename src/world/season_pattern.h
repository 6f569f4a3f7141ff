#pragma once
// The slots of the season pattern of each league format, in placing order.

#include <string_view>
#include <vector>

namespace tornelio {

enum class SlotKind { F, L, C, S, K1, W, K2, R, N, E, NF };

struct PatternSlot {
  int weekday;  // 1 = Sunday .. 7 = Saturday
  SlotKind kind;
};

// The pattern of `formato` 2 (divisions of 20) or 4 (divisions of 10); empty
// for any other value.
const std::vector<PatternSlot>& SeasonPattern(int formato);

}  // namespace tornelio
