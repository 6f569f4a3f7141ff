/*
 * Creates and settles each zone's two-legged super cup between the previous season's first and
 * second continental cup winners. SetUpSuperCups appends both legs back to back. CloseZone relies
 * on that adjacency and checks the fixture right after leg 1 as the second leg. Each zone is
 * identified by its country-code key, which names both the fixtures and the competition record.
 */
#include "competitions/super_cup.h"

#include <array>

#include "chronicle/history.h"
#include "competitions/competition_rewards.h"
#include "competitions/continental.h"
#include "competitions/fixtures.h"
#include "competitions/national_cup.h"
#include "world/calendar.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

constexpr std::int64_t kWinnerPrize = 1'000'000;
constexpr std::int64_t kLoserPrize = 500'000;
constexpr int kWinnerPoints = 10;

struct SuperCupZone {
  int zone;
  int key;  // a country code of the zone
};

// Set up South America first; closed Europe first.
constexpr std::array<SuperCupZone, 2> kSetUpOrder = {
    {{kZoneSouthAmerica, kBrasil}, {kZoneEurope, 3}}};
constexpr std::array<SuperCupZone, 2> kCloseOrder = {
    {{kZoneEurope, 3}, {kZoneSouthAmerica, kBrasil}}};

void CloseZone(World& w, const SuperCupZone& z) {
  const int leg1 = FindFixture(w, z.key, kEvSuperCup, 1);
  // If leg 1 is not found or the second leg is unplayed, the zone is left untouched, so an early
  // close pays nothing.
  if (leg1 < 0 || !w.fixtures[leg1 + 1].played) return;
  const int winner = TieWinner(w, leg1);
  const Fixture& f = w.fixtures[leg1];
  // The loser is whichever of the two leg-1 clubs did not win.
  const int loser = winner == f.homeClub ? f.awayClub : f.homeClub;
  PayLeagueClubPrize(w, winner, kWinnerPrize);
  PayLeagueClubPrize(w, loser, kLoserPrize);
  AddRankingPoints(w, winner, kEvSuperCup, kWinnerPoints);
  RecordFinalists(w, {kEvSuperCup, z.key, -1, -1, -1}, winner, loser);
  AddClubPosition(w, winner, 1, kEvSuperCup, -1);
  if (loser >= 0) AddClubPosition(w, loser, 2, kEvSuperCup, -1);
  RecordTopScorer(w, FindCompetition(w, kEvSuperCup, z.key, -1, -1, -1));
}

}  // namespace

void SetUpSuperCups(World& w, int finishedSeason) {
  const std::vector<Date> dates = DatesOf(w, kEvSuperCup);
  // A calendar date that is not found falls back to Date{0}.
  const Date leg1 = dates.size() > 0 ? dates[0] : Date{0};
  const Date leg2 = dates.size() > 1 ? dates[1] : Date{0};
  for (const SuperCupZone& z : kSetUpOrder) {
    const int first = ContinentalWinner(w, kEvCont1, z.zone, finishedSeason);
    const int second = ContinentalWinner(w, kEvCont2, z.zone, finishedSeason);
    // A zone without both winners gets no fixtures, so CloseZone later finds no leg 1 and skips
    // it.
    if (first < 0 || second < 0) continue;
    AppendFixture(w, first, second, 1, leg1, -1, 1, z.key, kEvSuperCup);
    AppendFixture(w, second, first, 1, leg2, -1, 2, z.key, kEvSuperCup);
  }
}

void CloseSuperCups(World& w) {
  for (const SuperCupZone& z : kCloseOrder)
    CloseZone(w, z);
}

}  // namespace tornelio::competitions
