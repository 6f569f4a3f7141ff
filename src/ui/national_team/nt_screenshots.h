#pragma once

namespace tornelio::ui {

// The national-team invitation, the call-up search, the team's screen and
// the tournament table of the first season's tournament.
void AddNtScreenshots();

}  // namespace tornelio::ui
