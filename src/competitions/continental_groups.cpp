// The group stage of the continental cups: the daily ranking, the end of
// the groups and the round of 16, and the texts of the cups' screens.

#include <array>
#include <span>
#include <string>

#include "chronicle/history.h"
#include "competitions/continental.h"
#include "competitions/fixtures.h"
#include "competitions/tables.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

// Position passed to AddClubPosition for every club knocked out in the group stage.
constexpr int kOutInGroupStage = 0;

// Round-of-16 ties, leg 1 at the runner-up's ground: R5-W1, R1-W5 ...
struct GroupPairing {
  int runnerUpGroup;
  int winnerGroup;
};
// Groups are paired 1-5, 2-6, 3-7 and 4-8. Each pair gives two ties, so the winners of paired
// groups never meet in this round.
constexpr std::array<GroupPairing, 8> kRoundOf16Pairings = {
    {{5, 1}, {1, 5}, {6, 2}, {2, 6}, {7, 3}, {3, 7}, {8, 4}, {4, 8}}};

ContinentalGroups& GroupsOf(GameState& gs, int competition, int zone) {
  if (competition == kEvCont1)
    return zone == kZoneSouthAmerica ? gs.libertadoresGroups : gs.championsGroups;
  return zone == kZoneSouthAmerica ? gs.sulAmericanaGroups : gs.europaGroups;
}

void LeaveCup(Club& c, int competition) {
  (competition == kEvCont1 ? c.inCont1 : c.inCont2) = 0;
}

struct GroupTop {
  int winner = -1;
  int runnerUp = -1;
};

void CloseGroupStage(World& w, int competition, int zone, const std::array<GroupTop, 8>& tops) {
  // The zone's round-of-16 fixtures are read as consecutive, two legs per tie, in the order of
  // kRoundOf16Pairings. If the zone has none, nothing is filled.
  const int first = FindFixture(w, zone, competition, kFirstKnockoutRound);
  if (first < 0) return;
  for (std::size_t t = 0; t < kRoundOf16Pairings.size(); ++t) {
    const GroupPairing& p = kRoundOf16Pairings[t];
    const int home = tops[p.runnerUpGroup - 1].runnerUp;
    const int away = tops[p.winnerGroup - 1].winner;
    Fixture& leg1 = w.fixtures[first + 2 * t];
    Fixture& leg2 = w.fixtures[first + 2 * t + 1];
    // Leg 2 swaps the grounds of leg 1.
    leg1.homeClub = leg2.awayClub = home;
    leg1.awayClub = leg2.homeClub = away;
  }
}

void RankZone(World& w, int competition, int zone, bool groupStageOver) {
  ContinentalGroups& groups = GroupsOf(w.gs, competition, zone);
  // Sides default to -1, so a group with fewer than two ranked clubs leaves a blank side in its
  // tie.
  std::array<GroupTop, 8> tops{};
  for (int g = 0; g < kContinentalGroups; ++g) {
    // Ranking runs after every group day so the tables stay current. Only at the end of the stage
    // are the results acted on.
    const std::vector<int> table =
        RankTable(w, std::span<const int32>(groups[g], kContinentalGroupSize), competition);
    if (!groupStageOver) continue;
    if (table.size() > 0) tops[g].winner = table[0];
    if (table.size() > 1) tops[g].runnerUp = table[1];
    // Third place and below leave the cup and have their elimination recorded.
    for (std::size_t p = 2; p < table.size(); ++p) {
      LeaveCup(w.clubs[table[p]], competition);
      AddClubPosition(w, table[p], kOutInGroupStage, competition, -1);
    }
  }
  if (groupStageOver) CloseGroupStage(w, competition, zone, tops);
}

// The stage counts as just ended on leg 1 of the first knockout round while the first South
// American fixture of that round has no clubs. CloseGroupStage fills that fixture, so later calls
// return false and the close runs once.
bool GroupStageJustEnded(const World& w, int competition) {
  const GameState& gs = w.gs;
  const int round = competition == kEvCont1 ? gs.cont1Round : gs.cont2Round;
  const int leg = competition == kEvCont1 ? gs.cont1Leg : gs.cont2Leg;
  if (round != kFirstKnockoutRound || leg != 1) return false;
  const int first = FindFixture(w, kZoneSouthAmerica, competition, kFirstKnockoutRound);
  return first >= 0 && w.fixtures[first].homeClub < 0 && w.fixtures[first].awayClub < 0;
}

}  // namespace

void CloseGroupDay(World& w, int competition) {
  // Both zones share one round counter per cup, so a single check decides for both.
  const bool over = GroupStageJustEnded(w, competition);
  for (int zone : {kZoneSouthAmerica, kZoneEurope})
    RankZone(w, competition, zone, over);
}

std::string GroupName(int group) {
  return "Grupo " + std::to_string(group);
}

std::string ContinentalCupName(int competition, int zone) {
  const bool south = zone == kZoneSouthAmerica;
  if (competition == kEvCont1) return south ? "Libertadores" : "Liga dos Campeões";
  return south ? "Copa Sul-Americana" : "Liga Europa da UEFA";
}

std::string GroupTableHeading(int competition, int zone, bool drawn) {
  return ContinentalCupName(competition, zone) + (drawn ? "" : " (grupos ainda não sorteados)");
}

std::string KnockoutTitle(int competition, int zone) {
  return ContinentalCupName(competition, zone) + " - 2ª Fase";
}

}  // namespace tornelio::competitions
