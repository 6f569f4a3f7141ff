/*
 * Writes a match day's results into the world: competition tables, coaches' season records and
 * two-legged knockout ties. ApplyTableResult and RecordCoachResult add per-club and per-coach
 * totals. On days that close ties, AdvanceKnockout pairs each leg 2 played today with its leg 1
 * through FirstLegOf, decides the tie with DecideTie and clears the loser's competition flag. The
 * Step functions then move the GameState round counters on.
 */
#include "matchday/competition_hooks.h"

#include <algorithm>

#include "season/event_codes.h"

namespace tornelio {

namespace {

constexpr int kGroupRounds = 3;  // continental group rounds per turn
constexpr int kStateRoundsPerTurn = 5;

// Wins the most legs, then the most goals, then the most goals away.
int Compare(int a, int b) {
  // 1 when a is greater, 2 when b is, 0 on equality; these are DecideTie's result codes, so each
  // stage can return it directly.
  return a > b ? 1 : (b > a ? 2 : 0);
}

CoachCareerRow& CareerRow(World& w, int coach, int club) {
  const int season = w.gs.temporada;
  // Finds the coach's row for this club and season, appending a zeroed one at his first result
  // there.
  auto row = std::find_if(w.coachCareer.begin(), w.coachCareer.end(), [&](const CoachCareerRow& r) {
    return r.tecnico == coach && r.clube == club && r.temporada == season;
  });
  if (row != w.coachCareer.end()) return *row;
  CoachCareerRow fresh{};
  fresh.tecnico = coach;
  fresh.clube = club;
  fresh.temporada = season;
  return w.coachCareer.emplace_back(fresh);
}

void TableResult(Club& club, int code, int goalsFor, int goalsAgainst) {
  ++club.compPlayed[code];
  club.compGoalsFor[code] += goalsFor;
  club.compGoalsAgainst[code] += goalsAgainst;
  // A win is worth 3 points and a draw 1; lastResult is 1 for a win, 2 for a loss and 0 for a
  // draw, and no draw counter is kept.
  if (goalsFor > goalsAgainst) {
    club.compPoints[code] += 3;
    ++club.compWins[code];
    club.lastResult = 1;
  } else if (goalsFor < goalsAgainst) {
    ++club.compLosses[code];
    club.lastResult = 2;
  } else {
    club.compPoints[code] += 1;
    club.lastResult = 0;
  }
}

bool KnockoutByRound(int competition) {
  // For every competition but the super cup, FirstLegOf also requires both legs to share a round.
  return competition != kEvSuperCup;
}

byte* CompetitionFlag(Club& club, int phase) {
  switch (phase) {
    case kEvCup:
      return &club.inCup;
    case kEvCont1:
      return &club.inCont1;
    case kEvCont2:
      return &club.inCont2;
    default:
      return nullptr;
  }
}

void StepTwoLeggedRound(int32& round, int32& leg) {
  if (leg == 1) {
    leg = 2;
    return;
  }
  ++round;
  leg = 1;
}

}  // namespace

int DecideTie(int a1, int b1, int b2, int a2) {
  const int aWins = (a1 > b1) + (a2 > b2);
  const int bWins = (b1 > a1) + (b2 > a2);
  if (int r = Compare(aWins, bWins)) return r;
  if (int r = Compare(a1 + a2, b1 + b2)) return r;
  // A's away goals are those of leg 2 and B's those of leg 1; e.g. 1-1 then 2-2 levels wins and
  // totals (3-3), but A's 2 away goals beat B's 1, giving 1.
  return Compare(a2, b1);
}

void ApplyTableResult(World& w, int slot) {
  const int code = w.gs.phase;
  // The phase doubles as the table index, so other phases leave the tables untouched.
  if (code < 0 || code >= kTableCompetitionCodes) return;
  const Match& m = w.jogos[slot];
  TableResult(w.clubs[m.mandante], code, m.gols[0], m.gols[1]);
  TableResult(w.clubs[m.visitante], code, m.gols[1], m.gols[0]);
}

void RecordCoachResult(World& w, int club, int goalsFor, int goalsAgainst) {
  const int coach = w.clubs[club].tecnico;
  // A club without a coach records nothing; a draw raises only the game count.
  if (coach < 0) return;
  CoachCareerRow& row = CareerRow(w, coach, club);
  ++row.j;
  if (goalsFor > goalsAgainst) ++row.v;
  if (goalsFor < goalsAgainst) ++row.d;
}

bool ClosesKnockoutTies(const World& w) {
  const GameState& gs = w.gs;
  switch (gs.phase) {
    case kEvCup:
      return gs.cupLeg == 2;
    case kEvCont1:
      return gs.cont1Round > kGroupRounds && gs.cont1Leg == 2;
    case kEvCont2:
      return gs.cont2Round > kGroupRounds && gs.cont2Leg == 2;
    case kEvSuperCup:
      return true;
    default:
      return false;
  }
}

int FirstLegOf(const World& w, int fixture) {
  const Fixture& leg2 = w.fixtures[fixture];
  int found = -1;
  // Every fixture is scanned, and when several qualify the one with the highest index is kept.
  for (int i = 0; i < static_cast<int>(w.fixtures.size()); ++i) {
    const Fixture& f = w.fixtures[i];
    const bool sameTie = f.competition == leg2.competition && f.key == leg2.key &&
                         f.homeClub == leg2.awayClub && f.awayClub == leg2.homeClub &&
                         (!KnockoutByRound(f.competition) || f.round == leg2.round);
    if (i != fixture && sameTie && f.played && f.date < leg2.date) found = i;
  }
  return found;
}

void AdvanceKnockout(World& w, int phase, int key) {
  const Date today = Today(w);
  for (int i = 0; i < static_cast<int>(w.fixtures.size()); ++i) {
    const Fixture& leg2 = w.fixtures[i];
    if (leg2.competition != phase || leg2.key != key || leg2.date != today || !leg2.played)
      continue;
    const int first = FirstLegOf(w, i);
    if (first < 0) continue;
    const Fixture& leg1 = w.fixtures[first];
    int winner = DecideTie(leg1.homeGoals, leg1.awayGoals, leg2.homeGoals, leg2.awayGoals);
    // A level tie goes to the shootout score stored in leg 1; winner 1 is leg 1's home club, so
    // its away club is the one knocked out.
    if (winner == 0) winner = leg1.homePenalties > leg1.awayPenalties ? 1 : 2;
    const int loser = winner == 1 ? leg1.awayClub : leg1.homeClub;
    if (byte* flag = CompetitionFlag(w.clubs[loser], phase)) *flag = 0;
  }
}

void StepLeagueRound(World& w) {
  const int roundsPerTurn = w.gs.formato == 2 ? 20 : 10;
  ++w.gs.leagueRound;
  // Only turn 1 wraps; in turn 2 the round keeps rising past roundsPerTurn.
  if (w.gs.leagueRound >= roundsPerTurn && w.gs.leagueTurn == 1) {
    w.gs.leagueTurn = 2;
    w.gs.leagueRound = 1;
  }
}

void StepCupCounters(World& w) {
  StepTwoLeggedRound(w.gs.cupRound, w.gs.cupLeg);
}

void StepContinentalCounters(World& w, int phase) {
  GameState& gs = w.gs;
  int32& turn = phase == kEvCont1 ? gs.cont1Turn : gs.cont2Turn;
  int32& round = phase == kEvCont1 ? gs.cont1Round : gs.cont2Round;
  int32& leg = phase == kEvCont1 ? gs.cont1Leg : gs.cont2Leg;
  // With three group rounds the walk is turn 1 rounds 1 to 3, turn 2 rounds 1 to 3, then round 4
  // leg 1, after which the knockout alternates legs.
  if (round > kGroupRounds) {
    StepTwoLeggedRound(round, leg);
    return;
  }
  ++round;
  if (round <= kGroupRounds) return;
  if (turn == 1) {
    turn = 2;
    round = 1;
    return;
  }
  leg = 1;  // the group stage is over: the knockout starts at round 4
}

void StepStateRound(World& w) {
  ++w.gs.stateRound;
  // The turn switches once the round passes 5, after the fifth state round of turn 1.
  if (w.gs.stateRound > kStateRoundsPerTurn && w.gs.stateTurn == 1) {
    w.gs.stateTurn = 2;
    w.gs.stateRound = 1;
  }
}

void StepClubWorldCup(World& w) {
  ++w.gs.clubWorldCupStage;
}

// The tournaments keep their progress in their own state.
void StepNationalTeamTournament(World&, int) {}

// Both legs are fixed at the season's set-up; nothing moves between them.
void StepSuperCup(World&) {}

}  // namespace tornelio
