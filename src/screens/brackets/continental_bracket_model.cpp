/*
 * Holds the continental cups offered by the bracket screen and which one is chosen, and builds the
 * chosen cup's bracket on demand from the world it references. The constructor drops the
 * second-cup entries unless that cup is enabled, then preselects the human club's cup. Selecting
 * only changes the index that Title and Boxes read.
 */
#include "screens/brackets/continental_bracket_model.h"

#include "competitions/continental.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

using competitions::kZoneEurope;
using competitions::kZoneSouthAmerica;

const ContinentalCupItem kContinentalCups[] = {
    {kEvCont1, kZoneSouthAmerica, "Libertadores"},
    {kEvCont1, kZoneEurope, "Liga dos Campeões"},
    {kEvCont2, kZoneSouthAmerica, "Sul-Americana"},
    {kEvCont2, kZoneEurope, "Liga Europa"},
};

}  // namespace

ContinentalBracketModel::ContinentalBracketModel(const World& w) : w_(w) {
  for (const ContinentalCupItem& cup : kContinentalCups)
    if (cup.competition == kEvCont1 || w.gs.continental2Enabled) cups_.push_back(cup);
  // With no single human club, the first of the human clubs is used. An invalid index leaves the
  // first listed cup selected.
  const int human = w.gs.humanClub >= 0 ? w.gs.humanClub : w.gs.humanClubs[0];
  if (human < 0 || human >= static_cast<int>(w.clubs.size())) return;
  const Club& club = w.clubs[human];
  // Any zone other than Europe counts as South America here.
  const int zone = competitions::ZoneOf(club.pais) == kZoneEurope ? kZoneEurope : kZoneSouthAmerica;
  // The second cup is chosen only when it is enabled, so the competition looked up is always one
  // of the listed cups.
  const int competition = club.inCont2 && w.gs.continental2Enabled ? kEvCont2 : kEvCont1;
  for (int i = 0; i < static_cast<int>(cups_.size()); ++i)
    if (cups_[i].competition == competition && cups_[i].zone == zone) cup_ = i;
}

bool ContinentalBracketModel::MenuEntryEnabled(const World& w) {
  // Enabled from the first knockout round, judged by the first cup's round counter alone.
  return w.gs.cont1Round >= kFirstKnockoutRound;
}

void ContinentalBracketModel::SelectCup(int item) {
  if (item >= 0 && item < static_cast<int>(cups_.size())) cup_ = item;
}

std::string ContinentalBracketModel::Title() const {
  // cups_ is indexed without a check. The list always holds the two first-cup entries, and cup_
  // changes only to in-range values, so it stays valid.
  return competitions::KnockoutTitle(cups_[cup_].competition, cups_[cup_].zone);
}

Bracket ContinentalBracketModel::Boxes() const {
  return BuildBracket(w_, cups_[cup_].competition, cups_[cup_].zone, ContinentalShape());
}

}  // namespace tornelio::screens
