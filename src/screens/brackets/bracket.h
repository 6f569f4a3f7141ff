#pragma once
// A two-legged knockout as the bracket screens draw it: numbered boxes, one
// per tie, round after round, and the champion once the final is played.
#include <string>
#include <vector>

#include "screens/common/rgb.h"
#include "world/world.h"

namespace tornelio::screens {

// Where a knockout's ties sit: its first round and, per round, the number
// of its first box (1-based); a round holds half the boxes of the one
// before.
struct BracketShape {
  int firstRound;
  std::vector<int> firstBoxes;
  int Rounds() const { return static_cast<int>(firstBoxes.size()); }
  int BoxCount() const { return (1 << Rounds()) - 1; }
  int TiesIn(int round) const { return 1 << (Rounds() - 1 - (round - firstRound)); }
  // The box of tie `tie` (1-based) of `round`.
  int BoxOf(int round, int tie) const { return firstBoxes[round - firstRound] + tie - 1; }
};

// The national cup: rounds 1..5 in boxes 1..16, 17..24, 25..28, 29..30, 31.
const BracketShape& CupShape();
// The continental knockout: rounds 4..7 in boxes 1..8, 9..12, 13..14, 15.
const BracketShape& ContinentalShape();

struct BracketClub {
  int club = -1;  // -1: not known yet
  std::string name;
};

struct BracketBox {
  BracketClub first;   // at home in leg 1
  BracketClub second;  // empty in the single-club boxes of a 16-club cup
  std::string score;   // "2x1-0x3;P:4x3" from the first club's view
};

struct BracketChampion {
  int club = -1;  // -1 while the final is not over
  std::string name;
  Rgb background = kWhite;  // the club's colours
  Rgb text = kBlack;
};

struct Bracket {
  std::vector<BracketBox> boxes;  // box n at index n - 1
  BracketChampion champion;
};

// The knockout of `competition` with fixture key `key` (the country entry
// of a national cup, the zone of a continental cup). A knockout without its
// first round (a 16-club cup) shows the clubs of its second round singly in
// the first round's boxes, two boxes per tie.
Bracket BuildBracket(const World& w, int competition, int key, const BracketShape& shape);

}  // namespace tornelio::screens
