#pragma once
// A small new game with eight national teams (Brasil's and seven others) in
// two groups of a tournament set up by hand, for the national-team screens.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "competitions/nt_tournament.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/countries.h"

namespace tornelio::testing {

constexpr int kOtherCountries[] = {10, 11, 12, 13, 14, 15, 16};

struct NtGame {
  TestDatabase db;
  std::unique_ptr<World> world;
  std::vector<std::array<int32, 4>> groups;

  NtGame() {
    db.AddClubs(kBrasil, "Bra", 24);
    db.AddNationalTeam(kBrasil, 18);
    for (int country : kOtherCountries)
      db.AddNationalTeam(country, 10);
    NewGameOptions options = db.OneCountryGame(kBrasil, 5, {{"Ana", "Bra 19"}});
    options.competitions.euro = true;  // the national teams are loaded (no Eurocopa this year)
    NewGameResult result = BuildNewGame(options);
    EXPECT_TRUE(result.world) << result.error;
    world = std::move(result.world);
    std::vector<int> teams = {NationalTeamClub(*world, kBrasil)};
    for (int country : kOtherCountries)
      teams.push_back(NationalTeamClub(*world, country));
    groups = {{teams[0], teams[1], teams[2], teams[3]}, {teams[4], teams[5], teams[6], teams[7]}};
    SetUpNtTournament(*world, groups);
  }

  World& w() { return *world; }
  int brasil() const { return groups[0][0]; }
};

}  // namespace tornelio::testing
