/*
 * Maps each shown competition to one row of a fixed table holding its event code, continental
 * zone, the game setting it needs and its two button captions. The button lists walk that table in
 * order and keep only rows whose setting is on, so the table and round screens offer the same
 * buttons in the same order and differ only in which caption they pick. Code and zone lookups
 * search the same table by the shown value, and the group helpers build on them to pick a zone's
 * group set and a club's group field.
 */
#include "screens/tables/competition_choice.h"

#include <algorithm>
#include <array>

#include "competitions/continental.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

enum class Needs { kNothing, kStates, kFirstCup, kSecondCup };

struct CompetitionEntry {
  ShownCompetition shown;
  int code;
  int zone;
  Needs needs;
  const char* tableText;
  const char* roundText;
};

// The array order is the button order; zone 0 marks the national entries, which IsContinental
// relies on, and only the Europa entry has a different round caption.
constexpr std::array<CompetitionEntry, 6> kCompetitionEntries{{
    {ShownCompetition::kNational, kEvLeague, 0, Needs::kNothing, "Nacional", "Nacional"},
    {ShownCompetition::kState, kEvState, 0, Needs::kStates, "Estadual", "Estadual"},
    {ShownCompetition::kLibertadores, kEvCont1, competitions::kZoneSouthAmerica, Needs::kFirstCup,
     "Libertadores", "Libertadores"},
    {ShownCompetition::kSulAmericana, kEvCont2, competitions::kZoneSouthAmerica, Needs::kSecondCup,
     "Sul-Americana", "Sul-Americana"},
    {ShownCompetition::kChampions, kEvCont1, competitions::kZoneEurope, Needs::kFirstCup,
     "Liga Campeões", "Liga Campeões"},
    {ShownCompetition::kEuropa, kEvCont2, competitions::kZoneEurope, Needs::kSecondCup,
     "Liga Europa", "Copa UEFA"},
}};

bool Played(Needs needs, const GameState& gs) {
  switch (needs) {
    case Needs::kStates:
      return gs.stateChampsEnabled != 0;
    case Needs::kFirstCup:
      return gs.continental1Enabled != 0;
    case Needs::kSecondCup:
      // The second cup counts only when the first is also enabled, so its button never appears
      // without the first cup's.
      return gs.continental1Enabled != 0 && gs.continental2Enabled != 0;
    case Needs::kNothing:
      break;
  }
  return true;
}

const CompetitionEntry& EntryOf(ShownCompetition shown) {
  // Relies on every ShownCompetition value having an entry in the table, so the search always
  // finds one.
  return *std::find_if(kCompetitionEntries.begin(), kCompetitionEntries.end(),
                       [shown](const CompetitionEntry& e) { return e.shown == shown; });
}

std::vector<CompetitionButton> ButtonsOf(const GameState& gs, bool roundScreen) {
  std::vector<CompetitionButton> buttons;
  for (const CompetitionEntry& e : kCompetitionEntries)
    if (Played(e.needs, gs)) buttons.push_back({e.shown, roundScreen ? e.roundText : e.tableText});
  return buttons;
}

}  // namespace

std::vector<CompetitionButton> TableCompetitionButtons(const GameState& gs) {
  return ButtonsOf(gs, false);
}

std::vector<CompetitionButton> RoundCompetitionButtons(const GameState& gs) {
  return ButtonsOf(gs, true);
}

int CompetitionCodeOf(ShownCompetition shown) {
  return EntryOf(shown).code;
}

int ZoneOf(ShownCompetition shown) {
  return EntryOf(shown).zone;
}

bool IsContinental(ShownCompetition shown) {
  return ZoneOf(shown) != 0;
}

const ContinentalGroups& ContinentalGroupsOf(const GameState& gs, ShownCompetition shown) {
  switch (shown) {
    case ShownCompetition::kChampions:
      return gs.championsGroups;
    case ShownCompetition::kSulAmericana:
      return gs.sulAmericanaGroups;
    case ShownCompetition::kEuropa:
      return gs.europaGroups;
    default:
      // The Libertadores is the case left to the default branch.
      return gs.libertadoresGroups;
  }
}

int ContinentalGroupOf(const Club& c, ShownCompetition shown) {
  if (!IsContinental(shown)) return 0;
  // Libertadores and Champions share kEvCont1 and so read cont1Group; for example kEuropa has code
  // kEvCont2 and reads cont2Group, while national entries stop at 0 above.
  return CompetitionCodeOf(shown) == kEvCont1 ? c.cont1Group : c.cont2Group;
}

}  // namespace tornelio::screens
