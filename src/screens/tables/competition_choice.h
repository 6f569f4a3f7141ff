#pragma once
// The competition buttons of the table and round screens: the national
// league, the state championships and the four continental cups, each
// offered only when the game plays it.
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::screens {

enum class ShownCompetition {
  kNational,
  kState,
  kLibertadores,
  kChampions,
  kSulAmericana,
  kEuropa
};

struct CompetitionButton {
  ShownCompetition shown;
  std::string text;  // "Nacional", "Libertadores" ...
};

// The table screen's buttons: "Nacional", "Estadual", "Libertadores",
// "Sul-Americana", "Liga Campeões", "Liga Europa".
std::vector<CompetitionButton> TableCompetitionButtons(const GameState& gs);
// The round screen's: the same, the Europa's cup named "Copa UEFA".
std::vector<CompetitionButton> RoundCompetitionButtons(const GameState& gs);

// The competition code (1, 3, 4 or 6) and the continental zone (0 when
// not continental).
int CompetitionCodeOf(ShownCompetition shown);
int ZoneOf(ShownCompetition shown);
bool IsContinental(ShownCompetition shown);

// The eight groups of a continental cup's zone.
const ContinentalGroups& ContinentalGroupsOf(const GameState& gs, ShownCompetition shown);
// The group (1..8) of a club in a continental cup, 0 when none.
int ContinentalGroupOf(const Club& c, ShownCompetition shown);

}  // namespace tornelio::screens
