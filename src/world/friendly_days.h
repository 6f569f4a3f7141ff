#pragma once
// Whether a calendar date has a friendly still to be played.

#include "world/world.h"

namespace tornelio {

// True when an unplayed, uncancelled friendly is booked on the date; with
// `humanOnly`, only one with a human club on either side counts.
bool UnplayedFriendlyOn(const World& w, Date date, bool humanOnly);

}  // namespace tornelio
