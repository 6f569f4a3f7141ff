/*
 * Builds the four-team groups of the World Cup and the Eurocopa and hands them to
 * SetUpNtTournament. In national-team-only mode the World Cup uses eight fixed groups looked up by
 * name. Otherwise the host comes from the table at ntHostIndex, DrawPlaces sets the places per
 * continent, DrawQualifiers splits each shuffled continent into seeds, other qualifiers and
 * spares, and DrawGroups deals them out. The Eurocopa takes fixed places from three shuffled pots;
 * all randomness comes from w.rng.
 */
#include "competitions/nt_setup.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "competitions/nt_tournament.h"
#include "world/countries.h"

namespace tornelio::competitions {
namespace {

using Group = std::array<std::string_view, 4>;
using Participants = std::vector<std::array<int32, 4>>;

constexpr std::array<std::string_view, kWorldCupHosts> kHosts = {
    "Brasil", "Rússia",     "Catar",    "Espanha", "Argentina", "Itália",
    "México", "Inglaterra", "Portugal", "Japão",   "Alemanha"};

constexpr int kOceania = 5;
constexpr int kContinents = 6;
constexpr int kWorldCupGroups = 8;
constexpr int kWorldCupTeams = 32;

// Europe, South America, Africa, Asia, North and Central America, Oceania.
constexpr std::array<int, kContinents> kPlaces = {13, 4, 5, 5, 3, 1};

constexpr std::array<Group, kWorldCupGroups> kFixedWorldCup = {{
    {"Africa do Sul", "México", "Uruguai", "França"},
    {"Argentina", "Nigéria", "Coréia do Sul", "Grécia"},
    {"Inglaterra", "EUA", "Argélia", "Eslovênia"},
    {"Alemanha", "Austrália", "Sérvia", "Gana"},
    {"Holanda", "Dinamarca", "Japão", "Camarões"},
    {"Itália", "Paraguai", "Nova Zelândia", "Eslováquia"},
    {"Brasil", "Coréia do Norte", "Costa do Marfim", "Portugal"},
    {"Espanha", "Suiça", "Honduras", "Chile"},
}};

using Pot = std::array<std::string_view, 8>;
constexpr std::array<Pot, 3> kEuroPots = {{
    {"Alemanha", "Inglaterra", "Espanha", "Itália", "França", "Holanda", "Portugal", "Rep. Tcheca"},
    {"Grécia", "Rússia", "Suécia", "Turquia", "Polônia", "Ucrânia", "Dinamarca", "Croácia"},
    {"Romênia", "Noruega", "Sérvia", "Bulgaria", "Eslováquia", "Suiça", "Bélgica", "Irlanda"},
}};

// Group slots of the Eurocopa as (pot, 1-based place in the shuffled pot).
struct PotPlace {
  int pot;
  int place;
};
// These are sixteen slots: all eight of pot 1, the first six of pot 2 and the first two of pot 3
// after shuffling, with two pot-1 teams in each group.
constexpr std::array<std::array<PotPlace, 4>, 4> kEuroGroups = {{
    {{{0, 1}, {0, 5}, {1, 1}, {1, 5}}},
    {{{0, 2}, {0, 6}, {1, 2}, {1, 6}}},
    {{{0, 3}, {0, 7}, {1, 3}, {2, 1}}},
    {{{0, 4}, {0, 8}, {1, 4}, {2, 2}}},
}};

Participants FixedGroups(const World& w, std::span<const Group> names) {
  Participants groups;
  for (const Group& group : names) {
    std::array<int32, 4> teams{};
    for (int slot = 0; slot < 4; ++slot)
      teams[slot] = NationalTeamNamed(w, group[slot]);
    groups.push_back(teams);
  }
  return groups;
}

struct Draw {
  std::vector<int> seeds;   // host and the European and South American qualifiers
  std::vector<int> others;  // the other qualifiers
  std::vector<int> spares;  // national teams that did not qualify
};

// The base places add up to 31 and the host makes 32. A host country without a team gives Europe a
// fourteenth place, and the coin flip moves Oceania's place to South America, keeping the sum.
std::array<int, kContinents> DrawPlaces(World& w, bool hostHasTeam) {
  std::array<int, kContinents> places = kPlaces;
  if (!hostHasTeam) ++places[kEurope];
  if (w.rng.Chance(1, 2)) {
    places[kSouthAmerica] = 5;
    places[kOceania] = 0;
  }
  return places;
}

Draw DrawQualifiers(World& w, int hostCountry, int hostTeam) {
  const auto places = DrawPlaces(w, hostTeam >= 0);
  std::array<std::vector<int>, kContinents> byContinent;
  for (const NationalTeam& team : w.nationalTeams) {
    // The host country is kept out of the continental lists whether or not it has a team.
    if (team.pais == hostCountry) continue;
    byContinent[ContinentOf(team.pais)].push_back(team.clube);
  }
  Draw draw;
  std::vector<int> seedCandidates;
  for (int c = 0; c < kContinents; ++c) {
    ShuffleInPlace(w.rng, byContinent[c]);
    const auto& teams = byContinent[c];
    // A continent with fewer teams than places sends all it has, so the draw can end short of 32.
    const std::size_t taken = std::min<std::size_t>(places[c], teams.size());
    auto& target = c == kEurope || c == kSouthAmerica ? seedCandidates : draw.others;
    target.insert(target.end(), teams.begin(), teams.begin() + taken);
    draw.spares.insert(draw.spares.end(), teams.begin() + taken, teams.end());
  }
  // The strongest European and South American qualifiers join the host as seeds.
  std::stable_sort(seedCandidates.begin(), seedCandidates.end(),
                   [&](int a, int b) { return w.clubs[a].nivel > w.clubs[b].nivel; });
  if (hostTeam >= 0) draw.seeds.push_back(hostTeam);
  // Seeds are capped at eight: with a host, the seven strongest European and South American
  // qualifiers join it and the rest go to others.
  for (int team : seedCandidates) {
    (draw.seeds.size() < kWorldCupGroups ? draw.seeds : draw.others).push_back(team);
  }
  return draw;
}

// Seeds head the groups in random order; the rest fill the groups in random
// order, then the national teams that did not qualify fill what is left.
// Empty when 32 teams cannot be found.
Participants DrawGroups(World& w, Draw draw) {
  ShuffleInPlace(w.rng, draw.seeds);
  ShuffleInPlace(w.rng, draw.others);
  ShuffleInPlace(w.rng, draw.spares);
  // The order is seeds, then others, then spares, each list shuffled; with fewer than eight seeds,
  // the first others also head groups.
  std::vector<int> order = draw.seeds;
  order.insert(order.end(), draw.others.begin(), draw.others.end());
  order.insert(order.end(), draw.spares.begin(), draw.spares.end());
  if (order.size() < kWorldCupTeams) return {};
  Participants groups(kWorldCupGroups);
  for (int g = 0; g < kWorldCupGroups; ++g) {
    groups[g][0] = order[g];
    for (int slot = 1; slot < 4; ++slot) {
      // Group g takes order[8 + 3g] to order[10 + 3g]; for example, group 7 gets entries 29, 30
      // and 31, and entries past 31 are unused.
      groups[g][slot] = order[kWorldCupGroups + g * 3 + slot - 1];
    }
  }
  return groups;
}

}  // namespace

// Negative indices count as 0 and the index wraps: 11 gives Brasil again and 13 gives Catar.
std::string_view WorldCupHostName(int hostIndex) {
  return kHosts[static_cast<std::size_t>(std::max(hostIndex, 0)) % kHosts.size()];
}

bool SetUpWorldCup(World& w) {
  Participants groups;
  // The fixed path always yields eight groups, so only the draw can cancel the World Cup.
  if (w.gs.ntOnlyMode != 0) {
    groups = FixedGroups(w, kFixedWorldCup);
  } else {
    const int hostCountry = CountryCodeNamed(WorldCupHostName(LoadNtState(w.gs).ntHostIndex));
    const int hostTeam = NationalTeamClub(w, hostCountry);
    groups = DrawGroups(w, DrawQualifiers(w, hostCountry, hostTeam));
  }
  if (groups.empty()) {
    w.gs.worldCupEnabled = 0;
    return false;
  }
  SetUpNtTournament(w, groups);
  return true;
}

void SetUpEuro(World& w) {
  std::array<std::vector<int>, 3> pots;
  for (std::size_t p = 0; p < pots.size(); ++p) {
    for (std::string_view name : kEuroPots[p])
      pots[p].push_back(NationalTeamNamed(w, name));
    ShuffleInPlace(w.rng, pots[p]);
  }
  Participants groups;
  for (const auto& places : kEuroGroups) {
    std::array<int32, 4> teams{};
    for (int slot = 0; slot < 4; ++slot) {
      teams[slot] = pots[places[slot].pot][places[slot].place - 1];
    }
    groups.push_back(teams);
  }
  SetUpNtTournament(w, groups);
}

}  // namespace tornelio::competitions
