#pragma once
// The main screen's header: the club's texts in its colours, the gradient
// behind them, the next match and the referee of the coach's match.

#include <string>

#include "club/header.h"
#include "screens/common/rgb.h"
#include "world/world.h"

namespace tornelio::screens {

struct HeaderColours {
  Rgb background;             // corfundo
  Rgb text;                   // cortexto
  Rgb gradientEnd;            // the shade the background runs to
  bool energyInText = false;  // a very light background draws the energy bars in `text`
};

// Light backgrounds (components averaging above 127) darken by 35, 35, 65;
// others lighten by 35, 35, 55, each clamped to 0..255.
Rgb GradientEnd(const Rgb& background);
HeaderColours HeaderColoursOf(const Club& club);

struct MainHeader {
  std::string clubName;
  HeaderTexts texts;  // marks old news read first
  HeaderColours colours;
};
MainHeader MainHeaderOf(const World& w, int club);

struct NextMatch {
  int opponent = -1;
  std::string text;         // three lines, "\n" between them
  std::string refereeHint;  // "Árbitro: " + name; empty without referee
  int referee = 0;          // 1..42, 0 none
};
NextMatch NextMatchOf(const World& w, int club);

// The referee drawn for the club's fixture of today: the day's referees go
// to the group's matches in fixture order; Brazilian clubs take the first
// pool, all others the second. 0 when the club has no fixture today.
int RefereeOfMatch(const World& w, int club);

}  // namespace tornelio::screens
