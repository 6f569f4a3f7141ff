#include "screens/common/pitch_points.h"

#include <algorithm>
#include <array>

#include "engine/position_codes.h"

namespace tornelio::screens {
namespace {

// Code c is element c - 1: goalkeeper, back line (full-backs and the two
// rows of centre-backs), midfield (holding row, then attacking row, the wing
// codes 10 and 17 between them), then the forwards.
constexpr std::array<PitchPoint, kPositionCodes> kPoints = {{
    {0.50, 0.91},  // 1
    {0.12, 0.72},  // 2
    {0.30, 0.80},  // 3
    {0.50, 0.82},  // 4
    {0.70, 0.80},  // 5
    {0.33, 0.76},  // 6
    {0.50, 0.77},  // 7
    {0.67, 0.76},  // 8
    {0.88, 0.72},  // 9
    {0.10, 0.50},  // 10
    {0.28, 0.58},  // 11
    {0.50, 0.60},  // 12
    {0.72, 0.58},  // 13
    {0.25, 0.40},  // 14
    {0.50, 0.43},  // 15
    {0.75, 0.40},  // 16
    {0.90, 0.50},  // 17
    {0.12, 0.20},  // 18
    {0.28, 0.20},  // 19
    {0.50, 0.18},  // 20
    {0.72, 0.20},  // 21
    {0.34, 0.12},  // 22
    {0.50, 0.09},  // 23
    {0.66, 0.12},  // 24
    {0.88, 0.20},  // 25
}};

}  // namespace

PitchPoint PitchPointOf(int code) {
  return IsValidCode(code) ? kPoints[code - 1] : PitchPoint{};
}

int CodeAt(PitchPoint point) {
  auto distance = [&point](const PitchPoint& p) {
    return (p.x - point.x) * (p.x - point.x) + (p.y - point.y) * (p.y - point.y);
  };
  const auto nearest = std::min_element(
      kPoints.begin(), kPoints.end(),
      [&distance](const PitchPoint& a, const PitchPoint& b) { return distance(a) < distance(b); });
  return static_cast<int>(nearest - kPoints.begin()) + 1;
}

}  // namespace tornelio::screens
