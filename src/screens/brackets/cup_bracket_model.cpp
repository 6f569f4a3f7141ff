/*
 * Lists every country league for the national cup bracket screen and builds the chosen country's
 * bracket, keyed by the league's index among the country leagues.
 */
#include "screens/brackets/cup_bracket_model.h"

#include "competitions/national_cup.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::screens {

CupBracketModel::CupBracketModel(const World& w) : w_(w) {
  const int human = w.gs.humanClub >= 0 ? w.gs.humanClub : w.gs.humanClubs[0];
  const bool hasHuman = human >= 0 && human < static_cast<int>(w.clubs.size());
  for (int i = 0; i < static_cast<int>(w.countryLeagues.size()); ++i) {
    const int code = w.countryLeagues[i].countryCode;
    // If several leagues share the human club's country, the last one is selected. Without a valid
    // human club, the first country stays selected.
    if (hasHuman && w.clubs[human].pais == code) country_ = i;
    countries_.push_back({i, code, std::string(CountryName(code))});
  }
}

void CupBracketModel::SelectCountry(int item) {
  if (item >= 0 && item < static_cast<int>(countries_.size())) country_ = item;
}

std::string CupBracketModel::Title() const {
  // With no country leagues there is nothing to select, so the title and the bracket are empty.
  if (countries_.empty()) return {};
  return competitions::CupBracketTitle(countries_[country_].country);
}

Bracket CupBracketModel::Boxes() const {
  if (countries_.empty()) return {};
  return BuildBracket(w_, kEvCup, countries_[country_].league, CupShape());
}

}  // namespace tornelio::screens
