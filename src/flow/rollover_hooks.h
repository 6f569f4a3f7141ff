#pragma once
// The coach marks the season's turn renews.
#include "world/world.h"

namespace tornelio {

// Every coach may be invited again in the new season.
void AllowCoachInvitations(World& w);

// Clears the per-coach hiring mark that keeps a coach from being taken by
// another club, for the new season.
void ClearCoachHiringMarks(World& w);

}  // namespace tornelio
