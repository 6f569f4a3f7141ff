// The competition switches: each command-line flag ticks its own box and
// the box enables its own GameState field, with the first continental cup
// when the competition needs it.

#include "setup/competition_switches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace tornelio {
namespace {

// Looks a switch up by its flag through a projection, giving nullptr when no switch has it.
const CompetitionSwitch* SwitchOfFlag(std::string_view flag) {
  const auto found = std::ranges::find(kCompetitionSwitches, flag, &CompetitionSwitch::flag);
  return found == kCompetitionSwitches.end() ? nullptr : &*found;
}

TEST(CompetitionSwitches, EachFlagEnablesItsOwnCompetition) {
  struct Case {
    std::string_view flag;
    // A pointer to the GameState field the flag must enable.
    byte GameState::*field;
    bool withContinental1;
  };
  const Case cases[] = {
      {"--cup", &GameState::cupEnabled, false},
      {"--states", &GameState::stateChampsEnabled, false},
      {"--cont1", &GameState::continental1Enabled, true},
      {"--cont2", &GameState::continental2Enabled, true},
      {"--worldcup", &GameState::worldCupEnabled, true},
      {"--euro", &GameState::euroEnabled, true},
      {"--copa", &GameState::copaAmericaEnabled, true},
  };
  // A new switch without a case here fails this check.
  ASSERT_EQ(std::size(cases), kCompetitionSwitches.size());
  for (const Case& c : cases) {
    const CompetitionSwitch* s = SwitchOfFlag(c.flag);
    ASSERT_NE(s, nullptr) << c.flag;
    // SwitchOf must lead from the switch's box back to the same entry.
    EXPECT_EQ(&SwitchOf(s->box), s) << c.flag;
    CompetitionBoxes ticked;
    // Only this switch's box is ticked through its pointer to member.
    ticked.*s->checked = true;
    GameState gs{};
    EnableCompetitions(gs, CheckTicked(ticked));
    int enabled = 0;
    for (const CompetitionSwitch& other : kCompetitionSwitches)
      enabled += gs.*other.enabled;
    EXPECT_EQ(gs.*c.field, 1) << c.flag;
    EXPECT_EQ(gs.continental1Enabled, c.withContinental1 ? 1 : 0) << c.flag;
    // When the flag is the first continental cup itself it counts once, not twice.
    const bool alsoContinental1 = c.withContinental1 && c.field != &GameState::continental1Enabled;
    EXPECT_EQ(enabled, alsoContinental1 ? 2 : 1) << c.flag << " enables nothing else";
  }
}

TEST(CompetitionSwitches, EachBoxIsCheckedByOneSwitchOnly) {
  std::set<CompetitionBox> boxes;
  for (const CompetitionSwitch& s : kCompetitionSwitches) {
    CompetitionBoxes one;
    // Ticking one switch's box must tick exactly one box among all switches.
    one.*s.checked = true;
    int checked = 0;
    for (const CompetitionSwitch& other : kCompetitionSwitches)
      checked += one.*other.checked;
    EXPECT_EQ(checked, 1) << s.flag;
    boxes.insert(s.box);
  }
  // As many distinct boxes as switches, so no two switches share a box.
  EXPECT_EQ(boxes.size(), kCompetitionSwitches.size());
}

}  // namespace
}  // namespace tornelio
