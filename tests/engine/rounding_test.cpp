/*
 * Checks RoundDiv, which divides and rounds to the nearest integer, sending exact halves to the
 * even neighbour on both sides of zero: 25 / 10 gives 2, 26 / 10 gives 3 and -25 / 10 gives -2.
 */
#include "engine/rounding.h"

#include <gtest/gtest.h>

namespace tornelio {
namespace {

TEST(RoundDiv, NearestWithHalvesToEvenOnBothSidesOfZero) {
  const struct {
    long long num;
    long long den;
    int rounded;
  } cases[] = {
      {0, 5, 0},     {1, 3, 0},       {2, 3, 1},       {5, 2, 2},       {7, 2, 4},
      {15, 10, 2},   {25, 10, 2},     {26, 10, 3},     {-1, 3, 0},      {-2, 3, -1},
      {-5, 2, -2},   {-7, 2, -4},     {-15, 10, -2},   {-25, 10, -2},   {-26, 10, -3},
      {100, 1, 100}, {-100, 1, -100}, {6237, 100, 62}, {6250, 100, 62}, {6350, 100, 64},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundDiv(c.num, c.den), c.rounded) << c.num << " / " << c.den;
}

}  // namespace
}  // namespace tornelio
