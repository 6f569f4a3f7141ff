// HumanPlaysOn: whether a human plays on the current day, by its event code.

#include "competitions/fixtures.h"
#include "world/calendar.h"
#include "world/event_codes.h"
#include "world/friendly_days.h"

namespace tornelio {
namespace {

// Whether some human-controlled club passes the test.
bool AnyHumanClub(const World& w, bool (*test)(const World&, int club)) {
  // Scans every club and stops at the first human-controlled club that passes the test.
  for (int club = 0; club < static_cast<int>(w.clubs.size()); ++club) {
    if (w.clubs[club].humano && test(w, club)) return true;
  }
  return false;
}

bool IsLeagueClub(const World& w, int club) {
  return IsLeagueOrExtraClub(w, club);
}

bool PlaysCupToday(const World& w, int club) {
  const Club& c = w.clubs[club];
  if (!c.inCup) return false;
  // From the second cup round on, being in the cup is enough. In round 1 the club's country league
  // must also be found, and FindFixture must find a kEvCup entry for it.
  if (w.gs.cupRound >= 2) return true;
  const int league = FindCountryLeague(w, c.pais);
  return league >= 0 && FindFixture(w, league, kEvCup, 1) >= 0;
}

bool PlaysStateToday(const World& w, int club) {
  const Club& c = w.clubs[club];
  // The estado range check keeps the states lookup inside kStateCount. The state is also over once
  // stateRound reaches 8.
  return c.inStateChamp && c.estado >= 0 && c.estado < kStateCount &&
         w.states[c.estado].disputado && w.gs.stateRound < 8;
}

bool PlaysClubWorldCupToday(const World& w, int club) {
  const int stage = w.gs.clubWorldCupStage;
  if (stage < 1 || stage > 3) return false;
  // Stage s covers games 2(s-1) and 2s-1; for example, stage 2 checks games 2 and 3.
  for (int game = 2 * (stage - 1); game < 2 * stage; ++game) {
    if (w.clubWorldCup[game].clubA == club || w.clubWorldCup[game].clubB == club) return true;
  }
  return false;
}

bool PlaysSuperCupToday(const World& w, int club) {
  // Looks at every super cup fixture in the list, whatever its day.
  for (const Fixture& f : w.fixtures) {
    if (f.competition == kEvSuperCup && (f.homeClub == club || f.awayClub == club)) return true;
  }
  return false;
}

bool InCont1(const World& w, int club) {
  return w.clubs[club].inCont1 != 0;
}

bool InCont2(const World& w, int club) {
  return w.clubs[club].inCont2 != 0;
}

bool InNtTournament(const World& w, int club) {
  return w.clubs[club].inNtTournament != 0;
}

}  // namespace

bool HumanPlaysOn(const World& w, int code) {
  // Codes that are not listed return false. The three national-team tournaments share the
  // inNtTournament flag.
  switch (code) {
    case kEvFriendly:
      // Friendlies are checked for today as a whole through UnplayedFriendlyOn, not club by club.
      return UnplayedFriendlyOn(w, Today(w), true);
    case kEvLeague:
      return AnyHumanClub(w, IsLeagueClub);
    case kEvCup:
      return AnyHumanClub(w, PlaysCupToday);
    case kEvState:
      return AnyHumanClub(w, PlaysStateToday);
    case kEvCont1:
      return AnyHumanClub(w, InCont1);
    case kEvCont2:
      return AnyHumanClub(w, InCont2);
    case kEvClubWorld:
      return AnyHumanClub(w, PlaysClubWorldCupToday);
    case kEvWorldCup:
    case kEvCopaAmerica:
    case kEvEuro:
      return AnyHumanClub(w, InNtTournament);
    case kEvSuperCup:
      return AnyHumanClub(w, PlaysSuperCupToday);
    default:
      return false;
  }
}

}  // namespace tornelio
