#pragma once
// The continental knockout's bracket screen ("Libertadores - 2ª Fase" ...)
// without its widgets: the cups of both zones and the chosen one's 15 boxes.
#include <string>
#include <vector>

#include "screens/brackets/bracket.h"

namespace tornelio::screens {

struct ContinentalCupItem {
  int competition;  // 4 or 6
  int zone;         // the knockout fixtures' key: 1 South America, 2 Europe
  std::string name;
};

class ContinentalBracketModel {
 public:
  // Opens on the cup the human club plays, else its zone's first cup.
  explicit ContinentalBracketModel(const World& w);

  // The fixtures menu lists the screen when the continental cups are
  // played, usable once their knockout rounds have begun.
  static bool MenuEntryShown(const World& w) { return w.gs.continental1Enabled != 0; }
  static bool MenuEntryEnabled(const World& w);

  // "Libertadores", "Liga dos Campeões", then with the second cup
  // "Sul-Americana", "Liga Europa".
  const std::vector<ContinentalCupItem>& Cups() const { return cups_; }
  int SelectedCup() const { return cup_; }
  void SelectCup(int item);

  std::string Title() const;  // "Libertadores - 2ª Fase"
  Bracket Boxes() const;


 private:
  const World& w_;
  std::vector<ContinentalCupItem> cups_;
  int cup_ = 0;
};

}  // namespace tornelio::screens
