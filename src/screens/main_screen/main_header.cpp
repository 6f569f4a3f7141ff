/*
 * Builds the data behind the main screen's header for a club: its name, header texts and colours,
 * and the next-match summary. The two stored club colours give the background and text, and the
 * background alone gives the gradient end and whether the energy bars use the text colour. The
 * match referee comes from the position of the club's fixture among the same day's fixtures of its
 * group, taken from the national pool for Brazilian clubs and the international pool for all
 * others.
 */
#include "screens/main_screen/main_header.h"

#include <algorithm>

#include "competitions/fixtures.h"
#include "flow/next_match.h"
#include "world/countries.h"
#include "world/referees.h"

namespace tornelio::screens {
namespace {

constexpr int kLightAverage = 127;
constexpr int kVeryLight = 230;
constexpr int kDrawnReferees = 6;

int Clamp(int c) {
  return std::clamp(c, 0, 255);
}

// The fixture's place among the day's fixtures of its group, from 1.
int SlotOfFixture(const World& w, int fixture) {
  const Fixture& mine = w.fixtures[fixture];
  int slot = 0;
  // Counts every fixture up to and including this one that shares competition, date and key, so
  // the result is at least 1; two earlier matching fixtures give 3.
  for (int i = 0; i <= fixture; ++i) {
    const Fixture& f = w.fixtures[i];
    if (f.competition == mine.competition && f.date == mine.date && f.key == mine.key) ++slot;
  }
  return slot;
}

}  // namespace

Rgb GradientEnd(const Rgb& c) {
  // Integer average: (200, 150, 100) averages 150, above 127, so it darkens to (165, 115, 35).
  if ((c.r + c.g + c.b) / 3 > kLightAverage)
    return {Clamp(c.r - 35), Clamp(c.g - 35), Clamp(c.b - 65)};
  return {Clamp(c.r + 35), Clamp(c.g + 35), Clamp(c.b + 55)};
}

HeaderColours HeaderColoursOf(const Club& club) {
  HeaderColours h;
  h.background = FromStoredColour(club.corfundo);
  h.text = FromStoredColour(club.cortexto);
  h.gradientEnd = GradientEnd(h.background);
  const Rgb& b = h.background;
  // Only when all three components exceed 230; 230 itself does not count.
  h.energyInText = b.r > kVeryLight && b.g > kVeryLight && b.b > kVeryLight;
  return h;
}

MainHeader MainHeaderOf(const World& w, int club) {
  return {w.clubs[club].nome.utf8(), Header(w, club), HeaderColoursOf(w.clubs[club])};
}

int RefereeOfMatch(const World& w, int club) {
  const int fixture = FixtureOf(w, club, Today(w));
  if (fixture < 0) return 0;
  // Slot 1 gives pool index 0, and slot 7 wraps back to 0, so the index stays in 0..5.
  const int i = (SlotOfFixture(w, fixture) - 1) % kDrawnReferees;
  const bool brazilian = w.clubs[club].pais == kBrasil;
  return brazilian ? w.gs.arbitrosNacionais[i] : w.gs.arbitrosInternacionais[i];
}

NextMatch NextMatchOf(const World& w, int club) {
  NextMatch m;
  m.opponent = NextOpponent(w, club);
  m.text = NextMatchText(w, club);
  m.referee = RefereeOfMatch(w, club);
  // A referee outside 1..kRefereeCount is reset to 0, and the hint stays empty.
  if (m.referee >= 1 && m.referee <= kRefereeCount)
    m.refereeHint = "Árbitro: " + std::string(Referee(m.referee).nome);
  else
    m.referee = 0;
  return m;
}

}  // namespace tornelio::screens
