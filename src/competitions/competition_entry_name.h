#pragma once
// The name of one entry of Competitions, as the history lists head it.

#include <string>
#include <string_view>

#include "world/world.h"

namespace tornelio {

// "Camp. Brasileiro - 2ª divisão", "Copa do Brasil", "Camp. São Paulo",
// "Libertadores", "Liga dos Campeões", "Mundial Interclubes", ... for the
// Competitions index; "" for an index outside the table.
std::string CompetitionEntryName(const World& w, int competition);

// The name of a competition that has one whatever the club or country:
// "Amistoso", "Mundial Interclubes", "Copa do Mundo", "Copa América",
// "Eurocopa"; "" for the others.
std::string_view FixedCompetitionName(int code);

// "Camp. Brasileiro - 2ª divisão", "Copa do Brasil"; other kinds give "".
std::string CompetitionDisplayName(const Competition& competition);

}  // namespace tornelio
