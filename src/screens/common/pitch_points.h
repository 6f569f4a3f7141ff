#pragma once
// Where each of the 25 position codes stands on the pitch drawing, as
// fractions of its width (0 at the left touchline) and height (0 at the
// opponents' goal line, 1 at the own one). Left-sided codes (column 1) stand
// on the left.

namespace tornelio::screens {

struct PitchPoint {
  double x = 0.5;
  double y = 0.5;
};

// The point of code 1..25; the centre for any other value.
PitchPoint PitchPointOf(int code);

// The code whose area holds a point of the drawing (fractions as above):
// each code's area is the cell of the points nearer to its own point than
// to any other code's, so every point of the pitch belongs to one code (on
// a boundary, the lower code).
int CodeAt(PitchPoint point);

}  // namespace tornelio::screens
