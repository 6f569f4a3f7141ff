/*
 * Tests CompetitionEntryName, which names a competitions entry from its event code, a second field
 * selecting the country or state and a third giving the division or, for continental entries, the
 * continent class. An index outside the table gives an empty name.
 */
#include "competitions/competition_entry_name.h"

#include <gtest/gtest.h>

#include "world/event_codes.h"

namespace tornelio {
namespace {

// Continental entries are keyed by continent class: 1 South America, 0
// Europe.
TEST(CompetitionEntryName, NamesEveryKindOfEntry) {
  const struct {
    Competition entry;
    std::string name;
  } cases[] = {
      {{kEvFriendly, -1, -1}, "Amistoso"},
      {{kEvLeague, 29, 1}, "Camp. Brasileiro"},
      {{kEvLeague, 29, 2}, "Camp. Brasileiro - 2ª divisão"},
      {{kEvCup, 29, -1}, "Copa do Brasil"},
      {{kEvState, 25, 1}, "Camp. São Paulo"},
      {{kEvState, 25, 2}, "Camp. São Paulo - 2ª divisão"},
      {{kEvCont1, -1, 1}, "Libertadores"},
      {{kEvCont1, -1, 0}, "Liga dos Campeões"},
      {{kEvCont2, -1, 1}, "Copa Sul-Americana"},
      {{kEvCont2, -1, 0}, "Liga Europa da UEFA"},
      {{kEvSuperCup, -1, 1}, "Recopa Sul-Americana"},
      {{kEvSuperCup, -1, 0}, "Recopa Europeia"},
      {{kEvClubWorld, -1, -1}, "Mundial Interclubes"},
      {{kEvWorldCup, -1, -1}, "Copa do Mundo"},
      {{kEvCopaAmerica, -1, -1}, "Copa América"},
      {{kEvEuro, -1, -1}, "Eurocopa"},
  };
  World w(0);
  for (const auto& c : cases)
    w.competitions.push_back(c.entry);
  // Entry i of the table is cases[i].entry, so index i must give cases[i].name.
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    EXPECT_EQ(CompetitionEntryName(w, i), cases[i].name) << i;
}

TEST(CompetitionEntryName, IndexOutsideTheTableHasNoName) {
  World w(0);
  w.competitions.push_back({kEvLeague, 29, 1});
  // Both -1 and the table size, 1, fall outside the table.
  EXPECT_EQ(CompetitionEntryName(w, -1), "");
  EXPECT_EQ(CompetitionEntryName(w, 1), "");
}

}  // namespace
}  // namespace tornelio
