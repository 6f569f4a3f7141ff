// The national-team invitations of a human coach's turn start.

#include <algorithm>
#include <array>

#include "competitions/nt_stages.h"
#include "competitions/nt_tournament.h"
#include "flow/turns.h"
#include "world/event_codes.h"
#include "world/records/game_state.h"

namespace tornelio {
namespace {

// Invitations open from this league round; outside the 20-club format they open on this round
// only.
constexpr int kFirstInvitationRound = 5;
constexpr int kLastInvitationRound20 = 9;  // the 20-club format invites on rounds 5..9
// More than this many human coaches put every human club in the first Copa América group.
constexpr int kManyHumanCoaches = 4;
// In the first season only top-division clubs in league places 1 to 6 get the first World Cup
// group.
constexpr int kFirstSeasonTopPlaces = 6;

struct Tournament {
  int code;
  int yearRemainder;
  // A pointer to the GameState flag that enables the tournament, read through gs.*t.enabled.
  byte GameState::*enabled;
};
// Each remainder differs, so a season matches at most one tournament through (kFirstYear +
// temporada) % 4.
constexpr std::array<Tournament, 3> kTournaments = {{
    {kEvWorldCup, 2, &GameState::worldCupEnabled},
    {kEvCopaAmerica, 3, &GameState::copaAmericaEnabled},
    {kEvEuro, 0, &GameState::euroEnabled},
}};

bool InvitationRound(const GameState& gs) {
  // Only the first turn of a league day opens invitations, so each coach is asked at most once per
  // round.
  if (gs.phase != kEvLeague || gs.leagueTurn != 1) return false;
  const int last = gs.formato == kTwentyClubFormat ? kLastInvitationRound20 : kFirstInvitationRound;
  return gs.leagueRound >= kFirstInvitationRound && gs.leagueRound <= last;
}

bool LeadsNationalTeam(const World& w, int coach) {
  const NtState nt = LoadNtState(w.gs);
  const int count = std::clamp(nt.humanTeamCount, 0, static_cast<int>(std::size(nt.humanTeams)));
  for (int i = 0; i < count; ++i) {
    const int team = nt.humanTeams[i];
    if (team >= 0 && team < static_cast<int>(w.clubs.size()) && w.clubs[team].tecnico == coach)
      return true;
  }
  return false;
}

bool TopDivision(const Club& c) {
  return c.divisao == 1;
}

bool UpperDivisions(const Club& c) {
  return c.divisao == 1 || c.divisao == 2;
}

int WorldCupGroup(const World& w, const Club& c) {
  const int position = c.compPosition[kEvLeague];
  // After the first season the top division or the league lead alone is enough for group 1.
  if (w.gs.temporada > 1) return TopDivision(c) || position == 1 ? 1 : 2;
  return TopDivision(c) && position >= 1 && position <= kFirstSeasonTopPlaces ? 1 : 2;
}

}  // namespace

int InvitationTournamentToday(const World& w) {
  const GameState& gs = w.gs;
  if (!InvitationRound(gs)) return -1;
  const int remainder = (kFirstYear + gs.temporada) % 4;
  for (const Tournament& t : kTournaments) {
    if (gs.*t.enabled && remainder == t.yearRemainder) return t.code;
  }
  return -1;
}

int InvitationGroup(const World& w, int tournament, int club) {
  const Club& c = w.clubs[club];
  switch (tournament) {
    case kEvWorldCup:
      return WorldCupGroup(w, c);
    case kEvCopaAmerica:
      return UpperDivisions(c) || w.gs.humanClubCount > kManyHumanCoaches ? 1 : 2;
    default:
      return UpperDivisions(c) ? 1 : 2;
  }
}

int OfferNtInvitation(World& w, NtDecisions& nt) {
  const int tournament = InvitationTournamentToday(w);
  const int coach = w.gs.currentCoachSlot;
  if (tournament < 0 || LeadsNationalTeam(w, coach)) return -1;
  const int group = InvitationGroup(w, tournament, w.gs.humanClub);
  // Groups are numbered from 1 here, while the candidate lists are indexed from 0.
  const std::vector<int> candidates = competitions::NtInvitationCandidates(w, group - 1);
  if (candidates.empty()) return -1;
  const int team = nt.ChooseNationalTeam(w, coach, candidates);
  // A choice outside the candidates counts as declined: nothing is accepted and -1 is returned.
  if (std::find(candidates.begin(), candidates.end(), team) == candidates.end()) return -1;
  competitions::AcceptNtInvitation(w, coach, team);
  return team;
}

}  // namespace tornelio
