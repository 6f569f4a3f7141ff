#pragma once
// The "Ver:" choice of the history screens: the competition entries a game
// has, with the country list of the national competitions (shown only when
// more than one country is played) and the state list of the state
// championships. The chosen entry stands for one or more Competitions
// indices.
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::screens {

// Which list narrows an entry down.
enum class ChoiceScope { kNone, kCountry, kState };

struct CompetitionChoice {
  const char* text;  // "Nacional - 1ª divisão"
  int code;          // competition code; -1 for an entry of no competition
  // Division of a league entry (0: every division), continental zone
  // (kEurope, kSouthAmerica) of a continental one; -1 otherwise.
  int level;
  ChoiceScope scope;
};

struct PickerItem {
  int value = 0;  // country code or Competitions index of a state level
  std::string name;
};

class CompetitionPicker {
 public:
  // Keeps the entries of `choices` that the game plays (and those of no
  // competition); opens on the first of them, the human club's country and
  // its state.
  CompetitionPicker(const World& w, const std::vector<CompetitionChoice>& choices);

  const std::vector<CompetitionChoice>& Entries() const { return entries_; }
  int SelectedEntry() const { return entry_; }
  void SelectEntry(int item);
  const CompetitionChoice& Entry() const { return entries_[entry_]; }

  const std::vector<PickerItem>& Countries() const { return countries_; }
  int SelectedCountry() const { return country_; }
  void SelectCountry(int item);
  bool CountriesShown() const;

  // The played state championships, one item per level ("São Paulo",
  // "São Paulo - 2ª divisão").
  const std::vector<PickerItem>& States() const { return states_; }
  int SelectedState() const { return state_; }
  void SelectState(int item);
  bool StatesShown() const;

  // The Competitions indices of the chosen entry, country and state, in
  // table order; empty when the game has none.
  std::vector<int> Chosen() const;

 private:
  bool Matches(const CompetitionChoice& choice, int competition, bool narrowed) const;

  const World& w_;
  std::vector<CompetitionChoice> entries_;
  std::vector<PickerItem> countries_;
  std::vector<PickerItem> states_;
  int entry_ = 0;
  int country_ = 0;
  int state_ = 0;
};

}  // namespace tornelio::screens
