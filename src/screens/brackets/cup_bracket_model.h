#pragma once
// The national cup's bracket screen ("Tabela da Copa ...") without its
// widgets: the played countries and the chosen country's 31 boxes.
#include <string>
#include <vector>

#include "screens/brackets/bracket.h"

namespace tornelio::screens {

struct CupCountry {
  int league = 0;  // the CountryLeagues entry, the cup fixtures' key
  int country = 0;
  std::string name;
};

class CupBracketModel {
 public:
  // Opens on the human club's country, else the first.
  explicit CupBracketModel(const World& w);

  // The fixtures menu lists the screen only when the national cup is played.
  static bool MenuEntryShown(const World& w) { return w.gs.cupEnabled != 0; }

  const std::vector<CupCountry>& Countries() const { return countries_; }
  bool CountrySelectorShown() const { return countries_.size() > 1; }
  int SelectedCountry() const { return country_; }
  void SelectCountry(int item);

  std::string Title() const;  // "Tabela da Copa Brasil"
  Bracket Boxes() const;


 private:
  const World& w_;
  std::vector<CupCountry> countries_;
  int country_ = 0;
};

}  // namespace tornelio::screens
