/*
 * Turns an entry of w.competitions into the heading used by history lists. CompetitionEntryName
 * picks by kind: league and cup go to CompetitionDisplayName, state championships get their state
 * and division, and continental kinds get their zone's name. Any other kind falls back to
 * kFixedNames, which FixedCompetitionName also serves to other callers.
 */
#include "career/competition_entry_name.h"

#include <array>
#include <string_view>

#include "data/world_setup.h"
#include "season/continental.h"
#include "season/event_codes.h"
#include "world/brazil_states.h"

namespace tornelio {
namespace {

// Continental entries keep the continent class of their clubs' countries in
// `level`: 1 South America (and México), anything else Europe.
constexpr int kSouthAmericanClass = 1;

struct FixedName {
  int code;
  std::string_view name;
};
constexpr std::array<FixedName, 5> kFixedNames = {{
    {kEvFriendly, "Amistoso"},
    {kEvClubWorld, "Mundial Interclubes"},
    {kEvWorldCup, "Copa do Mundo"},
    {kEvCopaAmerica, "Copa América"},
    {kEvEuro, "Eurocopa"},
}};

std::string StateChampionshipName(const Competition& c) {
  std::string name = "Camp. " + std::string(StateName(c.key));
  // Level 2 gives "Camp. <state> - 2ª divisão"; level 1 gets no suffix.
  if (c.level > 1) name += " - " + std::to_string(c.level) + "ª divisão";
  return name;
}

std::string ContinentalName(const Competition& c) {
  // Here level is the continent class, not a division: only 1 selects the South American names.
  const bool south = c.level == kSouthAmericanClass;
  if (c.kind == kEvSuperCup) return south ? "Recopa Sul-Americana" : "Recopa Europeia";
  return competitions::ContinentalCupName(
      c.kind, south ? competitions::kZoneSouthAmerica : competitions::kZoneEurope);
}

}  // namespace

std::string CompetitionEntryName(const World& w, int competition) {
  // An index outside the table yields an empty string.
  if (competition < 0 || competition >= static_cast<int>(w.competitions.size())) return {};
  const Competition& c = w.competitions[competition];
  switch (c.kind) {
    case kEvLeague:
    case kEvCup:
      return CompetitionDisplayName(c);
    case kEvState:
      return StateChampionshipName(c);
    case kEvCont1:
    case kEvCont2:
    case kEvSuperCup:
      return ContinentalName(c);
    default:
      break;
  }
  return std::string(FixedCompetitionName(c.kind));
}

std::string_view FixedCompetitionName(int code) {
  // Linear search; an unknown code gives an empty view, which callers test for.
  for (const FixedName& f : kFixedNames)
    if (f.code == code) return f.name;
  return {};
}

}  // namespace tornelio
