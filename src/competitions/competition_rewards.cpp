/*
 * Pays and records what clubs earn when a competition ends. PayPrize credits the club's cash and,
 * when AccountsOf finds an account, its prize total. RecordFinalists writes the winner and
 * runner-up into the champions list and the coaches' title history. GiveCoachIfNone lets a club
 * without a coach take the coach record with the same index. The prize, ranking-point and finalist
 * helpers ignore a club index of -1.
 */
#include "competitions/competition_rewards.h"

#include "chronicle/history.h"
#include "club/finances.h"
#include "market/market_accounts.h"

namespace tornelio::competitions {

void PayPrize(World& w, int club, std::int64_t units) {
  if (club < 0) return;
  AddCash(w.clubs[club], units);
  if (ClubAccount* account = AccountsOf(w, club)) AddToAccount(account->prizes, units);
}

void PayLeagueClubPrize(World& w, int club, std::int64_t units) {
  // League clubs are expected to fill indices 0..numclubesliga-1. A negative index passes this
  // test and is then dropped by PayPrize.
  if (club < w.gs.numclubesliga) PayPrize(w, club, units);
}

void AddRankingPoints(World& w, int club, int code, int points) {
  if (club >= 0) w.clubs[club].rankingPoints(code) += points;
}

void RecordFinalists(World& w, const CompetitionScope& scope, int winner, int runnerUp) {
  // For code 1 the coach's title level is the league division; for every other code it is the
  // scope's level.
  const int level = scope.code == 1 ? scope.division : scope.level;
  int place = 1;
  for (int club : {winner, runnerUp}) {
    if (club >= 0) {
      AddChampion(w, scope.code, club, scope.country, place, scope.level, scope.state,
                  scope.division);
      const int region = scope.zone > 0 ? scope.zone : w.clubs[club].pais;
      AddTitle(w, scope.code, club, w.clubs[club].tecnico, region, place, level);
    }
    // The place advances even when a side is skipped, so a runner-up always records place 2.
    ++place;
  }
}

void GiveCoachIfNone(World& w, int club) {
  Club& c = w.clubs[club];
  // The club index doubles as a coach index, so a club past the end of the coaches vector is left
  // alone. The coach is taken only if no human holds it and it is not employed.
  if (c.tecnico >= 0 || club >= static_cast<int>(w.coaches.size())) return;
  Coach& own = w.coaches[club];
  if (own.humano || own.empregado) return;
  c.tecnico = club;
  own.clube = club;
  own.empregado = 1;
}

}  // namespace tornelio::competitions
