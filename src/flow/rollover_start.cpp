// StartNewSeason: from the end-of-season screen to the first day of the new
// season.
#include "career/job_offers.h"
#include "competitions/fixtures.h"
#include "competitions/referee_draw.h"
#include "competitions/state_groups.h"
#include "flow/rollover.h"
#include "market/loans.h"
#include "setup/game_mode.h"
#include "world/calendar.h"
#include "world/competition_shape.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

std::vector<int> HumanClubs(const World& w) {
  std::vector<int> clubs;
  for (int club : w.gs.humanClubs)
    if (club >= 0 && club < static_cast<int>(w.clubs.size())) clubs.push_back(club);
  return clubs;
}

// A Brazilian club without division may come back through its state
// championship when the fourth level is formed from the states.
bool CanReturnThroughState(const World& w, const Club& club) {
  return club.pais == kBrasil && w.gs.regionalFourthLevel != 0 && PlaysStateChampionship(w, club);
}

std::vector<SackedScreen> DismissLeagueLeavers(World& w) {
  std::vector<SackedScreen> dismissed;
  for (int club : HumanClubs(w)) {
    const Club& c = w.clubs[club];
    if (c.divisao != 0 || CanReturnThroughState(w, c)) continue;
    dismissed.push_back(SackHumanCoach(w, club, false));
  }
  return dismissed;
}

bool IsHumanCoach(const World& w, int coach) {
  return coach >= 0 && coach < static_cast<int>(w.coaches.size()) && w.coaches[coach].humano != 0;
}

// A computer club playing a level of its state's championship.
bool OffersFromStateLevel(const World& w, int club) {
  if (club < 0 || club >= static_cast<int>(w.clubs.size())) return false;
  const Club& c = w.clubs[club];
  if (c.humano != 0 || c.estado < 0 || c.estado >= kStateCount) return false;
  return c.divisaoestadual >= 1 && c.divisaoestadual <= w.states[c.estado].numgrupos;
}

std::vector<JobOffer> ShowJobOffers(World& w, CareerDecisions& career) {
  const std::vector<JobOffer> offers = std::move(w.jobOffers);
  w.jobOffers.clear();
  std::vector<JobOffer> shown;
  for (const JobOffer& offer : offers) {
    if (!IsHumanCoach(w, offer.coach) || !OffersFromStateLevel(w, offer.club)) continue;
    shown.push_back(offer);
    w.invitationSlots = {offer.club, -1, -1, -1};
    PresentInvitations(w, offer.coach, career);
  }
  return shown;
}

bool HumanCountryHasFirstCupRound(const World& w) {
  for (int club : HumanClubs(w)) {
    const int league = FindCountryLeague(w, w.clubs[club].pais);
    if (league >= 0 && FindFixture(w, league, kEvCup, kFirstRound) >= 0) return true;
  }
  return false;
}

bool HumanPlaysFirstDay(const World& w) {
  switch (w.gs.phase) {
    case kEvFriendly:
      return true;
    case kEvCup:
      return HumanCountryHasFirstCupRound(w);
    case kEvLeague:
    case kEvState:
    case kEvCont1:
    case kEvCont2:
    case kEvWorldCup:
      return HumanPlaysOn(w, w.gs.phase);
    default:
      return false;
  }
}

FirstScreen ScreenOfFirstDay(World& w, bool humanPlays) {
  if (humanPlays) return {FirstScreenKind::kMainScreen, -1};
  // A state or cup day without human clubs opens as a new game's does: the
  // state shown first, or a cup day without first-round ties moved on to
  // the league.
  if (w.gs.phase == kEvState || w.gs.phase == kEvCup) return ChooseFirstScreen(w);
  return {FirstScreenKind::kMatchDay, -1};
}

}  // namespace

NewSeasonStart StartNewSeason(World& w, CareerDecisions& career, FriendlyDecisions& friendlies) {
  NewSeasonStart start;
  start.dismissals = DismissLeagueLeavers(w);
  start.jobOffers = ShowJobOffers(w, career);

  w.gs.currentDay = 1;
  w.friendlies.clear();
  w.matchEvents.clear();
  OfferPreSeasonFriendlies(w, friendlies);

  NextEventDay(w);
  w.gs.phase = w.calendar[w.gs.currentDay - 1].eventCode;
  EndDueLoans(w, Today(w));

  start.humanPlays = HumanPlaysFirstDay(w);
  DrawReferees(w);
  start.first = ScreenOfFirstDay(w, start.humanPlays);
  return start;
}

}  // namespace tornelio
