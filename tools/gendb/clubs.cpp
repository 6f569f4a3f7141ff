/*
 * Builds every club in CountryPlans order: Brasil's clubs state by state from BrazilStatePlans,
 * and other countries with clubs from their own plan. One ClubFactory makes them all and keeps the
 * used town names and file bases for the whole world, so neither repeats. LevelAt spreads each
 * group's levels from its top level down to a floor.
 */
#include "clubs.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "country_plan.h"
#include "looks.h"
#include "slug.h"
#include "squad.h"
#include "world/countries.h"

namespace tornelio::gendb {
namespace {

constexpr std::size_t kFileBaseLength = 25;
// The weakest club of a Brazilian state.
constexpr int kStateBottomLevel = 2;

// Reputation by level: the first level of each reputation, "Mundial" first.
constexpr std::array<int, 5> kReputationFloors = {23, 20, 16, 11, 6};

// Big countries spread their clubs over more levels.
int CountryBottomLevel(int count, int topLevel) {
  // Example: 88 clubs at top level 25 give spread min(22, 28) = 22 and bottom 3; 14 clubs at 16
  // give spread 9 and bottom 7.
  const int spread = std::min(22, count / 4 + 6);
  return std::max(1, topLevel - spread);
}

// "29_esporte_clube_pedra", cut to the field's length and numbered when
// another club already has it.
std::string FileBase(int country, const std::string& shortName, std::set<std::string>& taken) {
  const std::string base =
      (std::to_string(country) + "_" + Slug(shortName)).substr(0, kFileBaseLength);
  std::string name = base;
  for (int n = 2; taken.contains(name); ++n) {
    const std::string suffix = std::to_string(n);
    // Overwrites the last characters instead of growing, so a numbered name stays within 25
    // characters; when "29_esporte_clube_pedra" is taken, the next is "29_esporte_clube_pedra2".
    name = base.substr(0, kFileBaseLength - suffix.size()) + suffix;
  }
  taken.insert(name);
  return name;
}

class ClubFactory {
 public:
  ClubFactory(NameMaker& names, Rng& rng) : names_(names), rng_(rng) {}

  GenClub Make(int country, int state, int level) {
    GenClub club;
    club.country = country;
    club.state = state;
    club.level = level;
    club.reputation = ReputationFor(level);
    // Every club has its own town, so no two clubs of the world share a name.
    const ClubNames clubNames = names_.Club(country, towns_);
    club.shortName = clubNames.shortName;
    club.fullName = clubNames.fullName;
    club.stadium = names_.Stadium(country, clubNames.town);
    club.coach = names_.Person(country, kCoachNameLength);
    club.fileBase = FileBase(country, club.shortName, fileBases_);
    club.look = ClubLook(club.fullName, rng_);
    club.players = BuildSquad(country, level, names_, rng_);
    return club;
  }

 private:
  NameMaker& names_;
  Rng& rng_;
  std::set<std::string> fileBases_;
  std::set<std::string> towns_;
};

void AddBrazilianClubs(ClubFactory& factory, std::vector<GenClub>& clubs) {
  const auto& states = BrazilStatePlans();
  for (int state = 0; state < static_cast<int>(states.size()); ++state) {
    const StatePlan& plan = states[state];
    for (int rank = 0; rank < plan.clubs; ++rank) {
      const int level = LevelAt(rank, plan.clubs, plan.topLevel, kStateBottomLevel);
      clubs.push_back(factory.Make(kBrasil, state, level));
    }
  }
}

void AddCountryClubs(ClubFactory& factory, const CountryPlan& plan, std::vector<GenClub>& clubs) {
  const int bottom = CountryBottomLevel(plan.clubs, plan.topLevel);
  for (int rank = 0; rank < plan.clubs; ++rank) {
    // Clubs outside Brasil get state 0.
    clubs.push_back(factory.Make(plan.code, 0, LevelAt(rank, plan.clubs, plan.topLevel, bottom)));
  }
}

}  // namespace

int LevelAt(int rank, int count, int topLevel, int bottomLevel) {
  if (count <= 1) return topLevel;
  // Linear steps from top to bottom, rounded to the nearest by adding half the divisor: 6 clubs
  // from 10 down to 2 give 10, 8, 7, 5, 4, 2.
  return topLevel - (rank * (topLevel - bottomLevel) + (count - 1) / 2) / (count - 1);
}

int ReputationFor(int level) {
  const auto below =
      std::ranges::find_if(kReputationFloors, [&](int floor) { return level >= floor; });
  return static_cast<int>(kReputationFloors.end() - below);
}

std::vector<GenClub> BuildClubs(NameMaker& names, Rng& rng) {
  ClubFactory factory(names, rng);
  std::vector<GenClub> clubs;
  for (const CountryPlan& plan : CountryPlans()) {
    // Brasil's club count in its plan is not used here, because its clubs come from the state
    // plans; countries with no clubs add none.
    if (plan.code == kBrasil) {
      AddBrazilianClubs(factory, clubs);
    } else if (plan.clubs > 0) {
      AddCountryClubs(factory, plan, clubs);
    }
  }
  return clubs;
}

}  // namespace tornelio::gendb
