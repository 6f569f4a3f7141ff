/*
 * Lists the club levels for the editor's selector and builds the transfer caption that follows a
 * player's name.
 */
#include "screens/editor/editor_choices.h"

#include <string>

#include "editor/editor_database.h"

namespace tornelio::screens {

std::vector<int> ClubLevelChoices(bool editing) {
  std::vector<int> levels;
  for (int level = 0; level <= editor::kMaxClubLevel; ++level)
    levels.push_back(level);
  // A new club gets only 0..kMaxClubLevel. While editing, the list goes on with 30, 40 and so on
  // up to 250, and ends at 255.
  if (!editing) return levels;
  for (int level = 30; level <= 250; level += 10)
    levels.push_back(level);
  levels.push_back(255);
  return levels;
}

std::string TransferTitle(std::string_view playerName) {
  return std::string(playerName) + " para o clube:";
}

}  // namespace tornelio::screens
