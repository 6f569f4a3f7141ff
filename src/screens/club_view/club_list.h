#pragma once
// The club view's "Selecione o time:" list: the clubs grouped by country
// (or "Personalizado") and division.
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::screens {

struct ClubListEntry {
  int club = -1;
  std::string name;
};

struct ClubListGroup {
  std::string country;               // "Brasil", "Personalizado"
  std::string division;              // "1ª divisão", "Divisão regional", "Outros times"
  std::vector<ClubListEntry> clubs;  // by name
};

inline constexpr const char* kRegionalGroup = "Divisão regional";
inline constexpr const char* kOtherClubsGroup = "Outros times";

// Each played country's divisions in order, then its clubs without a
// division; then the clubs of the countries without a league, one group per
// country. Empty groups are left out.
std::vector<ClubListGroup> ClubListGroups(const World& w);

}  // namespace tornelio::screens
