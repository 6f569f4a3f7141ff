// Whether a club takes part in the current day's competition.

#include "career/friendlies.h"
#include "flow/turns.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

constexpr int kCupFirstRound = 1;

bool HasFixture(const World& w, int club, int competition, int round) {
  for (const Fixture& f : w.fixtures) {
    if (f.competition == competition && f.round == round &&
        (f.homeClub == club || f.awayClub == club))
      return true;
  }
  return false;
}

// From the second round on every club still in the cup plays; in the first
// round only those drawn into it.
bool PlaysCup(const World& w, int club) {
  if (!w.clubs[club].inCup) return false;
  return w.gs.cupRound > kCupFirstRound || HasFixture(w, club, kEvCup, kCupFirstRound);
}

bool PlaysSuperCup(const World& w, int club) {
  for (const Fixture& f : w.fixtures) {
    if (f.competition == kEvSuperCup && !f.played && (f.homeClub == club || f.awayClub == club))
      return true;
  }
  return false;
}

}  // namespace

bool ClubPlaysToday(const World& w, int phase, int club) {
  if (club < 0 || club >= static_cast<int>(w.clubs.size())) return false;
  const Club& c = w.clubs[club];
  switch (phase) {
    case kEvFriendly:
      return ClubHasFriendlyOn(w, club, w.gs.currentDay);
    case kEvLeague:
      return true;
    case kEvCup:
      return PlaysCup(w, club);
    case kEvState:
      return c.inStateChamp != 0;
    case kEvCont1:
      return c.inCont1 != 0;
    case kEvClubWorld:
      return c.inClubWorldCup != 0;
    case kEvCont2:
      return c.inCont2 != 0;
    case kEvSuperCup:
      return PlaysSuperCup(w, club);
    default:
      return false;
  }
}

}  // namespace tornelio
