/*
 * Maps a player's characteristic codes to entries in the editor's choice lists. Goalkeepers choose
 * among codes 0..3 and outfield players among the codes after them; each list entry is an offset
 * from the position's first code.
 */
#include "editor/player_choices.h"

#include "world/player_tables.h"

namespace tornelio::editor {
namespace {

constexpr int kGoalkeeperCharacteristics = 4;  // codes 0..3; outfield codes follow

int FirstCode(int position) {
  return position == kGoleiro ? 0 : kGoalkeeperCharacteristics;
}

int ChoiceCount(int position) {
  return position == kGoleiro ? kGoalkeeperCharacteristics
                              : kCharacteristicCount - kGoalkeeperCharacteristics;
}

}  // namespace

std::vector<std::string> CharacteristicChoices(int position, int list) {
  std::vector<std::string> choices;
  for (int entry = 0; entry < ChoiceCount(position); ++entry) {
    // List 0 labels entries from F1, while any other list numbers them from 0. Example: an
    // outfield entry 0 shows "F1 - " or "0 - " with the name of code 4.
    const std::string number = list == 0 ? "F" + std::to_string(entry + 1) : std::to_string(entry);
    choices.push_back(number + " - " +
                      std::string(kCharacteristicNames[FirstCode(position) + entry]));
  }
  return choices;
}

int CharacteristicCode(int position, int entry) {
  return FirstCode(position) + entry;
}

int CharacteristicEntry(int position, int code) {
  const int entry = code - FirstCode(position);
  // A code outside the position's range falls back to entry 0. Example: a goalkeeper with code 5
  // gives entry 0.
  return entry >= 0 && entry < ChoiceCount(position) ? entry : 0;
}

}  // namespace tornelio::editor
