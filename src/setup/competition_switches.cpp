/*
 * Applies the competition boxes through the shared switch table, whose member pointers link each
 * box to its GameState field. Changing a box enforces the first-continental dependency both ways,
 * CheckTicked rebuilds a consistent set from ticked boxes, and EnableCompetitions copies the boxes
 * into the game state.
 */
#include "setup/competition_switches.h"

#include <algorithm>

namespace tornelio {

const CompetitionSwitch& SwitchOf(CompetitionBox box) {
  // Relies on every CompetitionBox having a switch in the table.
  return *std::ranges::find(kCompetitionSwitches, box, &CompetitionSwitch::box);
}

void SetCompetitionBox(CompetitionBoxes& boxes, CompetitionBox box, bool checked) {
  const CompetitionSwitch& changed = SwitchOf(box);
  boxes.*changed.checked = checked;
  // Clearing the first cup clears the second.
  if (box == CompetitionBox::kContinental1 && !checked) boxes.continental2 = false;
  // Checking a dependent box also checks the first cup.
  if (checked && changed.needsContinental1) boxes.continental1 = true;
}

CompetitionBoxes CheckTicked(const CompetitionBoxes& ticked) {
  CompetitionBoxes boxes;
  for (const CompetitionSwitch& s : kCompetitionSwitches)
    if (ticked.*s.checked) SetCompetitionBox(boxes, s.box, true);
  return boxes;
}

void EnableCompetitions(GameState& gs, const CompetitionBoxes& boxes) {
  for (const CompetitionSwitch& s : kCompetitionSwitches)
    gs.*s.enabled = boxes.*s.checked ? 1 : 0;
}

}  // namespace tornelio
