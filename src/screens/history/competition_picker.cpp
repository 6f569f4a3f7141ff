/*
 * Filters a fixed set of competition entries down to those the world plays. It builds the country
 * list from the country leagues and the state list from the state competitions, and opens on the
 * human club's country and state when that club exists. Matches tests a competition against an
 * entry, optionally narrowed by the chosen country or state. Chosen applies that narrowed test
 * over the competition table. Competition index 0 is never considered.
 */
#include "screens/history/competition_picker.h"

#include "world/brazil_states.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

bool ValidItem(int item, std::size_t size) {
  return item >= 0 && item < static_cast<int>(size);
}

std::string StateLevelName(const Competition& c) {
  std::string name(StateName(c.key));
  if (c.level > 1) name += " - " + std::to_string(c.level) + "ª divisão";
  return name;
}

}  // namespace

CompetitionPicker::CompetitionPicker(const World& w, const std::vector<CompetitionChoice>& choices)
    : w_(w) {
  for (const CountryLeague& league : w.countryLeagues)
    countries_.push_back({league.countryCode, std::string(CountryName(league.countryCode))});
  for (int i = 1; i < static_cast<int>(w.competitions.size()); ++i)
    if (w.competitions[i].kind == kEvState)
      states_.push_back({i, StateLevelName(w.competitions[i])});

  for (const CompetitionChoice& choice : choices) {
    // Entries with a negative code belong to no competition and are kept without a search.
    bool played = choice.code < 0;
    for (int i = 1; i < static_cast<int>(w.competitions.size()) && !played; ++i)
      played = Matches(choice, i, false);
    if (played) entries_.push_back(choice);
  }

  const int human = w.gs.humanClubs[0];
  // A human club index outside the club table leaves the country and state at item 0.
  if (human < 0 || human >= static_cast<int>(w.clubs.size())) return;
  const Club& club = w.clubs[human];
  for (int i = 0; i < static_cast<int>(countries_.size()); ++i)
    if (countries_[i].value == club.pais) {
      country_ = i;
      break;
    }
  // The first state item whose competition key equals the club's estado is chosen. That is the
  // first such level in table order.
  for (int i = 0; i < static_cast<int>(states_.size()); ++i)
    if (w.competitions[states_[i].value].key == club.estado) {
      state_ = i;
      break;
    }
}

void CompetitionPicker::SelectEntry(int item) {
  if (ValidItem(item, entries_.size())) entry_ = item;
}

void CompetitionPicker::SelectCountry(int item) {
  if (ValidItem(item, countries_.size())) country_ = item;
}

void CompetitionPicker::SelectState(int item) {
  if (ValidItem(item, states_.size())) state_ = item;
}

bool CompetitionPicker::CountriesShown() const {
  // The country list is shown only when more than one country is played.
  return !entries_.empty() && Entry().scope == ChoiceScope::kCountry && countries_.size() > 1;
}

bool CompetitionPicker::StatesShown() const {
  return !entries_.empty() && Entry().scope == ChoiceScope::kState && !states_.empty();
}

std::vector<int> CompetitionPicker::Chosen() const {
  std::vector<int> chosen;
  if (entries_.empty()) return chosen;
  for (int i = 1; i < static_cast<int>(w_.competitions.size()); ++i)
    if (Matches(Entry(), i, true)) chosen.push_back(i);
  return chosen;
}

// `narrowed`: the chosen country or state must match too.
bool CompetitionPicker::Matches(const CompetitionChoice& choice, int competition,
                                bool narrowed) const {
  const Competition& c = w_.competitions[competition];
  if (c.kind != choice.code) return false;
  switch (choice.scope) {
    case ChoiceScope::kCountry:
      // Only league entries filter by division, and level 0 accepts every division. For an entry
      // with level 2, a narrowed match needs a level-2 league whose key is the chosen country
      // code.
      if (choice.code == kEvLeague && choice.level > 0 && c.level != choice.level) return false;
      return !narrowed || (!countries_.empty() && c.key == countries_[country_].value);
    case ChoiceScope::kState:
      // A state item names one competition index, so a narrowed state entry yields exactly one
      // level.
      return !narrowed || (!states_.empty() && competition == states_[state_].value);
    case ChoiceScope::kNone:
      // A level of -1 accepts any competition of the code. Otherwise the level must be equal, as
      // with a continental zone.
      return choice.level < 0 || c.level == choice.level;
  }
  return false;
}

}  // namespace tornelio::screens
