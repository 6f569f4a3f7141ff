#pragma once
// The lists of the player dialog: characteristics by position with the
// codes they store, sides and ages.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tornelio::editor {

inline constexpr int kMinPlayerAge = 16;
inline constexpr int kMaxPlayerAge = 42;
inline constexpr int kDefaultPlayerAge = 25;
inline constexpr std::array<std::string_view, 2> kSideNames = {"Direito", "Esquerdo"};

// A goalkeeper chooses among the characteristics 0..3, other positions
// among 4..13. The first list ("Caract. 1:") reads "F1 - name", "F2 - ...",
// the second ("Caract. 2:") "0 - name", "1 - ...".
std::vector<std::string> CharacteristicChoices(int position, int list);

// The code stored for the list entry, and the entry of a stored code (0
// when the code is not offered for the position).
int CharacteristicCode(int position, int entry);
int CharacteristicEntry(int position, int code);

}  // namespace tornelio::editor
