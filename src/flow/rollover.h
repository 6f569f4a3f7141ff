#pragma once
// The turn of the season: the whole world carried into the next season when
// the end-of-season screen opens, and the first day of the new season when
// the coach continues.
#include <vector>

#include "career/career_decisions.h"
#include "career/coach_market.h"
#include "career/friendlies.h"
#include "flow/season_summary.h"
#include "setup/world_setup.h"
#include "world/world.h"

namespace tornelio {

inline constexpr int kFirstRetirementAge = 36;
inline constexpr int kAlwaysRetireAge = 49;
inline constexpr int kNeverRetires = 100;  // threshold no draw 0..99 exceeds
inline constexpr int kAlwaysRetires = -1;  // threshold every draw exceeds

// A computer club's player of `age` (after the year is added) retires when a
// draw 0..99 is greater than this threshold.
int RetirementThreshold(int age, int position);

// One year older for every player with a club; the computer clubs' players
// lose their for-sale mark and open negotiations, and the old ones may
// retire, each replaced by a youth player. Human clubs' players never retire
// here. Returns the retired players.
std::vector<int> AgeAndRetirePlayers(World& w);

// The national-team tournament held in the year of `temporada` whose option
// is on, set up (the World Cup, the Copa América or the Euro).
void SetUpSeasonTournament(World& w);

// Carries the world into the next season, in the game's fixed order, and
// returns the finished season's summary for the country shown first. The
// match day's in-memory `leagueFinished` flag belongs to its owner, who
// clears it after this call.
SeasonSummary RollOverSeason(World& w);

// What "Continuar >>" led to.
struct NewSeasonStart {
  std::vector<SackedScreen> dismissals;  // human clubs that left the league
  std::vector<JobOffer> jobOffers;       // offers shown to human coaches
  bool humanPlays = false;               // a human plays on the first event day
  FirstScreen first{};                   // main screen or match day
};

// The first day of the new season: dismissals, job offers, counters, the
// pre-season friendly offer, the first event day and its referees.
NewSeasonStart StartNewSeason(World& w, CareerDecisions& career, FriendlyDecisions& friendlies);

}  // namespace tornelio
