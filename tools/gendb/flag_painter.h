#pragma once
// Small flags for the screens' image lists: one per country code and one
// per Brazilian state, in simple stripe and cross designs.

#include <QImage>

#include "country_traits.h"

namespace tornelio::gendb {

inline constexpr int kFlagWidth = 24;
inline constexpr int kFlagHeight = 16;
inline constexpr int kFlagLayouts = 5;

// `layout` 0..4: horizontal tricolour, vertical tricolour, two bands, a
// cross, a disc.
QImage DrawFlag(const CountryColours& colours, int layout);

// The colours of a state's flag, picked by its index.
CountryColours StateColours(int state);

}  // namespace tornelio::gendb
