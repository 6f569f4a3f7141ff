/*
 * Builds one national team for each country plan with a non-zero team level. Each team gets a
 * coach, a crest look, and a squad copied from the best players of that nationality among all
 * clubs. Candidates ranks players per position by club level, star and starter status plus a small
 * random term. PickSquad then takes a 23-player quota, with up to two extra places, and marks the
 * first players of each position as starters of a 4-4-2.
 */
#include "national_teams.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "clubs.h"
#include "country_plan.h"
#include "looks.h"
#include "slug.h"
#include "world/countries.h"
#include "world/player_tables.h"

namespace tornelio::gendb {
namespace {

constexpr int kSmallestSquad = 23;
// Squad of 23 by position; the extra places of bigger squads go to
// midfielders and forwards.
constexpr std::array<int, kPositionCount> kSquadQuota = {3, 4, 4, 7, 5};
constexpr std::array<int, 2> kExtraPositions = {kMeioCampo, kAtacante};
// A 4-4-2.
constexpr std::array<int, kPositionCount> kStarters = {1, 2, 2, 4, 2};

struct Candidate {
  const GenPlayer* player;
  int score;
};

// The best of a nationality: stars and starters of strong clubs first.
std::array<std::vector<Candidate>, kPositionCount> Candidates(const std::vector<GenClub>& clubs,
                                                              int country, Rng& rng) {
  std::array<std::vector<Candidate>, kPositionCount> byPosition;
  for (const GenClub& club : clubs) {
    for (const GenPlayer& player : club.players) {
      if (player.nationality != country) continue;
      // For example, a star starter at a level-20 club scores 80 + 12 + 4 + 0..3 = 96..99, ahead
      // of a plain reserve at level 22 (88..91). A level-25 reserve (100..103) still beats both.
      const int score =
          club.level * 4 + (player.star ? 12 : 0) + (player.starter ? 4 : 0) + rng.Random(4);
      byPosition[player.position].push_back({&player, score});
    }
  }
  // The stable sort keeps tied players in club order, so ties are broken the same way for the same
  // seed.
  for (auto& list : byPosition)
    std::ranges::stable_sort(list, std::greater<>(), &Candidate::score);
  return byPosition;
}

std::vector<GenPlayer> PickSquad(const std::vector<GenClub>& clubs, int country, Rng& rng) {
  auto quota = kSquadQuota;
  // Zero to two extra places are added: the first goes to midfield, the second to attack, for
  // squads of 23 to 25.
  const int extra = rng.Random(3);
  for (int i = 0; i < extra; ++i)
    ++quota[kExtraPositions[i % kExtraPositions.size()]];

  const auto candidates = Candidates(clubs, country, rng);
  std::vector<GenPlayer> squad;
  for (int position = 0; position < kPositionCount; ++position) {
    const auto& list = candidates[position];
    if (static_cast<int>(list.size()) < quota[position]) {
      throw std::runtime_error("faltam jogadores para a seleção do país " +
                               std::to_string(country));
    }
    for (int i = 0; i < quota[position]; ++i) {
      // Players are copied, so changing the starter flag here leaves the club's own player
      // unchanged. Candidates only hold pointers into `clubs`, which must stay alive and unchanged
      // until the copies are made.
      GenPlayer player = *list[i].player;
      // Positions are walked in index order, so the squad is grouped by position. The first 1, 2,
      // 2, 4 and 2 of each position form the 11 starters.
      player.starter = i < kStarters[position];
      squad.push_back(std::move(player));
    }
  }
  return squad;
}

}  // namespace

std::vector<GenNationalTeam> BuildNationalTeams(const std::vector<GenClub>& clubs, NameMaker& names,
                                                Rng& rng) {
  // The static_assert fails to compile if the quota is changed without also updating
  // kSmallestSquad.
  static_assert(kSquadQuota[0] + kSquadQuota[1] + kSquadQuota[2] + kSquadQuota[3] +
                    kSquadQuota[4] ==
                kSmallestSquad);
  std::vector<GenNationalTeam> teams;
  for (const CountryPlan& plan : CountryPlans()) {
    if (plan.teamLevel == 0) continue;
    GenNationalTeam team;
    team.country = plan.code;
    team.level = plan.teamLevel;
    team.reputation = ReputationFor(plan.teamLevel);
    // Per team, the coach name is drawn first, then the look, then the squad. Changing this order
    // changes every later team for the same seed.
    team.coach = names.Person(plan.code, kCoachNameLength);
    const std::string_view countryName = CountryName(plan.code);
    team.imageName = Slug(countryName);
    team.look = NationalTeamLook(plan.code, Initials(countryName), rng);
    team.players = PickSquad(clubs, plan.code, rng);
    teams.push_back(std::move(team));
  }
  return teams;
}

}  // namespace tornelio::gendb
