#pragma once
// How the match-day screen shows an event: one line per match holding the
// latest event as a rich-text fragment, an icon and a sound.

#include <string>
#include <string_view>

#include "world/world.h"

namespace tornelio {

// The first tick of the second half.
inline constexpr int kSecondHalfTick = 93;

// The minute shown for a tick: 1 at tick 1, then each half counts 1..45.
int MinuteOf(int tick);

// The minute of the whole match: the second half goes on from 45.
int MatchMinute(int tick);

// What a shown event's line says: its text with the minute, its colour
// and whether it is bold.
struct EventLineParts {
  std::string text;         // EventText + " " + minute + "'"
  std::string_view colour;  // EventColour
  bool bold = false;        // the bold switch is on and the home club's event
};

struct EventLine {
  int slot = 0;
  int event = -1;             // index in the day's events
  std::string html;           // the line's fragment (font, shadow, bold, text, minute)
  std::string_view icon;      // "i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"
  std::string_view sound;     // "gol", "goladv" or empty
  bool humanSendOff = false;  // a red card to a human club's player: the in-match window opens
};

EventLineParts ShownEventParts(const World& w, int eventIndex, bool bold);

// The line of the day's event `eventIndex`, as the screen shows it. `bold`
// is the switch "Mostrar em negrito os eventos do time da casa"; sounds are
// left empty unless `sounds` is on.
EventLine ShowEvent(const World& w, int eventIndex, bool bold, bool sounds);

// The text of an event: the player's name, "(leaving) coming" for
// substitutions, with the suffixes of own goals, free kicks and penalties.
std::string EventText(const World& w, const MatchEvent& event);

// "clwhite", "clyellow", "clred" or "#DFDF00".
std::string_view EventColour(const MatchEvent& event);

// The icon name of an event; empty for kinds never shown.
std::string_view EventIcon(const MatchEvent& event);

}  // namespace tornelio
