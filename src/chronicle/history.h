#pragma once
// The competition history: champions, coaches' titles, club placings, top
// scorers and the reputation points a club earns by finishing first or
// second.

#include "world/world.h"

namespace tornelio {

inline constexpr int kMaxReputation = 5;

// The Competitions index of a competition: code 1 keyed by country and
// division, 2 by country, 3 by state and state level, 4, 6 and 10 by the
// continent class of the country, the others by code alone. The first
// matching entry from index 1; 0 when none matches.
int FindCompetition(const World& w, int code, int country, int division, int level, int state);

// Reputation points of place 1 or 2 in a competition code; 0 otherwise.
int ReputationPoints(int place, int code);

// The reputation class of a point total: 5 from 100 000, 4 from 10 000, 3
// from 1 000, 2 from 101, 1 from 11, else 0.
int ReputationClass(int points);

// Adds the points of the place to the club and raises its class (never
// lowers it); nothing for a club already at the top class.
void AwardReputation(World& w, int club, int place, int code);

// Appends a Champions row (the club's coach at this moment) and awards the
// reputation points of the place: codes below 7 and code 10, the league only
// in division 1, the state championship only at state level 1.
void AddChampion(World& w, int code, int club, int country, int place, int level, int state,
                 int division);

// Appends a TitleHistory row. The region is the club's country; for the
// continental cups (codes 4 and 6) the zone of the day, 1 South America or
// 2 Europe.
void AddTitle(World& w, int code, int club, int coach, int region, int place, int level);

// Appends a ClubHistory row.
void AddClubPosition(World& w, int club, int position, int code, int level);

// Appends a TopScorerHistory row.
void AddTopScorer(World& w, int competition, int club, int player, int goals);

// The SeasonGoals row with the most goals in the competition (the first
// such row on equal goals); -1 when nobody scored.
int FindTopScorer(const World& w, int competition);

// Finds the competition's top scorer and records him; returns his
// SeasonGoals row, -1 when nobody scored.
int RecordTopScorer(World& w, int competition);

// The club placed `place` in the competition in the season; -1 when none.
int ChampionOf(const World& w, int competition, int season, int place = 1);

// The champion of the country's first division in the latest season that
// has one; -1 when none.
int LastLeagueChampion(const World& w, int country);

// One more title in the coach's count of the title code; nothing for -1.
void AddCoachTitle(World& w, int coach, int titleCode);

// The title code of a league division: 1 for division 1, 11..13 for the
// divisions 2..4.
int LeagueTitleCode(int division);

}  // namespace tornelio
