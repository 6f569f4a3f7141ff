#include "world/season_tables.h"

namespace tornelio {

void ReserveSeasonTables(World& w) {
  constexpr std::size_t kStartersPerMatch = 2 * kLineupSlots;
  constexpr std::size_t kEventsPerMatch = 12;  // about 8 in a season of the largest world
  const std::size_t matches = w.fixtures.size() + w.fixtures.size() / 4;
  w.relatorios.reserve(matches);
  w.notasTitulares.reserve(matches * kStartersPerMatch);
  w.eventosRelatorio.reserve(matches * kEventsPerMatch);
}

}  // namespace tornelio
