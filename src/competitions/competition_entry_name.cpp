/*
 * Builds the text that heads one Competitions entry in the history lists. CompetitionEntryName
 * checks the index, then picks a name by the entry's kind: leagues and national cups go to
 * CompetitionDisplayName, state championships to StateChampionshipName, and the three continental
 * kinds to ContinentalName. Every other kind goes to the fixed-name table. An index outside the
 * table, or a kind with no name anywhere, gives an empty string.
 */
#include "competitions/competition_entry_name.h"

#include <array>
#include <string_view>

#include "competitions/continental.h"
#include "world/brazil_states.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

// Continental entries keep the continent class of their clubs' countries in
// `level`: kSouthAmerica, anything else Europe.

struct FixedName {
  int code;
  std::string_view name;
};
// FixedCompetitionName searches these five codes in turn; any other code gives an empty view.
constexpr std::array<FixedName, 5> kFixedNames = {{
    {kEvFriendly, "Amistoso"},
    {kEvClubWorld, "Mundial Interclubes"},
    {kEvWorldCup, "Copa do Mundo"},
    {kEvCopaAmerica, "Copa América"},
    {kEvEuro, "Eurocopa"},
}};

std::string StateChampionshipName(const Competition& c) {
  std::string name = "Camp. " + std::string(StateName(c.key));
  // Division 1 of a state gets no suffix; level 3 gives "Camp. <state> - 3ª divisão", with the
  // number written out by std::to_string.
  if (c.level > 1) name += " - " + std::to_string(c.level) + "ª divisão";
  return name;
}

std::string ContinentalName(const Competition& c) {
  const bool south = c.level == kSouthAmerica;
  // Only the super cup is named here. The two continental cups take the zone's name from
  // ContinentalCupName, which tells kEvCont1 apart from every other kind.
  if (c.kind == kEvSuperCup) return south ? "Recopa Sul-Americana" : "Recopa Europeia";
  return competitions::ContinentalCupName(
      c.kind, south ? competitions::kZoneSouthAmerica : competitions::kZoneEurope);
}

// Indexed by level - 1: level 1 adds nothing, level 2 adds " - 2ª divisão" and level 5 adds " -
// Regional".
constexpr std::array<std::string_view, 5> kDivisionSuffixes = {"", " - 2ª divisão", " - 3ª divisão",
                                                               " - 4ª divisão", " - Regional"};

}  // namespace

std::string CompetitionEntryName(const World& w, int competition) {
  // An index that is negative or past the end returns "" instead of reading outside the vector.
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
  // A kind not caught by the switch falls back to the fixed names, so an unknown kind gives "".
  return std::string(FixedCompetitionName(c.kind));
}

std::string_view FixedCompetitionName(int code) {
  for (const FixedName& f : kFixedNames)
    if (f.code == code) return f.name;
  return {};
}

std::string CompetitionDisplayName(const Competition& competition) {
  switch (competition.kind) {
    case kEvLeague: {
      std::string name = "Camp. " + std::string(LeagueAdjective(competition.key));
      // Levels outside 1..5 are rejected before indexing, so such a league keeps the bare "Camp.
      // <adjective>" name.
      if (competition.level >= 1 && competition.level <= static_cast<int>(kDivisionSuffixes.size()))
        name += kDivisionSuffixes[competition.level - 1];
      return name;
    }
    case kEvCup:
      return "Copa " + std::string(CountryOfPhrase(competition.key));
    default:
      return {};
  }
}

}  // namespace tornelio
