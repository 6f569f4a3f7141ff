#pragma once
// The world set-up after the database loading: options from the settings
// file, counters, calendar, fixtures, the list of competitions, cup draws,
// the first event day, contracts, referees and welcome e-mails. It ends by
// saying which screen the game opens first; the caller shows it.

#include <string>

#include "competitions/competition_entry_name.h"
#include "files/settings.h"
#include "setup/database_loading.h"
#include "world/world.h"

namespace tornelio {

enum class FirstScreenKind {
  kMainScreen,  // the human coaches' turns start
  kMatchDay,    // the day is played at once, no human plays on it
};

struct FirstScreen {
  FirstScreenKind kind = FirstScreenKind::kMainScreen;
  int state = -1;  // a state-championship match day: the state shown first
};

// Runs the whole set-up after the loading; reports 60, 70, 80 and 100.
FirstScreen SetUpWorld(World& w, const SettingsFile& settings,
                       const ProgressCallback& progress = {});

// Competitions, in the fixed order of kinds.
void BuildCompetitions(World& w);

// Every player's contract ends 10 to 39 weeks from today.
void SetInitialContracts(World& w);

// The first screen by the phase of the first event day (may move a cup-only
// start to the league, as the game does).
FirstScreen ChooseFirstScreen(World& w);

}  // namespace tornelio
