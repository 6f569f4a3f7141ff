#include "flow/turns.h"

#include <algorithm>
#include <iterator>

#include "chronicle/news.h"
#include "club/contracts.h"
#include "club/squad_events.h"
#include "club/stadium_works.h"
#include "files/saved_game_autosave.h"
#include "market/loans.h"
#include "market/selling.h"
#include "world/event_codes.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kRumourRound = 5;

// "Convites para seleção": the press announces the World Cup invitations on
// their first round.
bool WorldCupRumourDue(const World& w) {
  return InvitationTournamentToday(w) == kEvWorldCup && w.gs.leagueRound == kRumourRound;
}

int HumanClubOfSlot(const World& w, int slot) {
  return w.gs.humanClubs[slot - 1];
}

int HumanSlots(const World& w) {
  return std::clamp(w.gs.humanClubCount, 0, static_cast<int>(std::size(w.gs.humanClubs)));
}

// The first slot whose club plays today; on league days every club does.
int FirstPlayingSlot(const World& w) {
  for (int slot = 1; slot <= HumanSlots(w); ++slot) {
    if (ClubPlaysToday(w, w.gs.phase, HumanClubOfSlot(w, slot))) return slot;
  }
  return 0;
}

}  // namespace

TurnOpening OpenMainScreen(World& w, TurnState& t, ClubDecisions& club) {
  t.marketMood = MarketMood(w.rng);
  EndDueLoans(w, Today(w));
  t.slot = FirstPlayingSlot(w);
  if (t.slot == 0) return {};
  w.gs.humanClub = HumanClubOfSlot(w, t.slot);
  LoadTurn(w, t, club);
  const AutoSaveStep step = OnDayScreenOpened(t.autosaveCounter, w.gs.opsalvar, t.freshStart);
  t.autosaveCounter = step.counter;
  return {true, step.save};
}

// Contract renewals at a turn load are automatic or only warned about, so
// the club's decisions are not asked here.
void LoadTurn(World& w, TurnState& t, ClubDecisions& /*club*/) {
  const int club = w.gs.humanClub;
  w.gs.currentCoachSlot = w.clubs[club].tecnico;
  CompleteStadiumWorks(w, club);
  if (!t.freshStart) {
    SellListedPlayers(w);
    UpdateTeamMorale(w, club, SquadMoodEvents(w));
    if (WorldCupRumourDue(w)) AddNews(w, club, kNewsPress, kPressWorldCupRumour);
  }
  RecountSquad(w, club);
  RepairCharacteristics(w, club);
  MarkOldNewsRead(w, club);  // what the header's unread count then shows
  CheckContracts(w, club);
}

TurnStartOutcome TurnStartEvents(World& w, TurnState& t, MarketDecisions& market, NtDecisions& nt) {
  TurnStartOutcome outcome;
  if (!t.freshStart) {
    const int club = w.gs.humanClub;
    MakePurchaseOffer(w, market);
    if (CountOfferedForLoan(w, club) > 0) MakeLoanRequest(w, market);
    if (w.gs.phase == kEvLeague) outcome.deceasedPlayer = PlayerDeathCheck(w);
    outcome.invitedNationalTeam = OfferNtInvitation(w, nt);
  }
  t.freshStart = false;
  t.lastStart = outcome;
  return outcome;
}

NextTurn NextHumanTurn(World& w, TurnState& t, ClubDecisions& club, MarketDecisions& market,
                       NtDecisions& nt) {
  while (t.slot < HumanSlots(w)) {
    ++t.slot;
    // A slot whose coach has no club (-1) or whose club rests today is passed
    // over without becoming the current club: a game saved then must still
    // name a club.
    const int slotClub = HumanClubOfSlot(w, t.slot);
    if (!ClubPlaysToday(w, w.gs.phase, slotClub)) continue;
    w.gs.humanClub = slotClub;
    LoadTurn(w, t, club);
    TurnStartEvents(w, t, market, nt);
    return NextTurn::kTurnLoaded;
  }
  // The match day prepares the computer lineups (and serves the day's
  // suspensions) when it opens; doing it here too would serve them twice.
  return NextTurn::kMatchDay;
}

}  // namespace tornelio
