// Which computer clubs need a lineup on a day, by competition.
#include <algorithm>

#include "matchday/lineup.h"
#include "matchday/tournament_games.h"
#include "world/event_codes.h"

namespace tornelio {

namespace {

// An index out of range or a human club adds nothing, so every list below holds computer clubs
// only.
bool IsComputerClub(const World& w, int club) {
  return club >= 0 && club < static_cast<int>(w.clubs.size()) && !w.clubs[club].humano;
}

void AddComputer(const World& w, std::vector<int>& clubs, int club) {
  if (IsComputerClub(w, club)) clubs.push_back(club);
}

std::vector<int> LeagueClubs(const World& w, bool inCupOnly) {
  std::vector<int> clubs;
  // Only the first numclubesliga clubs are searched; the cup takes those with inCup set, the
  // league those with a division of 1 or more.
  for (int c = 0; c < w.gs.numclubesliga && c < static_cast<int>(w.clubs.size()); ++c) {
    const Club& club = w.clubs[c];
    const bool plays = inCupOnly ? club.inCup != 0 : club.divisao >= 1;
    if (plays) AddComputer(w, clubs, c);
  }
  return clubs;
}

std::vector<int> StateClubs(const World& w) {
  std::vector<int> clubs;
  for (const State& state : w.states) {
    // At most five groups per state are read whatever numgrupos says; a club in two groups is
    // listed twice, which PrepareDayLineups handles by choosing its first lineup before drawing
    // the second.
    for (int level = 0; level < std::min(state.numgrupos, 5); ++level) {
      for (int club : state.grupos[level])
        AddComputer(w, clubs, club);
    }
  }
  return clubs;
}

std::vector<int> FixtureClubs(const World& w, int phase) {
  std::vector<int> clubs;
  const Date today = Today(w);
  for (const Fixture& f : w.fixtures) {
    // Only unplayed fixtures of this competition dated today count, and each adds both of its
    // clubs.
    if (f.competition != phase || f.date != today || f.played) continue;
    AddComputer(w, clubs, f.homeClub);
    AddComputer(w, clubs, f.awayClub);
  }
  return clubs;
}

std::vector<int> FriendlyClubs(const World& w) {
  std::vector<int> clubs;
  const Date today = Today(w);
  for (const Friendly& f : w.friendlies) {
    // Friendlies already closed are skipped even when dated today.
    if (f.encerrado || f.data != today) continue;
    AddComputer(w, clubs, f.mandante);
    AddComputer(w, clubs, f.visitante);
  }
  return clubs;
}

std::vector<int> TournamentClubs(const World& w) {
  std::vector<int> clubs;
  for (const TournamentGame& game : TournamentGamesToday(w)) {
    AddComputer(w, clubs, game.home);
    AddComputer(w, clubs, game.away);
  }
  return clubs;
}

}  // namespace

std::vector<int> ComputerClubsPlayingToday(const World& w, int phase) {
  // Any competition code not matched below is looked up in the fixture list.
  switch (phase) {
    case kEvFriendly:
      return FriendlyClubs(w);
    case kEvLeague:
      return LeagueClubs(w, false);
    case kEvCup:
      return LeagueClubs(w, true);
    case kEvState:
      return StateClubs(w);
    case kEvClubWorld:
    case kEvWorldCup:
    case kEvCopaAmerica:
    case kEvEuro:
      return TournamentClubs(w);
    default:
      return FixtureClubs(w, phase);
  }
}

}  // namespace tornelio
