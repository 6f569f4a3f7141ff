#pragma once
// What a club collects at the end of a competition: prize money, club-ranking
// points and the history rows of its champion and runner-up.

#include <cstdint>

#include "world/world.h"

namespace tornelio::competitions {

// Adds the prize to the club's cash and to its season prize income.
void PayPrize(World& w, int club, std::int64_t units);

// The same for a league club only: clubs of countries not played in the
// game (and national teams) collect no money.
void PayLeagueClubPrize(World& w, int club, std::int64_t units);

// Adds club-ranking points of a competition code (1..10).
void AddRankingPoints(World& w, int club, int code, int points);

// Where a competition's history rows belong: the arguments of AddChampion.
struct CompetitionScope {
  int code;
  int country;
  int level;     // state level or -1
  int state;     // state or -1
  int division;  // league division or -1
  int zone = 0;  // continental zone 1..2 of a continental cup, else 0
};

// Champion (place 1) and runner-up (place 2) into the champions and the
// coaches' title histories (region: the zone when there is one, else the
// club's country). A side of -1 is skipped.
void RecordFinalists(World& w, const CompetitionScope& scope, int winner, int runnerUp);

// The club's own coach record takes over a club left without a coach, when
// that coach is free.
void GiveCoachIfNone(World& w, int club);

}  // namespace tornelio::competitions
