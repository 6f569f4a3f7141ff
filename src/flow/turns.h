#pragma once
// The human coaches' turns on a match day: which coach plays now, what
// happens when his turn starts and when the day's turns are over. The
// session calls these; the screens only show what they leave in the world.

#include <optional>

#include "club/club_decisions.h"
#include "club/header.h"
#include "club/team_morale.h"
#include "competitions/nt_decisions.h"
#include "flow/next_match.h"
#include "market/market_decisions.h"
#include "world/world.h"

namespace tornelio {

// What the screens show after the turn-start events.
struct TurnStartOutcome {
  std::optional<int> deceasedPlayer;  // "Falecimento do jogador"
  int invitedNationalTeam = -1;       // the national team the coach took charge of
};

// Held by the session while the day's turns last.
struct TurnState {
  int slot = 0;            // 1..humanClubCount; 0 before the first turn
  bool freshStart = true;  // new game, load, new season: skip the turn-start steps once
  int autosaveCounter = 0;
  double marketMood = 0.0;     // drawn when the main screen opens; the auctions use it
  TurnStartOutcome lastStart;  // of the latest TurnStartEvents, for its dialogs
};

// True when `club` has a match on the current day of event code `phase`.
bool ClubPlaysToday(const World& w, int phase, int club);

// The main screen's opening steps: market mood, loans due, the first human
// coach whose club plays today, his turn loaded, the automatic-save rule.
// `save` is true when the game must be saved now; `ok` is false when no
// human club plays today. The caller then runs TurnStartEvents.
struct TurnOpening {
  bool ok = false;
  bool save = false;
};
TurnOpening OpenMainScreen(World& w, TurnState& t, ClubDecisions& club);

// Loads the turn of the current human club (`gs.humanClub`): its coach, the
// stadium works due, the listed players' sale, the squad's mood and the team
// morale, the squad counts and the contracts.
void LoadTurn(World& w, TurnState& t, ClubDecisions& club);

// The offers of the computer clubs, the death check and the national-team
// invitations for the current human club; then the fresh start is over.
TurnStartOutcome TurnStartEvents(World& w, TurnState& t, MarketDecisions& market, NtDecisions& nt);

// The next coach's turn (loaded, its start events done) or, after the last
// one, the match day with the computer clubs' lineups prepared.
enum class NextTurn { kTurnLoaded, kMatchDay };
NextTurn NextHumanTurn(World& w, TurnState& t, ClubDecisions& club, MarketDecisions& market,
                       NtDecisions& nt);

// The candidate group (1 or 2) offered to the current human club for the
// tournament of event code `tournament` (7, 8 or 9).
int InvitationGroup(const World& w, int tournament, int club);

// The tournament whose invitations open on this turn (7, 8 or 9), or -1.
int InvitationTournamentToday(const World& w);

// When the invitations are open and the current coach leads no national
// team yet: he takes charge of the team he chooses from his group's
// candidates. Returns that team, or -1.
int OfferNtInvitation(World& w, NtDecisions& nt);

}  // namespace tornelio
