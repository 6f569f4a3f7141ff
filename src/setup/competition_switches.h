#pragma once
// The seven competition switches of a new game, described once: the box of
// the game-mode screen, the command-line flag and the GameState field each
// one sets.

#include <array>
#include <string_view>

#include "world/records/game_state.h"

namespace tornelio {

// The competition boxes of the game-mode screen.
struct CompetitionBoxes {
  bool cup = false;
  bool states = false;
  bool continental1 = false;
  bool continental2 = false;
  bool worldCup = false;
  bool copaAmerica = false;
  bool euro = false;
};
inline constexpr CompetitionBoxes kEveryCompetition = {true, true, true, true, true, true, true};

enum class CompetitionBox {
  kCup,
  kStates,
  kContinental1,
  kContinental2,
  kWorldCup,
  kCopaAmerica,
  kEuro
};

struct CompetitionSwitch {
  CompetitionBox box;
  bool CompetitionBoxes::*checked;
  byte GameState::*enabled;
  std::string_view flag;      // the command-line tool's flag
  std::string_view flagHelp;  // its help text
  std::string_view label;     // the box's text; empty when it follows the main country
  bool needsContinental1;     // checking it checks the first continental box
};

// In the order of the screen's boxes.
inline constexpr std::array<CompetitionSwitch, 7> kCompetitionSwitches = {{
    {CompetitionBox::kCup, &CompetitionBoxes::cup, &GameState::cupEnabled, "--cup", "Copa nacional",
     "", false},
    {CompetitionBox::kStates, &CompetitionBoxes::states, &GameState::stateChampsEnabled, "--states",
     "Campeonatos estaduais (só com o Brasil)", "Jogar Estaduais", false},
    {CompetitionBox::kContinental1, &CompetitionBoxes::continental1,
     &GameState::continental1Enabled, "--cont1", "Libertadores / Liga dos Campeões", "", false},
    {CompetitionBox::kContinental2, &CompetitionBoxes::continental2,
     &GameState::continental2Enabled, "--cont2",
     "Sul-Americana / Liga Europa (marca também --cont1)", "", true},
    {CompetitionBox::kWorldCup, &CompetitionBoxes::worldCup, &GameState::worldCupEnabled,
     "--worldcup", "Copa do Mundo", "Jogar Copa do Mundo", true},
    {CompetitionBox::kEuro, &CompetitionBoxes::euro, &GameState::euroEnabled, "--euro", "Eurocopa",
     "Jogar Eurocopa", true},
    {CompetitionBox::kCopaAmerica, &CompetitionBoxes::copaAmerica, &GameState::copaAmericaEnabled,
     "--copa", "Copa América", "Jogar Copa América", true},
}};

const CompetitionSwitch& SwitchOf(CompetitionBox box);

// Checks or clears one box and applies the dependencies: clearing the first
// continental box clears the second; checking the second or a national-team
// box checks the first.
void SetCompetitionBox(CompetitionBoxes& boxes, CompetitionBox box, bool checked);

// The boxes after checking each ticked one in turn, as the screen would.
CompetitionBoxes CheckTicked(const CompetitionBoxes& ticked);

// Each switch's GameState field from its box.
void EnableCompetitions(GameState& gs, const CompetitionBoxes& boxes);

}  // namespace tornelio
