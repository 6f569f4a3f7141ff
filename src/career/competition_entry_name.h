#pragma once
// The name of one entry of Competitions, as the history lists head it.

#include <string>

#include "world/world.h"

namespace tornelio {

// "Camp. Brasileiro - 2ª divisão", "Copa do Brasil", "Camp. São Paulo",
// "Libertadores", "Liga dos Campeões", "Mundial Interclubes", ... for the
// Competitions index; "" for an index outside the table.
std::string CompetitionEntryName(const World& w, int competition);

}  // namespace tornelio
