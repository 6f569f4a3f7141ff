#pragma once
// Competitions played as tables: the statistics of a result, the ranking
// rule, the league tables, the closing of the leagues and the promotion and
// relegation between divisions.

#include <cstdint>
#include <span>
#include <vector>

#include "world/world.h"

namespace tornelio::competitions {

// Whether today's results of the competition code count in its table: the
// league always, the state championship before its finals, a continental
// cup in its group stage, a national-team tournament before its knockout.
bool CountsInTable(const GameState& gs, int competition);

// Points, games, wins, losses, goals and last result of both clubs, when the
// competition is in a table stage.
void ApplyTableResult(World& w, int competition, int home, int homeGoals, int awayGoals, int away);

// The ranking rule: more points, then more wins, then a better goal
// difference, then more goals scored.
bool RanksAhead(const Club& a, const Club& b, int competition);

// The clubs (empty slots, -1, left out) in table order; each club's
// position 1..n is stored for the competition.
std::vector<int> RankTable(World& w, std::span<const int32> clubs, int competition);

// Ranks every division of every country into its standings; with
// `leagueFinished`, closes the leagues too.
void RankLeagues(World& w, bool leagueFinished);

// Closes every division of every country from its standings: history,
// prizes, titles, news, ranking points and the top scorer's prize.
void CloseLeagues(World& w);

// Prize money of a league champion and runner-up, by division 1..4.
std::int64_t LeagueChampionPrize(int division, int formato);
std::int64_t LeagueRunnerUpPrize(int division);

// Club-ranking points of a first-division position (12 for the champion
// down to 1 for the tenth, 0 below).
int LeagueRankingPoints(int position);

// The end-of-season exchange of clubs between the country's divisions and
// with the clubs outside them.
void PromoteAndRelegate(World& w, int countryLeague);

}  // namespace tornelio::competitions
